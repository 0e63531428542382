/*
 * Appends the text in clause order: the fixed SELECT, one WHERE for the side, AND conditions, then
 * the grouping.
 */
#include "querygen/reports/NYsnRegist/BudgetSumQuery.h"

#include <cstdint>

#include "querygen/builder/ConditionReader.h"
#include "querygen/builder/QCraftman.h"
#include "querygen/reports/common/MonthlySumGrouping.h"

namespace qgen {

std::string MakeBudgetSumQuery(const ConditionReader& condition) {
  CQCraftman q;
  q.Append(
      "SELECT NYsnKkbn, NYsnYm, SUM(NYsnXuris) AS NYsnXuris, SUM(NYsnXurig) AS NYsnXurig, "
      "SUM(NYsnXuria) AS NYsnXuria FROM NYsn ");
  const auto side = condition.ReadConditionLowShort("sh_kkbn");
  // Sides 0 and 1 both give NYsnKkbn < 2; side 2 gives NYsnKkbn = 2.
  q.AddShortCompare(kConnectorWhere, side == 2 ? kOpEqual : kOpLess, "NYsnKkbn", 2);
  q.AddShortCompare(kConnectorAnd, kOpEqual, "NYsnDkbn",
                    condition.ReadConditionLowShort("sh_dkbn"));

  bool months = condition.ReadConditionNumber("sh_startym") != 0;
  // One month other than 0 is enough to add the range; with both 0 the text has no month
  // condition.
  if (!months)
    months = condition.ReadConditionNumber("sh_endym") != 0;
  if (months) {
    const int32_t endYm = condition.ReadConditionNumber("sh_endym");
    q.AddRange(kConnectorAnd, "NYsnYm", condition.ReadConditionNumber("sh_startym"), endYm);
  }

  // Comes last because grouping and order must follow the finished WHERE clause.
  AddMonthlySumGrouping(q, condition, "NYsn");
  return q.GetText();
}

}  // namespace qgen
