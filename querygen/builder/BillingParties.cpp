#include "querygen/builder/BillingParties.h"

#include "querygen/builder/BuilderError.h"

namespace qgen::billing {

void AddBillingPartyChoice(CQCraftman& q, const ConditionReader& condition,
                           std::string_view oldIdColumn, std::string_view codeColumn) {
  const int32_t ocdOldId = condition.ReadConditionNumber("sh_ocdoldid");
  if (ocdOldId != 0) {
    q.AddCompare(kConnectorAnd, kOpEqual, oldIdColumn, ocdOldId);
    return;
  }
  auto [from, to] = condition.ReadConditionTextRange("sh_requestcode_from", "sh_requestcode_to");
  q.AddTextRange(kConnectorAnd, codeColumn, from, to);
}

void AppendLineOrder(CQCraftman& q, int32_t order) {
  // Another code would leave the list ending on its comma.
  if (order != 0 && order != 1)
    ThrowInvalidArgument(CQCraftman::Format("sh_order %ld is neither 0 nor 1", order));
  q.Append("ORDER BY MasterOcdCode, ");
  if (order == 0) {
    q.Append(
        "MasterCode, NDfKey1, NDfKey2, NDfKey3, NDfKey4, NDfhOldID, NDfKey5 OPTION (FAST 100) ");
  } else if (order == 1) {
    q.Append(
        "NDfKey1, NDfKey2, NDfKey3, MasterCode, NDfKey4, NDfhOldID, NDfKey5 OPTION (FAST 100) ");
  }
}

}  // namespace qgen::billing
