/*
 * Decides from plain state values whether each command is enabled, without touching a window or
 * the document. The simple rules look at the row count and the selection. The approval commands
 * build on each other: CanChangeApproval asks ApprovalPermission, which first applies the screen's
 * exclusions and then, for sales and purchase slips, the grounds in SlipApprovalOpen.
 */
#include "client/checklist/CommandRules.h"

namespace j6361 {
namespace {

bool HasSelection(const ListState& s) {
  return s.firstSelected >= 0 && s.lastSelected >= 0;
}

bool IsPastSlip(int16_t past) {
  return past == 1 || past == 2 || past == 3;
}

bool ClosedCondition(int16_t conditionClass) {
  return conditionClass == 9 || conditionClass == 10;
}

// The grounds on which a clerk with the withdraw right may change the approval of a sales or
// purchase slip.
bool SlipApprovalOpen(const ApprovalState& a, bool purchase) {
  if (a.approvalOverride == 1)
    return true;
  if (a.editState == 5 && a.approved)
    return true;
  // Together with the test above, this leaves two states that need one of the later grounds: edit
  // state 5 without approval, and an approved slip in another edit state.
  if (a.editState != 5 && !a.approved)
    return true;
  if (a.slipClass == 6 || (purchase && a.slipClass == 5))
    return true;
  if ((a.journalStatus & 256) != 0)
    return true;
  return a.editState == 8;
}

}  // namespace

bool CanCopy(const ListState& s) {
  return s.rows > 0 && HasSelection(s) && s.lastSelected >= s.firstSelected;
}

bool CanModify(const ListState& s) {
  return s.rows > 0 && HasSelection(s) && s.firstSelected == s.lastSelected;
}

bool CanSelectAll(const ListState& s) {
  return s.hasCurrentRecord && s.rows > 0;
}

bool CanPrevDenp(const ListState& s) {
  return s.rows > 0 && s.currentRow > 0;
}

bool CanNextDenp(const ListState& s) {
  return s.rows > 0 && s.currentRow < s.rows - 1;
}

bool CanSetArrivalDate(const ListState& s, Screen screen, int32_t arrivalDate, int16_t basis) {
  if (screen != Screen::kSales || s.rows <= 0)
    return false;
  if (s.listActive && s.marked > 0)
    return true;
  // Without marked rows the rule is about the shown slip, and one that already has an arrival date
  // is not offered the command.
  return arrivalDate == 0 && (basis == 1 || basis == 2);
}

int32_t ApprovalPermission(const ApprovalState& a) {
  switch (a.screen) {
    case Screen::kSales:
      // Slip class 5 is shut out here for sales, whereas for purchase slips it counts as a ground
      // for a change.
      if (IsPastSlip(a.past) || a.slipClass == 5 ||
          (a.withdrawRight && ClosedCondition(a.conditionClass)))
        return 0;
      return a.withdrawRight && SlipApprovalOpen(a, false) ? 1 : 0;
    case Screen::kPurchase:
      if (IsPastSlip(a.past) || (a.withdrawRight && ClosedCondition(a.conditionClass)))
        return 0;
      return a.withdrawRight && SlipApprovalOpen(a, true) ? 1 : 0;
    case Screen::kShipment:
      if (a.past == 1)
        return 0;
      return a.withdrawRight && (a.conditionClass == 0 || a.conditionClass == 1) ? 1 : 0;
    case Screen::kOther:
      break;
  }
  return 0;
}

bool CanChangeApproval(bool approve, const ListState& s, const ApprovalState& a) {
  if (s.rows == 0 || !a.approvalRight)
    return false;
  // Marked rows enable the command without the tests below, which know only the one shown slip.
  if (s.listActive && s.marked > 0)
    return true;
  if (approve == a.approved)
    return false;
  if (ApprovalPermission(a) != 1)
    return false;
  // The list's focus row has to agree with the shown slip: no approver for an approval, a named
  // one for a withdrawal.
  return approve ? a.focusApprover.empty() : !a.focusApprover.empty();
}

}  // namespace j6361
