/*
 * Decides from a CommandState snapshot whether each command is offered. CommandEnabled settles the
 * form-wide commands itself and hands approval, the sticky note and the row-dependent commands to
 * the helpers above it. Answers have three values: true, false, or nullopt when the rules give no
 * state, so callers must not read nullopt as disabled.
 */
#include "client/sales/SlipCommands.h"

#include "client/slipkit/ContextMenu.h"

namespace j6360 {
namespace {

bool Open(const CommandState& s) {
  return !s.formLocked && !s.busy;
}

std::optional<bool> ApproveRule(const CommandState& s) {
  if (s.past == 1 || s.past == 2 || s.denku == 5)
    return false;
  // In edit state 0 this right is enough by itself, so the test must come before the one for
  // rightApproveSlip.
  if (s.rightApprove && s.editState == 0)
    return true;
  if (!s.rightApproveSlip)
    return false;
  if (s.approvalSetting == 1)
    return true;
  // True when both hold or neither does: state 5 and approved, or another state and not approved.
  // The last test is thus reached only by a mismatch, for example an approved slip in state 8,
  // which it accepts.
  if ((s.editState == 5) == s.approved)
    return true;
  return s.denku == 6 || (s.loadedStateFlags & 0x100) != 0 || s.editState == 8;
}

// The rule of the two price commands: nullopt where the view gives no state.
std::optional<bool> PriceRule(const CommandState& s) {
  const int32_t item = s.curItem;
  if (item != 43 && item != 44 && item != 46 && item != 47)
    return false;
  // Outside the four price cells the answer is a firm false; inside them, a row or kind that does
  // not fit gives nullopt. Item 46 with kind 3 ends that way here, while kCmdDiscountReverse is
  // enabled for it.
  if (s.currentRow < 0 || !s.currentRowUsed)
    return std::nullopt;
  if ((item == 43 || item == 44) && s.currentKind == 0)
    return true;
  if (item == 46 && (s.currentKind == 1 || s.currentKind == 2))
    return true;
  if (item == 47 && s.currentKind == 1)
    return true;
  return std::nullopt;
}

std::optional<bool> StickyNoteRule(const CommandState& s) {
  const bool editable = s.editState < 2 || s.editState == 9;
  // Unlike ApproveRule, this also rules out past 3.
  const bool current = s.past != 1 && s.past != 2 && s.past != 3;
  return editable && current && s.rightFusen && s.link1OldId != 0;
}

std::optional<bool> RowRule(ui::UINT id, const CommandState& s) {
  switch (id) {
    case kCmdCopyPrevLines:
      return s.currentRow == 0 && s.usedRows == 0 && !s.row0HasProduct;
    case kCmdSetProduct:
      if (s.curItem != 31)
        return false;
      if (s.currentRow >= 0 && s.currentCodeEmpty)
        return true;
      return std::nullopt;
    case kCmdStock:
      return (s.curItem == 40 || s.curItem == 41) && s.currentRow >= 0 && s.currentKind == 0;
    case kCmdPriceRate:
    case kCmdPrevPrices:
      return PriceRule(s);
    case kCmdDiscountReverse:
      if (s.curItem != 46)
        return false;
      if (s.currentRow >= 0 && s.currentRowUsed && s.currentKind == 3)
        return true;
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

}  // namespace

bool HasCommandRule(ui::UINT id) {
  switch (id) {
    case kCmdClose:
    case kCmdSelectAll:
    case kCmdDeliveryNote:
    case kCmdCheckList:
    case kCmdHelp:
      return false;
    // An id outside SlipCommand also lands here and yields true; CommandEnabled then answers
    // nullopt for it through RowRule.
    default:
      return true;
  }
}

std::optional<bool> CommandEnabled(ui::UINT id, const CommandState& s) {
  const bool saved = s.savedSlip || s.fromShipment;
  switch (id) {
    case kCmdRegist:
      // An enabled register button is sufficient even while the form is locked or busy.
      return Open(s) || s.registerButtonEnabled;
    case kCmdPrint:
      return saved && !s.busy && s.conditionClass != 0;
    case kCmdPrintSetup:
    case kCmdCopy:
      return true;
    case kCmdPaste:
    case kCmdDelete:
    case kCmdReset:
    case kCmdInputItems:
      return Open(s);
    case kCmdRefresh:
    case kCmdReference:
    case kCmdInputSettings:
      return !s.busy;
    case kCmdInsert:
      return s.oneRowSelected && Open(s);
    case kCmdPrevSlip:
    case kCmdNextSlip:
    case kCmdFindSlip:
      return !s.fromShipment;
    case kCmdDeleteSlip:
      return saved && Open(s);
    case kCmdCopySlip:
      return s.savedSlip && !s.fromShipment;
    case kCmdApprove:
      return ApproveRule(s);
    case kCmdStickyNote:
      return StickyNoteRule(s);
    case kCmdNever:
      return false;
    default:
      return HasCommandRule(id) ? RowRule(id, s) : std::nullopt;
  }
}

ui::HostMenuRecord ContextMenuRecord() {
  return slipkit::SlipContextMenu();
}

}  // namespace j6360
