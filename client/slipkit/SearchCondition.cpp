/*
 * Writes a search condition into the current row of a recordset, under the column names the screen
 * supplies. Numbers, texts and states go through separate passes because each needs its own test
 * for "not set" and its own variant type. A column that is skipped keeps whatever the row already
 * held.
 */
#include "client/slipkit/SearchCondition.h"

#include <string_view>
#include <utility>

#include "platform/ado/Recordset.h"
#include "platform/com/Text.h"
#include "platform/com/Variant.h"

namespace slipkit {

void PutSearchCondition(ado::Recordset& rows, const SearchCondition& c,
                        const SearchColumns& columns) {
  // Put without a zero test, so a search that starts from no slip still sends 0.
  rows.SetValue(columns.slipId, com::Variant(c.slipId));
  const std::pair<const char*, int32_t> numbers[] = {
      {columns.dateFrom, c.dateFrom},     {columns.dateTo, c.dateTo},
      {columns.numberFrom, c.numberFrom}, {columns.numberTo, c.numberTo},
      {columns.inputFrom, c.inputFrom},   {columns.inputTo, c.inputTo}};
  for (const auto& [column, value] : numbers)
    if (value != 0)
      rows.SetValue(column, com::Variant(value));
  // The views point into `c`, so nothing is copied until a text that is set is converted.
  const std::pair<const char*, std::u16string_view> texts[] = {
      {columns.partnerCode, c.partnerCode.view()},
      {columns.partnerName, c.partnerName.view()},
      {columns.productCode, c.productCode.view()},
      {columns.productName, c.productName.view()},
      {columns.inputUser, c.inputUser.view()}};
  for (const auto& [column, value] : texts)
    if (!value.empty())
      rows.SetValue(column, com::Variant(com::text::FromUtf16(value)));
  // The states go as the 16-bit values they are.
  for (const auto& [column, value] : {std::pair{columns.conditionClass, c.conditionClass},
                                      std::pair{columns.approvalType, c.approvalType}})
    if (value != 0)
      rows.SetValue(column, com::Variant(value));
}

}  // namespace slipkit
