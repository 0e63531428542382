#include "platform/components/query/QuerySource.h"

#include <string>
#include <unordered_map>
#include <utility>

#include "platform/components/ComponentCall.h"
#include "platform/database/SchemaCatalogue.h"

namespace components {
namespace {

// A table's columns of the first and the day after the last day of a row's validity, when it
// has both (its own RealStartDate and RealEndDate, else StartDate and EndDate); empty else.
struct Validity {
  std::string from;
  std::string to;
};

Validity ValidityOf(const database::TableDefinition& table) {
  for (const auto& [from, to] :
       {std::pair{"RealStartDate", "RealEndDate"}, std::pair{"StartDate", "EndDate"}}) {
    std::string fromName = table.name + from;
    std::string toName = table.name + to;
    if (table.FindColumn(fromName) != nullptr && table.FindColumn(toName) != nullptr)
      return {std::move(fromName), std::move(toName)};
  }
  return {};
}

QuerySource FromDefinition(const database::TableDefinition& table) {
  QuerySource source;
  source.table = &table;
  if (!database::SchemaCatalogue::Instance().Holds(table)) {
    Validity validity = ValidityOf(table);
    source.validFrom = std::move(validity.from);
    source.validTo = std::move(validity.to);
    return source;
  }
  // The catalogue's tables never change: each one's columns are looked for once a thread.
  thread_local std::unordered_map<const database::TableDefinition*, Validity> known;
  auto found = known.find(&table);
  if (found == known.end())
    found = known.emplace(&table, ValidityOf(table)).first;
  source.validFrom = found->second.from;
  source.validTo = found->second.to;
  return source;
}

}  // namespace

const database::TableDefinition& QuerySource::TableNumbered(int32_t tableNumber) {
  const database::TableDefinition* table =
      database::SchemaCatalogue::Instance().FindTable(tableNumber);
  if (table == nullptr)
    ThrowFailure(com::E_INVALIDARG, "No table number " + std::to_string(tableNumber));
  return *table;
}

QuerySource QuerySource::ForTable(int32_t tableNumber) {
  return FromDefinition(TableNumbered(tableNumber));
}

QuerySource QuerySource::ForTable(std::string_view tableName) {
  const database::TableDefinition* table =
      database::SchemaCatalogue::Instance().FindTable(tableName);
  if (table == nullptr)
    ThrowFailure(com::E_INVALIDARG, "No table \"" + std::string(tableName) + "\"");
  return FromDefinition(*table);
}

}  // namespace components
