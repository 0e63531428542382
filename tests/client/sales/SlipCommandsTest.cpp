// Which commands the sales slip screen offers in each state of the slip and the form, and the
// popup it asks the host for.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "client/sales/SlipCommands.h"
#include "platform/com/Text.h"

namespace {

using j6360::CommandState;

// On: enabled, Off: disabled, None: the view gives no state.
enum Want { On, Off, None };

std::optional<bool> Wanted(Want want) {
  if (want == None)
    return std::nullopt;
  return want == On;
}

TEST(SlipCommands, EachCommandFollowsItsRuleInEachState) {
  const auto open = [](CommandState&) {};
  const auto locked = [](CommandState& s) { s.formLocked = true; };
  const auto busy = [](CommandState& s) { s.busy = true; };
  const auto saved = [](CommandState& s) {
    s.savedSlip = true;
    s.conditionClass = 1;
  };
  const auto shipment = [](CommandState& s) {
    s.fromShipment = true;
    s.conditionClass = 1;
  };
  const struct {
    const char* state;
    std::function<void(CommandState&)> set;
    ui::UINT id;
    Want want;
  } cases[] = {
      {"open", open, j6360::kCmdRegist, On},
      {"locked, button off", locked, j6360::kCmdRegist, Off},
      {"locked, button on",
       [](CommandState& s) {
         s.formLocked = true;
         s.registerButtonEnabled = true;
       },
       j6360::kCmdRegist, On},
      {"busy", busy, j6360::kCmdRegist, Off},
      {"open", open, j6360::kCmdPrint, Off},
      {"saved", saved, j6360::kCmdPrint, On},
      {"saved, not stored", [](CommandState& s) { s.savedSlip = true; }, j6360::kCmdPrint, Off},
      {"shipment", shipment, j6360::kCmdPrint, On},
      {"busy", busy, j6360::kCmdPrintSetup, On},
      {"locked", locked, j6360::kCmdCopy, On},
      {"locked", locked, j6360::kCmdPaste, Off},
      {"locked", locked, j6360::kCmdRefresh, On},
      {"busy", busy, j6360::kCmdRefresh, Off},
      {"open", open, j6360::kCmdInsert, On},
      {"two rows selected", [](CommandState& s) { s.oneRowSelected = false; }, j6360::kCmdInsert,
       Off},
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
      {"shipment and saved",
       [](CommandState& s) {
         s.fromShipment = true;
         s.savedSlip = true;
       },
       j6360::kCmdCopySlip, Off},
      {"open", open, j6360::kCmdNever, Off},
      {"locked", locked, j6360::kCmdInputItems, Off},
      // Row commands.
      {"row 0 empty", [](CommandState& s) { s.currentRow = 0; }, j6360::kCmdCopyPrevLines, On},
      {"row 0 with product",
       [](CommandState& s) {
         s.currentRow = 0;
         s.row0HasProduct = true;
       },
       j6360::kCmdCopyPrevLines, Off},
      {"row 1", [](CommandState& s) { s.currentRow = 1; }, j6360::kCmdCopyPrevLines, Off},
      {"code column, empty cell",
       [](CommandState& s) {
         s.curItem = 31;
         s.currentRow = 2;
       },
       j6360::kCmdSetProduct, On},
      {"code column, code typed",
       [](CommandState& s) {
         s.curItem = 31;
         s.currentRow = 2;
         s.currentCodeEmpty = false;
       },
       j6360::kCmdSetProduct, None},
      {"quantity column", [](CommandState& s) { s.curItem = 41; }, j6360::kCmdSetProduct, Off},
      {"quantity of a product line",
       [](CommandState& s) {
         s.curItem = 41;
         s.currentRow = 0;
       },
       j6360::kCmdStock, On},
      {"quantity of a discount line",
       [](CommandState& s) {
         s.curItem = 41;
         s.currentRow = 0;
         s.currentKind = 3;
       },
       j6360::kCmdStock, Off},
      // The price rule.
      {"quantity column",
       [](CommandState& s) {
         s.curItem = 41;
         s.currentRow = 0;
         s.currentRowUsed = true;
       },
       j6360::kCmdPriceRate, Off},
      {"unit price of a product line",
       [](CommandState& s) {
         s.curItem = 43;
         s.currentRow = 0;
         s.currentRowUsed = true;
       },
       j6360::kCmdPrevPrices, On},
      {"amount of a kind-3 line",
       [](CommandState& s) {
         s.curItem = 46;
         s.currentRow = 0;
         s.currentRowUsed = true;
         s.currentKind = 3;
       },
       j6360::kCmdPrevPrices, None},
      {"cost of a kind-1 line",
       [](CommandState& s) {
         s.curItem = 47;
         s.currentRow = 0;
         s.currentRowUsed = true;
         s.currentKind = 1;
       },
       j6360::kCmdPriceRate, On},
      {"unit price of an unused row",
       [](CommandState& s) {
         s.curItem = 43;
         s.currentRow = 0;
       },
       j6360::kCmdPriceRate, None},
      // The discount back-calculation.
      {"amount of a kind-3 line",
       [](CommandState& s) {
         s.curItem = 46;
         s.currentRow = 0;
         s.currentRowUsed = true;
         s.currentKind = 3;
       },
       j6360::kCmdDiscountReverse, On},
      {"amount of a product line",
       [](CommandState& s) {
         s.curItem = 46;
         s.currentRow = 0;
         s.currentRowUsed = true;
       },
       j6360::kCmdDiscountReverse, None},
      {"unit price", [](CommandState& s) { s.curItem = 43; }, j6360::kCmdDiscountReverse, Off},
      // Sticky notes.
      {"customer, right",
       [](CommandState& s) {
         s.rightFusen = true;
         s.link1OldId = 7;
       },
       j6360::kCmdStickyNote, On},
      {"approved slip (state 9)",
       [](CommandState& s) {
         s.rightFusen = true;
         s.link1OldId = 7;
         s.editState = 9;
       },
       j6360::kCmdStickyNote, On},
      {"past data",
       [](CommandState& s) {
         s.rightFusen = true;
         s.link1OldId = 7;
         s.past = 3;
       },
       j6360::kCmdStickyNote, Off},
      {"no customer", [](CommandState& s) { s.rightFusen = true; }, j6360::kCmdStickyNote, Off},
  };
  for (const auto& c : cases) {
    CommandState state;
    c.set(state);
    EXPECT_EQ(j6360::CommandEnabled(c.id, state), Wanted(c.want)) << c.id << " " << c.state;
  }
}

TEST(SlipCommands, TheApprovalFollowsItsRulesInOrder) {
  const struct {
    const char* state;
    std::function<void(CommandState&)> set;
    bool enabled;
  } cases[] = {
      {"past data with every right",
       [](CommandState& s) {
         s.past = 1;
         s.rightApprove = true;
       },
       false},
      {"slip class 5",
       [](CommandState& s) {
         s.denku = 5;
         s.rightApprove = true;
       },
       false},
      {"right and an editable slip", [](CommandState& s) { s.rightApprove = true; }, true},
      {"no slip right", [](CommandState& s) { s.editState = 1; }, false},
      {"approval setting 1",
       [](CommandState& s) {
         s.editState = 1;
         s.rightApproveSlip = true;
         s.approvalSetting = 1;
       },
       true},
      {"accounting approved and approved",
       [](CommandState& s) {
         s.editState = 5;
         s.rightApproveSlip = true;
         s.approved = true;
       },
       true},
      {"unapproved slip",
       [](CommandState& s) {
         s.editState = 1;
         s.rightApproveSlip = true;
       },
       true},
      {"approved, class 6",
       [](CommandState& s) {
         s.editState = 1;
         s.rightApproveSlip = true;
         s.approved = true;
         s.denku = 6;
       },
       true},
      {"approved, state flag 0x100",
       [](CommandState& s) {
         s.editState = 1;
         s.rightApproveSlip = true;
         s.approved = true;
         s.loadedStateFlags = 0x100;
       },
       true},
      {"approved, entered from outside",
       [](CommandState& s) {
         s.editState = 8;
         s.rightApproveSlip = true;
         s.approved = true;
       },
       true},
      {"approved otherwise",
       [](CommandState& s) {
         s.editState = 1;
         s.rightApproveSlip = true;
         s.approved = true;
       },
       false},
  };
  for (const auto& c : cases) {
    CommandState state;
    c.set(state);
    EXPECT_EQ(j6360::CommandEnabled(j6360::kCmdApprove, state), c.enabled) << c.state;
  }
}

TEST(SlipCommands, CommandsWithoutARuleAreLeftToTheHost) {
  for (const ui::UINT id : {j6360::kCmdClose, j6360::kCmdSelectAll, j6360::kCmdDeliveryNote,
                            j6360::kCmdCheckList, j6360::kCmdHelp}) {
    EXPECT_FALSE(j6360::HasCommandRule(id)) << id;
    EXPECT_EQ(j6360::CommandEnabled(id, CommandState{}), std::nullopt) << id;
  }
  EXPECT_TRUE(j6360::HasCommandRule(j6360::kCmdPrint));
}

TEST(SlipCommands, TheContextMenuHoldsTwelveEntriesWithItsSeparators) {
  const ui::HostMenuRecord record = j6360::ContextMenuRecord();
  ASSERT_EQ(record.count, 12);
  std::vector<std::string> entries;
  for (int32_t i = 0; i < record.count; ++i) {
    const ui::HostMenuEntry& e = record.entries[i];
    entries.push_back(e.separator == 1 ? "-" : com::text::FromUtf16(e.name));
    EXPECT_EQ(e.enabled, e.separator == 1 ? 0 : 1);
  }
  EXPECT_EQ(entries,
            (std::vector<std::string>{"ID_FILE_REGIST", "ID_EDIT_DEFAULT", "-", "ID_EDIT_INSERT",
                                      "ID_EDIT_DEL", "-", "ID_EDIT_COPY", "ID_EDIT_PASTE", "-",
                                      "ID_FIND_DENP", "-", "ID_REM_FUSEN"}));
}

}  // namespace
