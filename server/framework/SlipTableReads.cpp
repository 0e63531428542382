/*
 * Narrows header queries by slip kind and one further column, then takes the wanted number from
 * the first answered row, with a fixed value standing for an empty answer.
 */
#include "server/framework/SlipTableReads.h"

#include <optional>

#include "platform/com/Variant.h"
#include "platform/tools/NumericValues.h"
#include "server/framework/ComFailure.h"
#include "server/framework/ComponentQuery.h"

namespace framework {

int32_t FirstSlipId(const ado::RecordsetPtr& rows, std::string_view idColumn) {
  if (!rows)
    throw ComFailure(com::E_POINTER, std::nullopt);
  if (rows->RecordCount() == 0)
    return 0;
  rows->MoveFirst();
  return nuvtools::LongValue(*rows, idColumn);
}

ado::RecordsetPtr HeadersWith(components::ITableQueryFactory& headers, const SlipHeaderTable& table,
                              const std::string& userContext, int16_t kind, std::string_view column,
                              int32_t value) {
  return ComponentQuery::Rows(headers, table.table)
      .Equal(table.kindColumn, com::Variant(kind))
      .Equal(column, com::Variant(value))
      .Open(userContext, 3, 3, 1);
}

int32_t SlipDate(components::ITableQueryFactory& headers, const SlipHeaderTable& table,
                 const std::string& userContext, int16_t kind, int32_t id) {
  const ado::RecordsetPtr rows = HeadersWith(headers, table, userContext, kind, table.idColumn, id);
  // LastDate passes on the 0 that FirstSlipId gives when the kind has no slip; no header matching
  // that id ends here as -1, which a caller can tell from a date column holding 0.
  if (rows->RecordCount() == 0)
    return -1;
  rows->MoveFirst();
  return nuvtools::LongValue(*rows, table.dateColumn);
}

}  // namespace framework
