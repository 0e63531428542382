#include "platform/components/query/QuerySource.h"

#include "platform/components/ComponentCall.h"
#include "platform/database/SchemaCatalogue.h"

namespace components {
namespace {

QuerySource FromDefinition(const database::TableDefinition& table) {
  QuerySource source;
  source.table = &table;
  for (const auto& [from, to] :
       {std::pair{"RealStartDate", "RealEndDate"}, std::pair{"StartDate", "EndDate"}}) {
    const std::string fromName = table.name + from;
    const std::string toName = table.name + to;
    if (table.FindColumn(fromName) != nullptr && table.FindColumn(toName) != nullptr) {
      source.validFrom = fromName;
      source.validTo = toName;
      break;
    }
  }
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
