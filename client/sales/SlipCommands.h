// The commands of the sales slip screen: which are offered in the slip's present state, and the
// context menu the screen asks the host to show. The rules read a snapshot of the form and the
// document, so the host's update queries never change the slip.
#pragma once

#include <cstdint>
#include <optional>

#include "client/sales/J6360Resources.h"
#include "platform/ui/HostContract.h"
#include "platform/ui/Types.h"

namespace j6360 {

// Command ids of the screen (the names registered with the host are in J6360Resources).
enum SlipCommand : ui::UINT {
  kCmdRegist = 32771,
  kCmdCopy = 32772,
  kCmdPaste = 32773,
  kCmdRefresh = 32774,
  kCmdInsert = 32775,
  kCmdDelete = 32776,
  kCmdReference = 32778,
  kCmdReset = 32779,
  kCmdPrevSlip = 32780,
  kCmdNextSlip = 32781,
  kCmdDeleteSlip = 32782,
  kCmdFindSlip = 32783,
  kCmdStickyNote = 32784,
  kCmdNever = 32785,
  kCmdInputItems = 32787,
  kCmdDeliveryNote = 32788,
  kCmdCopyPrevLines = 32789,
  kCmdSetProduct = 32790,
  kCmdStock = 32791,
  kCmdPriceRate = 32792,
  kCmdPrevPrices = 32793,
  kCmdDiscountReverse = 32794,
  kCmdCheckList = 32795,
  kCmdCopySlip = 32796,
  kCmdSelectAll = 32797,
  kCmdHelp = 32798,
  kCmdInputSettings = 32799,
  kCmdPrint = 32801,
  kCmdClose = 57602,
  kCmdPrintSetup = 57606,
};

// What the enabling rules read of the form and the document.
struct CommandState {
  bool formLocked = false;
  bool busy = false;
  bool savedSlip = false;
  bool fromShipment = false;
  int32_t curItem = 0;
  int16_t editState = 0;
  int16_t past = 0;             // NDfhPast
  int16_t denku = 0;            // NDfhDenku
  int32_t link1OldId = 0;       // NDfhLink1OldID
  int32_t conditionClass = 0;   // NDfhConditionClass
  bool approved = false;        // an approval date and an approving user
  int16_t approvalSetting = 0;  // the company's approval setting
  uint32_t loadedStateFlags = 0;
  bool rightApprove = false;
  bool rightApproveSlip = false;
  bool rightFusen = false;
  bool registerButtonEnabled = false;
  bool oneRowSelected = true;  // the grid selection's first and last rows are the same
  // The grid's current row: -1 when there is none.
  int32_t currentRow = -1;
  bool currentRowUsed = false;
  int16_t currentKind = 0;       // NDfMkbn of the current row
  bool currentCodeEmpty = true;  // the "SCODE" cell of the current row
  int32_t usedRows = 0;
  bool row0HasProduct = false;
};

// Whether the view answers the host's query for command `id`: false for the commands the view
// has no update handler for (the host's default applies).
bool HasCommandRule(ui::UINT id);
// The state the view gives command `id`; nullopt when it gives none.
std::optional<bool> CommandEnabled(ui::UINT id, const CommandState& state);

// The popup the view asks the host to show (message 1229).
ui::HostMenuRecord ContextMenuRecord();

}  // namespace j6360
