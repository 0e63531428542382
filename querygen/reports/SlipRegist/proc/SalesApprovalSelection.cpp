/*
 * Composes the approval list and its check list from the shared condition blocks, then wraps the
 * text in the archive union and appends the order last. The two differ in their column head and in
 * which condition opens the WHERE: the request state for the list, the slip kind for the check
 * list.
 */
#include "querygen/reports/SlipRegist/proc/SalesApprovalSelection.h"

#include <array>
#include <string_view>

#include "querygen/builder/ConditionReader.h"
#include "querygen/builder/QCraftman.h"
#include "querygen/reports/SlipRegist/proc/CheckListHeads.h"
#include "querygen/reports/SlipRegist/proc/ProcConditionBlocks.h"
#include "querygen/reports/SlipRegist/proc/SalesProcessColumns.h"

namespace qproc {
namespace {

// Indexed by sh_dispmode. Ending each order with NDfhOldID and NDfEda keeps the lines of one slip
// together and in line order.
constexpr std::array<std::string_view, 3> kListOrders{
    "ORDER BY NDfhYmd1, NDfhInputDate, NDfhOldID, NDfEda ",
    "ORDER BY NDfhDenno, NDfhInputDate, NDfhOldID, NDfEda ",
    "ORDER BY NDfhInputDate, NDfhOldID, NDfEda ",
};

// The conditions both lists share after their slip kind and request state.
void AddCommonConditions(CQCraftman& q, const ConditionReader& condition, int16_t kind) {
  AddSlipDateRange(q, condition, qgen::kConnectorAnd, "NDfhYmd1");
  AddSlipNumberRange(q, condition, "NDfhDenno");
  AddInputDateRange(q, condition, "NDfhInputDate");
  AddInputUserCondition(q, condition, "NDfhInputUserID");
  AddPaymentMethodCondition(q, condition, kind);
  AddArrivalDateCondition(q, condition, kind);
}

}  // namespace

void BuildNDfApprovalList(CQCraftman& q, int16_t kind, const ConditionReader& condition) {
  q.Append(NDfProcessHead());
  // The conditions after this one use AND, which fits both cases: after this WHERE, or, when no
  // state is switched on, after the join's ON.
  AddRequestStateCondition(q, condition, qgen::kConnectorWhere, {}, true, kind);
  AddApprovalStateCondition(q, condition, "NDfhCheckDate");
  // Header and line kinds are matched separately: kind 70 gives NDfhDkbn = 70 and NDfDkbn = 71.
  AddSlipKindMatch(q, qgen::kConnectorAnd, "NDfhDkbn", kind);
  // A slip between two warehouses is listed by its issuing lines.
  AddSlipKindMatch(q, qgen::kConnectorAnd, "NDfDkbn", kind == 70 ? int16_t{71} : kind);
  AddCommonConditions(q, condition, kind);
  WrapArchiveUnion(q);
  AppendDisplayOrder(q, condition, kListOrders);
}

void BuildNDfApprovalCheckList(CQCraftman& q, int16_t kind, const ConditionReader& condition) {
  q.Append(kNDfCheckListHead);
  if (kind == 95) {
    // Completion slips are purchase slips paid by method 1.
    q.AddShortCompare(qgen::kConnectorWhere, qgen::kOpEqual, "NDfhDkbn", 10);
    // Kind 95 itself, not 10, is passed on below, so AddPaymentMethodCondition adds nothing beside
    // this test and the request state block writes only its class condition.
    q.AddShortCompare(qgen::kConnectorAnd, qgen::kOpEqual, "NDfhHoho", 1);
  } else {
    AddSlipKindMatch(q, qgen::kConnectorWhere, "NDfhDkbn", kind);
  }
  AddRequestStateCondition(q, condition, qgen::kConnectorAnd, {}, true, kind);
  AddApprovalStateCondition(q, condition, "NDfhCheckDate");
  AddCommonConditions(q, condition, kind);
  WrapArchiveUnion(q);
  AppendDisplayOrder(q, condition, kCheckListOrders);
}

}  // namespace qproc
