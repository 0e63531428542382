#include "client/order/GridEntryEvents.h"

#include <utility>

#include "client/common/NuvTbl2.h"
#include "client/common/ValueText.h"
#include "client/order/GridTables.h"
#include "client/order/OrderSlip.h"
#include "client/order/ViewState.h"
#include "client/slipkit/CellCommitSteps.h"
#include "client/slipkit/ScreenMessages.h"
#include "platform/ui/Messages.h"

namespace j5240 {

bool GridEntryEvents::IsEmpty(const char* key, int32_t row) const {
  return nuvclient::ValueText(c_.grid.GetCellValue(0, key, row)).empty();
}

bool GridEntryEvents::IsZero(const char* key, int32_t row) const {
  return nuvclient::ValueMoney(c_.grid.GetCellValue(0, key, row)) == com::Currency();
}

bool GridEntryEvents::Redirect(const std::string& key, int32_t row) {
  c_.moveLater(key, row);
  return false;
}

bool GridEntryEvents::CellEnterable(const std::string& key, int32_t row) const {
  const OrderSlipLine& line = c_.slip.working().lines[static_cast<size_t>(row)];
  const int16_t kind = line.NJucdMkbn;
  if (key == "HAKOSU")
    return !IsZero("IRISU", row);
  if (key == "SURYO")
    return !((kind == 0 || kind == 4) && !IsZero("HAKOSU", row) && line.NJucdHanExphID == 0);
  // Worked from the unit price (or the percentage): not typed over.
  if (key == "URIAGE")
    return !((kind == 0 && !IsZero("TANKA", row)) || (kind == 3 && !IsZero("SURYO", row)));
  if (key == "GENKA")
    return !(kind == 0 && (!IsZero("TANKA", row) || !IsZero("GENTANKA", row)));
  if (key == "BAIKA")
    return !(kind == 0 && !IsZero("BAITANKA", row));
  if (key == "ARARI" || key == "RIEKIRITSU")
    return !((kind == 0 || kind == 1) && IsZero("GENKA", row));
  return true;
}

bool GridEntryEvents::OnDetailCellEnter(const std::string& key, int32_t row) {
  ViewState& s = c_.state;
  const bool byKey = movedByKey_;
  movedByKey_ = false;
  // A refused cell takes the input back first: its request is already posted.
  if (s.cellSteps->pending)
    return false;
  if (row < 0 || row >= GridTables::kRows)
    return true;
  if (const int32_t from = std::exchange(quantityRow_, -1);
      from >= 0 && !(key == "SURYO" && row == from)) {
    const OrderSlipLine& left = c_.slip.working().lines[static_cast<size_t>(from)];
    if (left.NJucdMkbn == 0 && left.NJucdNSmsmOldID != 0 && left.NJucdSuryo == com::Currency()) {
      c_.messages.ShowMessage(kZeroQuantity, slipkit::kWarningBox);
      s.inputItem = GridTables::ItemOfColumn("SURYO");
      return Redirect("SURYO", from);
    }
  }
  s.inputItem = key == "SCODE" ? kItemFirstCell : kItemGrid;
  if (key == "MASTER") {
    const std::string from = currentKey_;
    currentKey_ = "MASTER";
    if (from == "SCODE") {
      // The first line has no line before it: the caret stays on its product code.
      if (row == 0) {
        s.inputItem = kItemFirstCell;
        return Redirect("SCODE", 0);
      }
      c_.scrollToRow(row - 1);
      const int32_t last = s.orderReceived ? 59 : 58;
      s.inputItem = last;
      return Redirect(std::string(GridTables::ColumnOfItem(last)), row - 1);
    }
    s.inputItem = kItemFirstCell;
    return Redirect("SCODE", row);
  }
  if (key != "SCODE" && IsEmpty("SCODE", row)) {
    s.inputItem = kItemFirstCell;
    return Redirect("SCODE", row);
  }
  const OrderSlipLine& line = c_.slip.working().lines[static_cast<size_t>(row)];
  if (line.NJucdMkbn == 3 && key == "SURYO" && IsZero("SURYO", row))
    c_.grid.SetCellValue(0, "TANI", row, com::Variant(std::string()));
  if (const int32_t item = GridTables::ItemOfColumn(key); item != 0)
    s.inputItem = item;
  // A click on a cell the line does not take goes to the line's product code; a key step goes
  // on as the grid walks.
  if (!byKey && !CellEnterable(key, row)) {
    s.inputItem = kItemFirstCell;
    return Redirect("SCODE", row);
  }
  currentKey_ = key;
  return true;
}

bool GridEntryEvents::OnDetailKey(int32_t keyCode, int32_t shift) {
  ViewState& s = c_.state;
  int32_t row = -1;
  const std::string key = c_.grid.GetCurCell(&row, nullptr);
  currentKey_ = key;
  if (row < 0)
    return true;
  if (s.cellTyped) {
    currentKey_.clear();
    s.cellTyped = false;
  }
  const bool shifted = (shift & 1) != 0;
  const bool enterOrTab =
      keyCode == static_cast<int32_t>(ui::VK_RETURN) || keyCode == static_cast<int32_t>(ui::VK_TAB);
  if (shifted && row == 0 && enterOrTab && key == "SCODE") {
    s.inputItem = kItemGrid;
    c_.backToHeader();
    return false;
  }
  // The key reaches the grid before a typed quantity is taken: the quantity is checked when the
  // caret is about to leave its cell.
  quantityRow_ = -1;
  if (!shifted && key == "SURYO" && (enterOrTab || keyCode == static_cast<int32_t>(ui::VK_RIGHT)))
    quantityRow_ = row;
  movedByKey_ = true;
  return true;
}

}  // namespace j5240
