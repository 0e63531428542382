#include "platform/components/tables/SlipNumberUpdate.h"

#include "platform/database/Dialect.h"

namespace components {
namespace {

// The header is found by its id alone; its kind is only compared (the unary plus keeps the
// kind's index out of it). A plan PostgreSQL made and kept while the table was small could
// otherwise walk every header of the kind to find the one, and does so holding the series row
// that every writer of the kind waits for.
std::string Update(const database::Dialect& dialect, const std::string& number,
                   const std::string& from, int first) {
  return "UPDATE " + dialect.QuoteIdentifier("NDfh") + " SET " +
         dialect.QuoteIdentifier("NDfhDenno") + " = " + number + from + " WHERE " +
         dialect.QuoteIdentifier("NDfhID") + " = " + dialect.Parameter(first) + " AND +" +
         dialect.QuoteIdentifier("NDfhDkbn") + " = " + dialect.Parameter(first + 1);
}

}  // namespace

std::string SlipNumberUpdate(const database::Dialect& dialect, int first) {
  return Update(dialect, dialect.Parameter(first), "", first + 1);
}

std::string SlipNumberUpdateFrom(const database::Dialect& dialect, const std::string& value,
                                 const std::string& from, int first) {
  return Update(dialect, value, " FROM " + from, first);
}

}  // namespace components
