/*
 * Holds the steps the summary lists share: preparing the builder, reading the three keys, limiting
 * the slip date and wrapping the rows in totals.
 */
#include "querygen/reports/SummaryList/SummaryFrame.h"

#include <utility>

namespace qgen::summary {

// The template must have its six slots in the order id, code for each key.
std::string SummaryKeys::Rows(RowsFormat rows) const {
  return CQCraftman::Format(rows, k1.id, k1.code, k2.id, k2.code, k3.id, k3.code);
}

SummaryKeys ReadSummaryKeys(const CSlipQCraftman& builder, const ConditionReader& condition,
                            std::string_view third) {
  // The third key's field is passed in, so a list can take it from elsewhere.
  KeyColumns k1 = ReadKeyColumns(builder, condition, kKey1);
  KeyColumns k2 = ReadKeyColumns(builder, condition, kKey2);
  KeyColumns k3 = ReadKeyColumns(builder, condition, third);
  return {std::move(k1), std::move(k2), std::move(k3)};
}

void SetUpSummary(CSlipQCraftman& builder, const ConditionReader& condition, int32_t customerSide,
                  int16_t slipKind) {
  // Side and date are set before the catalogue is built.
  builder.SetCustomerSide(customerSide);
  builder.SetStdDate(condition.ReadConditionNumber(kEndDate));
  builder.BuildJoinCatalogue();
  builder.AddSlipKind(slipKind);
}

void AddSlipDateWindow(CQCraftman& builder, const ConditionReader& condition,
                       std::string_view column) {
  const int32_t end = condition.ReadConditionNumber(kEndDate);
  const int32_t start = condition.ReadConditionNumber(kStartDate);
  builder.AddQualifiedRange(kConnectorAnd, "HEAD", column, start, end);
}

// Expects totals to end in an open "FROM (", which is closed here under the alias DATA that totals
// and grouping use.
std::string TotalsOver(std::string_view totals, std::string_view rows, std::string_view grouping) {
  std::string text(totals);
  text.append(rows);
  text.append(") DATA ");
  text.append(grouping);
  return text;
}

}  // namespace qgen::summary
