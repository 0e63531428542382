/*
 * Lets a component reach only the tables it declares: each lookup searches the list the caller
 * passes, and a number missing there throws before the catalogue is asked for anything.
 */
#include "platform/components/query/ServedQueries.h"

#include <algorithm>

#include "platform/components/ComponentCall.h"
#include "platform/database/SchemaCatalogue.h"

namespace components {
namespace {

// Being noreturn, it may end Master, which returns a value only from inside its loop.
[[noreturn]] void ThrowNotServed(std::string_view what, int32_t number) {
  ThrowFailure(com::E_INVALIDARG,
               "This component serves no " + std::string(what) + " " + std::to_string(number));
}

}  // namespace

QuerySource ServedQueries::Table(std::span<const int32_t> served, int32_t number) {
  if (std::find(served.begin(), served.end(), number) == served.end())
    ThrowNotServed("table number", number);
  return QuerySource::ForTable(number);
}

QuerySource ServedQueries::Master(std::span<const MasterQuerySpec> served, int32_t number) {
  // The first entry with the number wins if the list holds it twice. The number itself is no table
  // number: the entry's table name picks the source.
  for (const MasterQuerySpec& query : served) {
    if (query.number == number)
      return QuerySource::ForTable(query.table);
  }
  ThrowNotServed("query number", number);
}

const database::TableDefinition& ServedQueries::WritableTable(std::span<const int32_t> served,
                                                              int32_t number) {
  // Asked on every write: the table alone, without the query source's validity columns.
  if (std::find(served.begin(), served.end(), number) == served.end())
    ThrowNotServed("table number", number);
  return QuerySource::TableNumbered(number);
}

}  // namespace components
