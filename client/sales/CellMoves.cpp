#include "client/sales/CellMoves.h"

#include <algorithm>
#include <array>
#include <vector>

#include "client/common/NuvTbl2.h"
#include "client/sales/LineArithmetic.h"
#include "client/sales/RowCells.h"
#include "client/sales/SalesSlipStore.h"
#include "client/slipkit/GridLayouts.h"
#include "client/slipkit/ScreenMessages.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/Messages.h"

namespace j6360 {
namespace {

using com::Currency;

constexpr int kSkipColumnCount = static_cast<int>(kSkipColumns.size());

int IndexOfColumn(std::string_view key) {
  for (int i = 0; i < kSkipColumnCount; ++i)
    if (ColumnKey(kSkipColumns[static_cast<size_t>(i)]) == key)
      return i;
  return -1;
}

std::string KeyOfIndex(int index) {
  return std::string(ColumnKey(kSkipColumns[static_cast<size_t>(index)]));
}

// The skip table's columns in the order the loaded layout's Tab walks them on `row`: a column
// passed over hands the input on in the grid's own order, never back to one the grid stepped
// from (the wide layouts show the extra items and the project where the skip table does not).
std::vector<int> WalkOrder(const nuvclient::CNuvTbl2& grid, int32_t row) {
  static const std::array<std::string_view, kSkipColumnCount> keys = [] {
    std::array<std::string_view, kSkipColumnCount> k{};
    for (size_t i = 0; i < k.size(); ++i)
      k[i] = ColumnKey(kSkipColumns[i]);
    return k;
  }();
  std::vector<int> walk;
  for (const size_t i : slipkit::GridLayouts::TabOrder(grid, keys, row))
    walk.push_back(static_cast<int>(i));
  return walk;
}

}  // namespace

void CellMoves::FillSkip(int32_t row) {
  const SkipRowContext context = rowContext ? rowContext(row) : SkipRowContext{};
  p_.order.FillSkipTable(p_.slip.GetRowPtr(row)->NDfMkbn, context, settings);
}

bool CellMoves::Enterable(int index, int32_t row) {
  if (index < 0 || index >= kSkipColumnCount || p_.order.skip()[static_cast<size_t>(index)] == 2)
    return false;
  const int16_t kind = p_.slip.GetRowPtr(row)->NDfMkbn;
  const auto zero = [&](const char* key) { return p_.cells.Number(row, key) == Currency(); };
  const bool goods = kind == 0;
  const bool noPrice = p_.cells.Number(row, "KU") == Currency::Int(2);
  switch (index) {
    case 9:  // cases: only with pieces per case
      return !zero("IRISU");
    case 10:  // quantity: follows the cases when they are given, but on a set's component
      return !((goods || kind == 4) && !zero("HAKOSU") &&
               p_.slip.GetRowPtr(row)->NDfHanExphID == 0);
    case 13:  // cost unit price
      return !(goods && noPrice);
    case 15:  // amount: follows the unit price (the discount rate on a discount line)
      return !((goods && !zero("TANKA")) || (kind == 3 && !zero("SURYO")));
    case 16:  // cost: follows the cost unit price
      return !(goods && (!zero("TANKA") || !zero("GENTANKA") || noPrice));
    case 17:  // retail amount: follows the retail unit price
      return !(goods && !zero("BAITANKA"));
    case 18:
    case 19:  // profit and rate: only over a cost
      return !((goods || kind == 1) && zero("GENKA"));
    default:
      return true;
  }
}

// A goods line's quantity may not be left at 0 going on.
bool CellMoves::QuantityLeftAtZero(const std::string& target, int32_t row) {
  if (curColumn != "SURYO" || backward_ || curRow < 0 || (target == "SURYO" && row == curRow))
    return false;
  const SalesSlipLine& line = *p_.slip.GetRowPtr(curRow);
  return line.NDfMkbn == 0 && line.NDfNSmsmOldID != 0 &&
         p_.cells.Number(curRow, "SURYO") == Currency();
}

bool CellMoves::BeforeMove(const std::string& key, int32_t row) {
  if (p_.arithmetic.cellSteps.pending) {
    p_.arithmetic.cellSteps.pending = false;
    return MoveTo(p_.arithmetic.cellSteps.key, p_.arithmetic.cellSteps.row);
  }
  if (leaveHeader && !leaveHeader())
    return false;
  if (QuantityLeftAtZero(key, row)) {
    p_.messages.ShowMessage(1800, slipkit::kWarningBox);
    p_.order.curItem = 41;
    return MoveTo("SURYO", curRow);
  }
  p_.order.curItem = key == "SCODE" ? kItemProductCode : kItemFirstGrid;
  if (key == "MASTER")
    return RowKindCell(row);
  if (key != "SCODE" && key != "SHUKKA" && p_.cells.IsEmpty(row, "SCODE")) {
    p_.order.curItem = kItemProductCode;
    return MoveTo("SCODE", row);
  }
  FillSkip(row);
  const int index = IndexOfColumn(key);
  if (index >= 0)
    p_.order.curItem = kSkipColumns[static_cast<size_t>(index)];
  // The product code of a line with a product stays reachable unless the row refuses it.
  const bool productCell = key == "SCODE" && p_.slip.GetRowPtr(row)->NDfNSmsmOldID == 0;
  if (productCell || Enterable(index, row)) {
    curColumn = key;
    curRow = row;
    return true;
  }
  return key == "SCODE" ? ProductCodeSkipped(row) : Redirect(key, row);
}

// The row-kind cell left of a row's first column is never entered: coming from the header the
// row's first column takes the input, leaving the first column backwards the previous row's tax
// code, from anywhere else the first column of the row.
bool CellMoves::RowKindCell(int32_t row) {
  FillSkip(row);
  const bool takenOver = rowContext && rowContext(row).takenOver;
  const std::string first = takenOver ? "SHUKKA" : "SCODE";
  const std::string from = curColumn;
  const bool fromElsewhere = !from.empty() && (takenOver ? p_.order.prevItem != 30 : from != first);
  if (fromElsewhere || from.empty() || (from == first && row == 0)) {
    // (Before the first row there is no row to go back to: the first column keeps the input.)
    p_.order.curItem = takenOver ? 30 : kItemProductCode;
    MoveTo(first, row);
  } else if (from == first) {
    p_.order.prevItem = 61;
    p_.order.curItem = kItemLastColumn;
    if (p_.grid.get_TopRow() == row)
      p_.grid.put_TopRow(row - 1);
    MoveTo("ZEIKUBUN", row - 1);
  }
  curColumn = "MASTER";
  return false;
}

// The product code of a line with a product that the row's skip table passes over.
bool CellMoves::ProductCodeSkipped(int32_t row) {
  const SkipRowContext context = rowContext ? rowContext(row) : SkipRowContext{};
  const SalesSlipLine& line = *p_.slip.GetRowPtr(row);
  const bool linked = line.NDfNJucdID != 0 || line.NDfNSykdID != 0;
  // A line typed here, or one whose instruction leaves it free, keeps its code reachable unless
  // it came from a shipment line.
  const bool ownLine =
      line.NDfSiji == 0 || (!context.takenOver && (context.conditionClass != 0 || !linked));
  if (ownLine && line.NDfNSykdID == 0) {
    curColumn = "SCODE";
    curRow = row;
    return true;
  }
  bool anyEntered = false;
  for (int i = 0; i < kSkipColumnCount && !anyEntered; ++i)
    anyEntered = Enterable(i, row);
  if ((context.takenOver && !ownLine) || anyEntered)
    return Redirect("SCODE", row);
  p_.grid.SelectRange(-1, -1, row, row);
  return false;
}

// Refuses the grid's move and sends the cursor to `key` of `row` instead.
bool CellMoves::MoveTo(const std::string& key, int32_t row) {
  curColumn = key;
  curRow = row;
  if (moveLater)
    moveLater(key, row);
  else
    p_.grid.SetCurCell(0, key, row);
  return false;
}

// The next column the row takes in the clerk's direction, else the next (or previous) row.
bool CellMoves::Redirect(const std::string& key, int32_t row) {
  const int step = backward_ ? -1 : 1;
  std::vector<int> walk = WalkOrder(p_.grid, row);
  const auto place = [&walk](int index) {
    const auto found = std::find(walk.begin(), walk.end(), index);
    return found == walk.end() ? -1 : static_cast<int>(found - walk.begin());
  };
  int from = backward_ ? kSkipColumnCount : -1;
  if (row == curRow) {
    // The cell the grid stepped to may lie behind the one it left (a move the form turned
    // round): go on from the farther of the two in the clerk's direction.
    const int current = place(IndexOfColumn(curColumn)), target = place(IndexOfColumn(key));
    from =
        current < 0 ? target : (backward_ ? std::min(current, target) : std::max(current, target));
  }
  for (int r = row; r >= 0 && r < SalesSlipStore::kLines; r += step) {
    if (r != row) {
      if (!backward_ && p_.cells.IsEmpty(r, "SCODE")) {
        p_.order.curItem = kItemProductCode;
        return MoveTo("SCODE", r);
      }
      FillSkip(r);
      walk = WalkOrder(p_.grid, r);
      from = backward_ ? kSkipColumnCount : -1;
    }
    for (int at = from + step; at >= 0 && at < kSkipColumnCount; at += step) {
      const int i = walk[static_cast<size_t>(at)];
      const bool productCell = i == 1 && p_.slip.GetRowPtr(r)->NDfNSmsmOldID != 0;
      if (Enterable(i, r) || productCell) {
        p_.order.curItem = kSkipColumns[static_cast<size_t>(i)];
        return MoveTo(KeyOfIndex(i), r);
      }
    }
  }
  // Nothing before it on the first line: the input goes back to the header.
  if (backward_ && backToHeader) {
    p_.order.curItem = kItemFirstGrid;
    backToHeader();
  }
  return false;
}

void CellMoves::StepOn(int index, int32_t row) {
  FillSkip(row);
  p_.order.stepping = 1;
  // Each column passed over steps the items on by one, as each cell made current would ask
  // again, until a column of the row takes the input or the items run past the last column.
  // The project column is never the one stepped from here: no date closes it.
  for (int i = index; i >= 0 && p_.order.NextColumn(i, false) == 0;)
    i = p_.order.stepping == 1 ? IndexOfColumn(ColumnKey(p_.order.curItem)) : -1;
  MoveToGridItem(p_.order.curItem, row);
}

void CellMoves::MoveToGridItem(int32_t code, int32_t row) {
  if (code > kItemLastColumn) {
    const int32_t next = row + 1;
    if (next >= SalesSlipStore::kLines)
      return;
    // The next row starts at its shipment instruction when it carries one.
    const int32_t first =
        p_.slip.GetRowPtr(next)->NDfSiji != 0 ? kItemFirstColumn + 1 : kItemProductCode;
    if (p_.order.prevItem == first) {
      p_.order.prevItem = kItemLastColumn;
      p_.grid.SetCurCell(0, "ZEIKUBUN", row);
      return;
    }
    if (row == p_.grid.get_TopRow() + p_.grid.get_VisibleRows() - 1) {
      p_.grid.put_TopRow(p_.grid.get_TopRow() + 1);
      p_.grid.Redraw();
    }
    p_.grid.SetCurCell(0, std::string(ColumnKey(first)), next);
    return;
  }
  if (code >= kItemFirstColumn)
    p_.grid.SetCurCell(0, std::string(ColumnKey(code)), row);
}

bool CellMoves::KeyDown(int32_t key, int32_t shiftState) {
  int32_t row = -1;
  const std::string column = p_.grid.GetCurCell(&row, nullptr);
  if (row < 0)
    return true;
  curColumn = column;
  curRow = row;
  if (takeForgetColumn && takeForgetColumn())
    curColumn.clear();
  const bool shift = (shiftState & 1) != 0;
  backward_ = key == static_cast<int32_t>(ui::VK_LEFT) ||
              (shift && (key == static_cast<int32_t>(ui::VK_TAB) ||
                         key == static_cast<int32_t>(ui::VK_RETURN)));
  if (key == static_cast<int32_t>(ui::VK_UP) || key == static_cast<int32_t>(ui::VK_DOWN)) {
    p_.order.prevItem = kItemLastColumn;
    return true;
  }
  const int index = IndexOfColumn(column);
  if (index >= 0)
    p_.order.prevItem = kSkipColumns[static_cast<size_t>(index)];
  p_.order.stepping = 1;
  return true;
}

}  // namespace j6360
