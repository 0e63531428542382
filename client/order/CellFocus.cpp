/*
 * Answers a detail cell taking the cursor by turning its column key into an item number and
 * keeping it in the shared view state. OnDetailCellFocus shows the hint first, then posts at most
 * a stock inquiry or a reference command to the form. The item and row kept from the last focus
 * stop a cell that has just posted from posting again when the cursor returns to it.
 */
#include "client/order/CellFocus.h"

#include "client/common/NuvTbl2.h"
#include "client/common/Utility.h"
#include "client/order/GridTables.h"
#include "client/order/OrderSlip.h"
#include "client/order/ReferenceWindows.h"
#include "client/order/ViewState.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Wnd.h"

namespace j5240 {
namespace {

constexpr int32_t kItemCases = 39, kItemQuantity = 40;
constexpr int32_t kItemProduct = 31, kItemProject = 36, kItemWarehouse = 37, kItemTaxCode = 59;

}  // namespace

void CellFocus::ShowHint(const std::string& key, int32_t row) {
  const int32_t hint = GridTables::HintOfColumn(key, s_.orderReceived);
  std::string text = nuvclient::CUtility::LoadHintText(hint);
  // A discount line's quantity is its rate.
  if (row >= 0 && row < GridTables::kRows && key == "SURYO" && s_.orderReceived &&
      slip_.GetLineRecord(row)->NJucdMkbn == 3)
    text = "値引率を整数3小数1で入力します。直接値引額を入力するなら入力不要です。";
  else if (hint == 0)
    text.clear();  // no hint of another cell stays behind
  if (ui::CFrameWnd* frame = form_.GetTopLevelFrame())
    frame->SetPaneText(0, text);
}

bool CellFocus::StockInquiryOpens(int32_t row) const {
  const OrderSlipLine& line = *slip_.GetLineRecord(row);
  if (line.NJucdMkbn != 0)
    return false;
  if (s_.stockQtySetting == 2)
    return true;
  if (s_.stockQtySetting != 1)
    return false;
  const bool noQuantity = line.NJucdSuryo == com::Currency();
  // In the cases column both counts must be empty: 0 cases with a quantity of 5 does not open the
  // inquiry, while 0 cases with a quantity of 0 does.
  return s_.inputItem == kItemCases ? line.NJucdHako == 0 && noQuantity : noQuantity;
}

bool CellFocus::ReferenceOpens() const {
  const InputConfig& c = s_.input;
  switch (s_.inputItem) {
    case kItemProduct:
      return c.product == 1;
    case kItemProject:
      return c.project1 == 1;
    case kItemTaxCode:
      return c.tax == 1;
    case kItemWarehouse:
      return c.warehouse == 1;
    default:
      return false;
  }
}

void CellFocus::OnDetailCellFocus(const std::string& key, int32_t row) {
  const int32_t item = GridTables::ItemOfColumn(key);
  if (item == 0 || row < 0 || row >= GridTables::kRows)
    return;
  s_.inputItem = item;
  ShowHint(key, row);
  // Coming from item 40 on row 2, item 40 on row 3 counts as moved and a second focus on row 2
  // does not.
  const bool moved = item != s_.prevInputItem || row != s_.lastCellRow;
  if ((item == kItemCases || item == kItemQuantity) && moved &&
      slip_.GetLineRecord(row)->NJucdMkbn == 0) {
    s_.lastCellRow = row;
    if (StockInquiryOpens(row))
      form_.PostMessage(ui::WM_COMMAND, kCmdStockInquiry, 0);
  }
  if (moved && ReferenceOpens()) {
    s_.lastCellRow = row;
    grid_.EndEdit();
    // Posted as the reference command, so the window opens once the caret has settled in the
    // cell and hands the keyboard back to it.
    form_.PostMessage(ui::WM_COMMAND, ReferenceWindows::kCmdReference, 0);
  }
  // Kept last, since the comparison above needs the item of the previous focus.
  s_.prevInputItem = s_.inputItem;
}

}  // namespace j5240
