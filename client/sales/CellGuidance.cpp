/*
 * Turns the grid's report of an entered cell into up to three effects: a status bar text, a posted
 * stock command and an ended edit. OnGridCellEntered drives it, taking the column's item code from
 * the shared InputOrder, where the cursor logic has to have set curItem beforehand. The stock and
 * code steps both compare that item with prevItem and the row with guideRow, which they share, to
 * tell a new entry from a repeated one.
 */
#include "client/sales/CellGuidance.h"

#include <string_view>

#include "client/common/NuvTbl2.h"
#include "client/common/Utility.h"
#include "client/sales/FormFlags.h"
#include "client/sales/InputOrder.h"
#include "client/sales/InputSwitches.h"
#include "client/sales/RowToolCommands.h"
#include "client/sales/SalesSlipStore.h"
#include "client/sales/SlipCommands.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Messages.h"

namespace j6360 {
namespace {

constexpr char kDiscountRateHint[] =
    "値引率を整数3小数1で入力します。直接値引額を入力するなら入力不要です。";

struct ColumnHint {
  std::string_view key;
  int32_t message;
};
// SHUKKA has no entry because HintOf picks its text itself; the SURYO text here serves kinds other
// than 3.
constexpr ColumnHint kColumnHints[] = {
    {"SCODE", 2424},   {"HINMEI", 2425}, {"KIKAKU", 2426},   {"COLOR", 2427},      {"SIZE", 2428},
    {"SOUKO", 2429},   {"KU", 2430},     {"IRISU", 2431},    {"HAKOSU", 2432},     {"SURYO", 2433},
    {"TANI", 2434},    {"TANKA", 2435},  {"GENTANKA", 2436}, {"BAITANKA", 2437},   {"URIAGE", 2438},
    {"GENKA", 2439},   {"BAIKA", 2440},  {"ARARI", 2441},    {"RIEKIRITSU", 2442}, {"BIKOU", 2443},
    {"HKAKAKU", 2444}, {"NYUKA", 2445},  {"ZEIKUBUN", 2446}, {"PROJECT", 5634},
};

// Item codes as they appear in InputOrder::curItem; CellMoves sets the same 41 when it returns the
// input to SURYO.
constexpr int32_t kCasesItem = 40, kQuantityItem = 41;
constexpr int32_t kWarehouseItem = 37, kProjectItem = 36, kTaxItem = 60;

}  // namespace

std::string CellGuidance::HintOf(const std::string& key, int16_t kind, bool fromShipment) {
  if (key == "SHUKKA")
    return nuvclient::CUtility::LoadHintText(fromShipment ? 6320 : 2423);
  // Has to precede the table search, which would otherwise give a discount line the ordinary
  // quantity hint: its SURYO holds the rate.
  if (key == "SURYO" && kind == 3)
    return kDiscountRateHint;
  for (const ColumnHint& hint : kColumnHints)
    if (hint.key == key)
      return nuvclient::CUtility::LoadHintText(hint.message);
  return {};
}

void CellGuidance::OnGridCellEntered(int32_t, const std::string& key, int32_t row) {
  if (row < 0 || row >= SalesSlipStore::kLines)
    return;
  const int16_t kind = slip_.GetRowPtr(row)->NDfMkbn;
  const std::string hint = HintOf(key, kind, slip_.working().header.NDfhNSykhID != 0);
  // A column without a hint leaves the pane's previous text standing here, whereas
  // ShowCurrentCellHint blanks it.
  if (ui::CFrameWnd* frame = c_.form.GetTopLevelFrame(); frame != nullptr && !hint.empty())
    frame->SetPaneText(0, hint);
  InputOrder& order = c_.order;
  const int32_t item = order.curItem;
  OpenStockByItself(item, row);
  EndCodeEdit(item, row);
  // Updated last, since both steps above need the item of the previous entry.
  order.prevItem = item;
}

void CellGuidance::ShowCurrentCellHint() {
  int32_t row = -1;
  // Without a grid, row stays -1 and the pane is left alone.
  const std::string key = c_.grid != nullptr ? c_.grid->GetCurCell(&row, nullptr) : std::string();
  ui::CFrameWnd* frame = c_.form.GetTopLevelFrame();
  if (frame != nullptr && row >= 0 && row < SalesSlipStore::kLines)
    frame->SetPaneText(
        0, HintOf(key, slip_.GetRowPtr(row)->NDfMkbn, slip_.working().header.NDfhNSykhID != 0));
}

// The stock inquiry opens by itself once per entry of a goods line's cases or quantity: on every
// such entry with setting 2, only while nothing is typed there yet with setting 1.
void CellGuidance::OpenStockByItself(int32_t item, int32_t row) {
  if (item != kCasesItem && item != kQuantityItem)
    return;
  const SalesSlipLine& line = *slip_.GetRowPtr(row);
  // Going from cases (40) to quantity (41) on row 3 counts as a new entry; 41 again on row 3 does
  // not.
  if (line.NDfMkbn != 0 || (item == c_.order.prevItem && row == guideRow))
    return;
  guideRow = static_cast<int16_t>(row);
  const int32_t setting = c_.rowTools->zaikosu();
  // The cases cell counts as empty only while the quantity is zero too: with 0 cases and quantity
  // 5, setting 1 opens nothing.
  const bool empty = item == kCasesItem ? line.NDfHako == 0 && line.NDfSuryo == com::Currency()
                                        : line.NDfSuryo == com::Currency();
  // Posted, so the command runs from the message queue after this grid event has been handled.
  if (setting == 2 || (setting == 1 && empty))
    c_.form.PostMessage(ui::WM_COMMAND, ui::MAKEWPARAM(kCmdStock, 0), 0);
}

void CellGuidance::EndCodeEdit(int32_t item, int32_t row) {
  // The clerk's switches of the lists opened at entry (NUVO.CFG [NInpConfig]).
  const InputSwitches& on = c_.flags.inputSwitches;
  const bool listAtEntry = (item == kItemProductCode && on.On(InputSwitches::kProduct)) ||
                           (item == kWarehouseItem && on.On(InputSwitches::kWarehouse)) ||
                           (item == kProjectItem && on.On(InputSwitches::kProject1)) ||
                           (item == kTaxItem && on.On(InputSwitches::kTax));
  if (!listAtEntry || (item == c_.order.prevItem && row == guideRow))
    return;
  guideRow = static_cast<int16_t>(row);
  if (nuvclient::CNuvTbl2* grid = c_.grid)
    grid->EndEdit();
}

}  // namespace j6360
