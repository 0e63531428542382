// When the list's commands are enabled: one table of list states, selections, rights, edit
// states, the withdraw right and the company's approval override.
#include <gtest/gtest.h>

#include <string>

#include "client/checklist/CommandRules.h"

namespace {

using j6361::ApprovalState;
using j6361::ListState;
using j6361::Screen;

// A first and last row of -1 mean that nothing is selected. The current row defaults to 0 even for
// an empty list, so hasCurrentRecord, derived from the row count, is what tells the two apart.
ListState List(int32_t rows, int32_t first, int32_t last, int32_t marked, bool active,
               int32_t current = 0) {
  ListState s;
  s.rows = rows;
  s.firstSelected = first;
  s.lastSelected = last;
  s.marked = marked;
  s.listActive = active;
  s.hasCurrentRecord = rows > 0;
  s.currentRow = current;
  return s;
}

TEST(CommandRulesTest, TheListCommandsFollowRowsAndSelection) {
  // Copy needs a selection, modify exactly one selected row, and select-all just some rows. The
  // previous and next commands follow the current row instead of the selection: with 3 rows, row 0
  // has no previous and row 2 no next, and both still work from the current row when nothing is
  // selected.
  const struct {
    const char* name;
    ListState s;
    bool copy, modify, selectAll, prev, next;
  } cases[] = {
      {"empty list", List(0, -1, -1, 0, true), false, false, false, false, false},
      {"one row selected", List(3, 0, 0, 0, true, 0), true, true, true, false, true},
      {"middle row", List(3, 1, 1, 0, true, 1), true, true, true, true, true},
      {"last row", List(3, 2, 2, 0, true, 2), true, true, true, true, false},
      {"two rows", List(3, 0, 1, 2, true, 1), true, false, true, true, true},
      {"nothing selected", List(3, -1, -1, 0, true, 0), false, false, true, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(j6361::CanCopy(c.s), c.copy);
    EXPECT_EQ(j6361::CanModify(c.s), c.modify);
    EXPECT_EQ(j6361::CanSelectAll(c.s), c.selectAll);
    EXPECT_EQ(j6361::CanPrevDenp(c.s), c.prev);
    EXPECT_EQ(j6361::CanNextDenp(c.s), c.next);
  }
}

// The defaults describe an ordinary slip: edit state 1 with both rights granted. A table row
// therefore names only what departs from that.
ApprovalState Slip(Screen screen, bool approved, int16_t editState = 1, bool right = true,
                   bool withdraw = true) {
  ApprovalState a;
  a.screen = screen;
  a.approved = approved;
  a.editState = editState;
  a.approvalRight = right;
  a.withdrawRight = withdraw;
  // The approver's name goes with the approved flag here. The table's last row breaks this pairing
  // on purpose to show that a filled approver cell alone blocks approval.
  a.focusApprover = approved ? "山田" : "";
  return a;
}

TEST(CommandRulesTest, ApprovalFollowsRightsStatesAndTheCompanysOverride) {
  // Row 1 of 3 is both selected and current, with no marks, so the answer depends on that slip
  // alone.
  const ListState one = List(3, 1, 1, 0, true, 1);
  const ListState bulk = List(3, 0, 2, 3, true, 1);
  // This equals bulk except that the list is not active, which isolates the effect of the active
  // pane.
  const ListState bulkInSlipPane = List(3, 0, 2, 3, false, 1);
  // The state is taken by value, so the change is made to a copy and every table row differs from
  // the ordinary slip only in the fields it sets.
  const auto with = [](ApprovalState a, auto change) {
    change(a);
    return a;
  };
  // On the sales screen an approved slip in state 1 cannot be cancelled; state 5 or 8, the company
  // override, journal bit 256 or class 6 opens that up. A shipment slip needs none of these. With
  // marked rows in the active list both commands are enabled, whatever the current slip's
  // approval. When the slip pane is active the marks do not count, and the current slip decides
  // again.
  const struct {
    const char* name;
    ListState s;
    ApprovalState a;
    bool approve, cancel;
  } cases[] = {
      {"sales, not approved", one, Slip(Screen::kSales, false), true, false},
      {"sales, approved", one, Slip(Screen::kSales, true), false, false},
      {"sales, approved, journal under way (state 5)", one, Slip(Screen::kSales, true, 5), false,
       true},
      {"sales, approved, company override", one,
       with(Slip(Screen::kSales, true), [](ApprovalState& a) { a.approvalOverride = 1; }), false,
       true},
      {"sales, not the entry program (state 8)", one, Slip(Screen::kSales, true, 8), false, true},
      {"sales, journal bit 256", one,
       with(Slip(Screen::kSales, true), [](ApprovalState& a) { a.journalStatus = 256; }), false,
       true},
      {"sales, class 6", one,
       with(Slip(Screen::kSales, true), [](ApprovalState& a) { a.slipClass = 6; }), false, true},
      {"sales, class 5", one,
       with(Slip(Screen::kSales, false), [](ApprovalState& a) { a.slipClass = 5; }), false, false},
      {"purchase, class 5 approved", one,
       with(Slip(Screen::kPurchase, true), [](ApprovalState& a) { a.slipClass = 5; }), false, true},
      {"sales, past slip", one,
       with(Slip(Screen::kSales, false), [](ApprovalState& a) { a.past = 2; }), false, false},
      {"sales, closed condition 9", one,
       with(Slip(Screen::kSales, false), [](ApprovalState& a) { a.conditionClass = 9; }), false,
       false},
      {"sales, no withdraw right", one, Slip(Screen::kSales, false, 1, true, false), false, false},
      {"sales, no approval right", one, Slip(Screen::kSales, false, 1, false), false, false},
      {"sales, no right in bulk", bulk, Slip(Screen::kSales, false, 1, false), false, false},
      {"bulk in the list", bulk, Slip(Screen::kSales, true), true, true},
      {"marked rows while the slip pane is active", bulkInSlipPane, Slip(Screen::kSales, true),
       false, false},
      {"shipment, condition 1", one,
       with(Slip(Screen::kShipment, false), [](ApprovalState& a) { a.conditionClass = 1; }), true,
       false},
      {"shipment, condition 2", one,
       with(Slip(Screen::kShipment, false), [](ApprovalState& a) { a.conditionClass = 2; }), false,
       false},
      {"shipment, past", one,
       with(Slip(Screen::kShipment, true), [](ApprovalState& a) { a.past = 1; }), false, false},
      {"shipment, approved", one, Slip(Screen::kShipment, true), false, true},
      {"another program", one, Slip(Screen::kOther, false), false, false},
      {"empty list", List(0, -1, -1, 0, true), Slip(Screen::kSales, false), false, false},
      {"approver cell already filled", one,
       with(Slip(Screen::kSales, false), [](ApprovalState& a) { a.focusApprover = "鈴木"; }), false,
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The first argument chooses the command, true for approving and false for cancelling. Both
    // are asked for every row, so a change that enables the wrong one is caught too.
    EXPECT_EQ(j6361::CanChangeApproval(true, c.s, c.a), c.approve);
    EXPECT_EQ(j6361::CanChangeApproval(false, c.s, c.a), c.cancel);
  }
}

TEST(CommandRulesTest, TheArrivalDateIsForSalesSlipsWithoutOne) {
  // A single slip needs an empty arrival date and a nonzero basis. Marked rows lift both
  // conditions, as the row with a date of 20240520 and basis 0 shows, but not the one on the
  // screen: the purchase list stays disabled.
  const struct {
    const char* name;
    ListState s;
    Screen screen;
    // Zero stands for no arrival date; otherwise the date is a number in the form 20240520.
    int32_t arrival;
    int16_t basis;
    bool enabled;
  } cases[] = {
      {"sales, no date, basis 1", List(2, 0, 0, 0, true), Screen::kSales, 0, 1, true},
      {"sales, no date, basis 2", List(2, 0, 0, 0, true), Screen::kSales, 0, 2, true},
      {"sales, no date, basis 0", List(2, 0, 0, 0, true), Screen::kSales, 0, 0, false},
      {"sales, dated", List(2, 0, 0, 0, true), Screen::kSales, 20240520, 1, false},
      {"sales, marked rows", List(2, 0, 1, 2, true), Screen::kSales, 20240520, 0, true},
      {"purchase", List(2, 0, 0, 0, true), Screen::kPurchase, 0, 1, false},
      {"sales, empty list", List(0, -1, -1, 0, true), Screen::kSales, 0, 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(j6361::CanSetArrivalDate(c.s, c.screen, c.arrival, c.basis), c.enabled);
  }
}

}  // namespace
