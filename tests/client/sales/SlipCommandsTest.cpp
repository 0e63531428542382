// Which commands the sales slip screen offers in each state of the slip and the form, and the
// popup it asks the host for.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "client/sales/SlipCommands.h"
#include "platform/com/Text.h"

namespace {

using j6360::CommandState;

// On: enabled, Off: disabled, None: the view gives no state.
enum Want { On, Off, None };

// Turns a table's Want into what CommandEnabled returns. None becomes an empty optional, which
// differs from false: the first gives no state, the second disables the command.
std::optional<bool> Wanted(Want want) {
  if (want == None)
    return std::nullopt;
  return want == On;
}

// Each case changes a few fields of a default CommandState and asks about one command, so a field
// left out of a case keeps its default. That makes the defaults part of the test: changing one in
// CommandState can move many expectations here.
TEST(SlipCommands, EachCommandFollowsItsRuleInEachState) {
  // The default state stands for an open form that is neither locked nor busy, with no saved slip:
  // registering is offered, printing and deleting the slip are not.
  const CommandState open;
  const CommandState locked{.formLocked = true};
  const CommandState busy{.busy = true};
  // Printing needs both fields: with savedSlip alone, as in the case "saved, not stored", it stays
  // off.
  const CommandState saved{.savedSlip = true, .conditionClass = 1};
  // Not saved, yet it can be printed and deleted like a saved slip. In return, moving to another
  // slip, finding one and copying it are off, the last even when savedSlip is set too.
  const CommandState shipment{.fromShipment = true, .conditionClass = 1};
  // The current row 0 of a product line, at `item`.
  const auto usedRow0 = [](int32_t item, int16_t kind = 0) {
    // The row is marked as used because the price rule asks for it: the same unit price column on
    // an unused row gives no state instead of an enabled command.
    return CommandState{
        .curItem = item, .currentRow = 0, .currentRowUsed = true, .currentKind = kind};
  };
  // A sticky note needs a customer and the right together. The cases below take away the customer
  // or turn the slip into past data, and either one switches the command off.
  const CommandState noted{.link1OldId = 7, .rightFusen = true};
  // The row cases separate Off from None. For the discount back-calculation, a column other than
  // the amount is Off, while the amount of a product line is None and that of a kind-3 line is On.
  // The price rule treats the same kind-3 amount as None. Merging the two answers would lose this
  // difference.
  const struct {
    const char* state;
    CommandState set;
    ui::UINT id;
    Want want;
  } cases[] = {
      {"open", open, j6360::kCmdRegist, On},
      {"locked, button off", locked, j6360::kCmdRegist, Off},
      {"locked, button on",
       {.formLocked = true, .registerButtonEnabled = true},
       j6360::kCmdRegist,
       On},
      {"busy", busy, j6360::kCmdRegist, Off},
      {"open", open, j6360::kCmdPrint, Off},
      {"saved", saved, j6360::kCmdPrint, On},
      {"saved, not stored", {.savedSlip = true}, j6360::kCmdPrint, Off},
      {"shipment", shipment, j6360::kCmdPrint, On},
      {"busy", busy, j6360::kCmdPrintSetup, On},
      {"locked", locked, j6360::kCmdCopy, On},
      {"locked", locked, j6360::kCmdPaste, Off},
      {"locked", locked, j6360::kCmdRefresh, On},
      {"busy", busy, j6360::kCmdRefresh, Off},
      {"open", open, j6360::kCmdInsert, On},
      {"two rows selected", {.oneRowSelected = false}, j6360::kCmdInsert, Off},
      {"locked", locked, j6360::kCmdDelete, Off},
      {"busy", busy, j6360::kCmdReference, Off},
      {"locked", locked, j6360::kCmdReset, Off},
      {"busy", busy, j6360::kCmdInputSettings, Off},
      {"open", open, j6360::kCmdPrevSlip, On},
      {"shipment", shipment, j6360::kCmdPrevSlip, Off},
      {"shipment", shipment, j6360::kCmdNextSlip, Off},
      {"shipment", shipment, j6360::kCmdFindSlip, Off},
      {"open", open, j6360::kCmdDeleteSlip, Off},
      {"saved", saved, j6360::kCmdDeleteSlip, On},
      {"shipment", shipment, j6360::kCmdDeleteSlip, On},
      {"saved", saved, j6360::kCmdCopySlip, On},
      {"shipment and saved", {.savedSlip = true, .fromShipment = true}, j6360::kCmdCopySlip, Off},
      {"open", open, j6360::kCmdNever, Off},
      {"locked", locked, j6360::kCmdInputItems, Off},
      // Row commands.
      {"row 0 empty", {.currentRow = 0}, j6360::kCmdCopyPrevLines, On},
      {"row 0 with product",
       {.currentRow = 0, .row0HasProduct = true},
       j6360::kCmdCopyPrevLines,
       Off},
      {"row 1", {.currentRow = 1}, j6360::kCmdCopyPrevLines, Off},
      {"code column, empty cell", {.curItem = 31, .currentRow = 2}, j6360::kCmdSetProduct, On},
      {"code column, code typed",
       {.curItem = 31, .currentRow = 2, .currentCodeEmpty = false},
       j6360::kCmdSetProduct,
       None},
      {"quantity column", {.curItem = 41}, j6360::kCmdSetProduct, Off},
      {"quantity of a product line", {.curItem = 41, .currentRow = 0}, j6360::kCmdStock, On},
      {"quantity of a discount line",
       {.curItem = 41, .currentRow = 0, .currentKind = 3},
       j6360::kCmdStock,
       Off},
      // The price rule.
      {"quantity column", usedRow0(41), j6360::kCmdPriceRate, Off},
      {"unit price of a product line", usedRow0(43), j6360::kCmdPrevPrices, On},
      {"amount of a kind-3 line", usedRow0(46, 3), j6360::kCmdPrevPrices, None},
      {"cost of a kind-1 line", usedRow0(47, 1), j6360::kCmdPriceRate, On},
      {"unit price of an unused row", {.curItem = 43, .currentRow = 0}, j6360::kCmdPriceRate, None},
      // The discount back-calculation.
      {"amount of a kind-3 line", usedRow0(46, 3), j6360::kCmdDiscountReverse, On},
      {"amount of a product line", usedRow0(46), j6360::kCmdDiscountReverse, None},
      {"unit price", {.curItem = 43}, j6360::kCmdDiscountReverse, Off},
      // Sticky notes.
      {"customer, right", noted, j6360::kCmdStickyNote, On},
      {"approved slip (state 9)",
       {.editState = 9, .link1OldId = 7, .rightFusen = true},
       j6360::kCmdStickyNote,
       On},
      {"past data", {.past = 3, .link1OldId = 7, .rightFusen = true}, j6360::kCmdStickyNote, Off},
      {"no customer", {.rightFusen = true}, j6360::kCmdStickyNote, Off},
  };
  // The message names the command as well as the state, because labels such as "busy" and "locked"
  // recur for several commands.
  for (const auto& c : cases)
    EXPECT_EQ(j6360::CommandEnabled(c.id, c.set), Wanted(c.want)) << c.id << " " << c.state;
}

// The order decides where rules overlap. Past data and slip class 5 refuse even with rightApprove,
// which otherwise suffices on an editable slip. Next comes rightApproveSlip, without which nothing
// is offered. With it, an unapproved slip can be approved; an approved one needs a further ground:
// edit state 5 or 8, class 6 or the state flag 0x100. The last case has none of them and is
// refused.
TEST(SlipCommands, TheApprovalFollowsItsRulesInOrder) {
  const struct {
    const char* state;
    CommandState set;
    bool enabled;
  } cases[] = {
      {"past data with every right", {.past = 1, .rightApprove = true}, false},
      {"slip class 5", {.denku = 5, .rightApprove = true}, false},
      {"right and an editable slip", {.rightApprove = true}, true},
      {"no slip right", {.editState = 1}, false},
      {"approval setting 1",
       {.editState = 1, .approvalSetting = 1, .rightApproveSlip = true},
       true},
      {"accounting approved and approved",
       {.editState = 5, .approved = true, .rightApproveSlip = true},
       true},
      {"unapproved slip", {.editState = 1, .rightApproveSlip = true}, true},
      {"approved, class 6",
       {.editState = 1, .denku = 6, .approved = true, .rightApproveSlip = true},
       true},
      {"approved, state flag 0x100",
       {.editState = 1, .approved = true, .loadedStateFlags = 0x100, .rightApproveSlip = true},
       true},
      {"approved, entered from outside",
       {.editState = 8, .approved = true, .rightApproveSlip = true},
       true},
      {"approved otherwise", {.editState = 1, .approved = true, .rightApproveSlip = true}, false},
  };
  // The optional is compared with a plain bool, and an empty one equals neither true nor false. So
  // a missing answer fails here, also where false is expected.
  for (const auto& c : cases)
    EXPECT_EQ(j6360::CommandEnabled(j6360::kCmdApprove, c.set), c.enabled) << c.state;
}

// An empty answer from CommandEnabled does not prove that a command has no rule, since commands
// with one give it in some states too. HasCommandRule is therefore asked separately for each id.
TEST(SlipCommands, CommandsWithoutARuleAreLeftToTheHost) {
  for (const ui::UINT id : {j6360::kCmdClose, j6360::kCmdSelectAll, j6360::kCmdDeliveryNote,
                            j6360::kCmdCheckList, j6360::kCmdHelp}) {
    EXPECT_FALSE(j6360::HasCommandRule(id)) << id;
    EXPECT_EQ(j6360::CommandEnabled(id, CommandState{}), std::nullopt) << id;
  }
  // The counterpart: without it, a HasCommandRule that answers false to everything would pass.
  EXPECT_TRUE(j6360::HasCommandRule(j6360::kCmdPrint));
}

TEST(SlipCommands, TheContextMenuHoldsTwelveEntriesWithItsSeparators) {
  const ui::HostMenuRecord record = j6360::ContextMenuRecord();
  // Has to end the test on failure, because count bounds the loop over the record's entries below.
  ASSERT_EQ(record.count, 12);
  std::vector<std::string> entries;
  for (int32_t i = 0; i < record.count; ++i) {
    const ui::HostMenuEntry& e = record.entries[i];
    // A separator is written as "-" without reading its name, so one comparison covers the
    // commands, their order and the places of the separators: eight commands and four separators
    // make the twelve.
    entries.push_back(e.separator == 1 ? "-" : com::text::FromUtf16(e.name));
    // Every command starts enabled in the record, whatever the state of the slip, and a separator
    // carries 0.
    EXPECT_EQ(e.enabled, e.separator == 1 ? 0 : 1);
  }
  EXPECT_EQ(entries,
            (std::vector<std::string>{"ID_FILE_REGIST", "ID_EDIT_DEFAULT", "-", "ID_EDIT_INSERT",
                                      "ID_EDIT_DEL", "-", "ID_EDIT_COPY", "ID_EDIT_PASTE", "-",
                                      "ID_FIND_DENP", "-", "ID_REM_FUSEN"}));
}

}  // namespace
