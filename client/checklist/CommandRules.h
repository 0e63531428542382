// When the list's commands are enabled, for the list pane and the slip pane alike: each rule
// reads the list's state (rows, selection, marked rows, which pane is active) and, for the
// approval commands, the shown slip and the clerk's rights. The sales slip server checks the
// caller's rights again on every write: these rules only keep commands away from a clerk who
// could not use them.
#pragma once

#include <cstdint>
#include <string>

#include "client/checklist/ChecklistProgram.h"

namespace j6361 {

struct ListState {
  int32_t rows = 0;
  int32_t firstSelected = -1;  // the grid's selection range; below 0 nothing is selected
  int32_t lastSelected = -1;
  int32_t marked = 0;       // rows in the grid's multi-selection
  bool listActive = false;  // the list pane is the splitter's active pane
  bool hasCurrentRecord = false;
  int32_t currentRow = 0;
};

// The shown slip and the clerk, as the approval rules read them.
struct ApprovalState {
  Screen screen = Screen::kOther;
  bool approvalRight = false;  // the clerk may approve slips of the screen
  bool withdrawRight = false;  // the clerk's right over the shown slip's approval
  int16_t editState = 0;
  int16_t approvalOverride = 0;  // the company lets the approval of any slip be changed
  bool approved = false;
  int16_t past = 0;            // NDfhPast
  int16_t slipClass = 0;       // NDfhDenku
  int16_t conditionClass = 0;  // NDfhConditionClass
  int32_t journalStatus = 0;
  std::string focusApprover;  // the APPUSER cell of the list's focus row
};

bool CanCopy(const ListState& s);
bool CanModify(const ListState& s);
bool CanSelectAll(const ListState& s);
bool CanPrevDenp(const ListState& s);
bool CanNextDenp(const ListState& s);
// The arrival date: sales slips only; marked rows in the active list, else a shown slip without
// an arrival date whose basis (NDfhKijun) is 1 or 2.
bool CanSetArrivalDate(const ListState& s, Screen screen, int32_t arrivalDate, int16_t basis);
// 1 when the shown slip's approval may be changed by the clerk, else 0.
int32_t ApprovalPermission(const ApprovalState& a);
// Approve (`approve`) or withdraw an approval.
bool CanChangeApproval(bool approve, const ListState& s, const ApprovalState& a);

}  // namespace j6361
