#include "querygen/reports/NMonRegist/NMonRemovalQueries.h"

#include <cstdint>

#include "querygen/builder/ConditionReader.h"
#include "querygen/builder/QCraftman.h"
#include "querygen/reports/common/MonthlySumGrouping.h"

namespace qgen {
namespace {

// The rows of the sales side (account kind 2), or of every purchase-side kind (below 2).
void AddAccountSide(CQCraftman& q, const ConditionReader& condition) {
  const int16_t side = condition.ReadConditionLowShort("sh_kkbn");
  q.AddShortCompare(kConnectorWhere, side == 2 ? kOpEqual : kOpLess, "NMonKkbn", 2);
}

void AddDataKind(CQCraftman& q, const ConditionReader& condition) {
  q.AddShortCompare(kConnectorAnd, kOpEqual, "NMonDkbn",
                    condition.ReadConditionLowShort("sh_dkbn"));
}

// The same month one year earlier; a bound that would fall below 0 is an open end. Computed
// wide, so that no month value can overflow.
int32_t YearEarlier(int32_t ym) {
  const int64_t earlier = static_cast<int64_t>(ym) - 100;
  return earlier < 0 ? 0 : static_cast<int32_t>(earlier);
}

}  // namespace

std::string MakeNMonRemoveQuery(const ConditionReader& condition) {
  CQCraftman q;
  q.Append("DELETE NMon ");
  AddAccountSide(q, condition);
  AddDataKind(q, condition);
  const int32_t endYm = condition.ReadConditionNumber("sh_endym");
  const int32_t startYm = condition.ReadConditionNumber("sh_startym");
  q.AddRange(kConnectorAnd, "NMonYm", startYm, endYm);
  return q.GetText();
}

std::string MakeNMonSumQuery(const ConditionReader& condition) {
  CQCraftman q;
  const int32_t earlierStart = YearEarlier(condition.ReadConditionNumber("sh_startym"));
  const int32_t earlierEnd = YearEarlier(condition.ReadConditionNumber("sh_endym"));
  q.Append(
      "SELECT NMonKkbn, NMonYm, SUM(NMonXuris) AS NMonXuris, SUM(NMonXurig) AS NMonXurig, "
      "SUM(NMonXuria) AS NMonXuria, SUM(NMonXurij) AS NMonXurij, SUM(NMonXuriz) AS NMonXuriz "
      "FROM NMon ");
  AddAccountSide(q, condition);
  AddDataKind(q, condition);

  bool months = condition.ReadConditionNumber("sh_startym") != 0;
  if (!months)
    months = condition.ReadConditionNumber("sh_endym") != 0;
  // The year-earlier bounds come from the same two months, so they are open when both are.
  if (months || earlierStart != 0 || earlierEnd != 0) {
    q.Append("AND ( ");
    const int32_t endYm = condition.ReadConditionNumber("sh_endym");
    const int32_t startYm = condition.ReadConditionNumber("sh_startym");
    q.AddRange(kConnectorNone, "NMonYm", startYm, endYm);
    q.AddRange(kConnectorOr, "NMonYm", earlierStart, earlierEnd);
    q.Append(") ");
  }

  AddMonthlySumGrouping(q, condition, "NMon");
  return q.GetText();
}

}  // namespace qgen
