#include "querygen/reports/NYsnRegist/BudgetSumQuery.h"

#include <cstdint>

#include "querygen/builder/ConditionReader.h"
#include "querygen/builder/QCraftman.h"

namespace qgen {

std::string MakeBudgetSumQuery(const ConditionReader& condition) {
  CQCraftman q;
  q.Append(
      "SELECT NYsnKkbn, NYsnYm, SUM(NYsnXuris) AS NYsnXuris, SUM(NYsnXurig) AS NYsnXurig, "
      "SUM(NYsnXuria) AS NYsnXuria FROM NYsn ");
  const auto side = condition.ReadConditionLowShort("sh_kkbn");
  q.AddShortCompare(kConnectorWhere, side == 2 ? kOpEqual : kOpLess, "NYsnKkbn", 2);
  q.AddShortCompare(kConnectorAnd, kOpEqual, "NYsnDkbn",
                    condition.ReadConditionLowShort("sh_dkbn"));

  bool months = condition.ReadConditionNumber("sh_startym") != 0;
  if (!months)
    months = condition.ReadConditionNumber("sh_endym") != 0;
  if (months) {
    const int32_t endYm = condition.ReadConditionNumber("sh_endym");
    q.AddRange(kConnectorAnd, "NYsnYm", condition.ReadConditionNumber("sh_startym"), endYm);
  }

  const int32_t grouping = condition.ReadConditionNumber("sh_type");
  if (grouping == 0) {
    q.AddConditionFormat(kConnectorNone, "GROUP BY NYsnKkbn, NYsnYm%s%s ", "", "");
    q.AddConditionFormat(kConnectorNone, "ORDER BY NYsnKkbn, NYsnYm%s%s ", "", "");
  } else if (grouping == 1 || grouping == 2) {
    const char* column = grouping == 1 ? "NYsnOldID" : "NYsnOldID2";
    q.AddCompare(kConnectorAnd, kOpEqual, column, condition.ReadConditionNumber("sh_mstoldid"));
    q.AddConditionFormat(kConnectorNone, "GROUP BY NYsnKkbn, NYsnYm%s%s ", ", ", column);
    q.AddConditionFormat(kConnectorNone, "ORDER BY NYsnKkbn, NYsnYm%s%s ", ", ", column);
  }
  // Any other grouping ends the text after its conditions, as asked; the database refuses the
  // sums without a GROUP BY.
  return q.GetText();
}

}  // namespace qgen
