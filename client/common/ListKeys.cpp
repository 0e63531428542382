/*
 * Turns key presses on a list grid into cursor moves, row selections and calls back to the screen.
 * OnKeyDown tests the keys in a fixed order, the first match wins, and true tells the grid to
 * leave the key alone. The row to go to is passed to MoveTo, which selects, or to MoveCursor,
 * which does not. The anchor of a Shift selection lives on between calls: moving to another row
 * without Shift, or Space, drops it.
 */
#include "client/common/ListKeys.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/ui/Messages.h"

namespace nuvclient {
namespace {

// Bits of the shift argument. Apart from Alt they are compared as a whole value, so Ctrl with
// Shift (3) does not count as Ctrl (2).
constexpr int32_t kShift = 1;
constexpr int32_t kCtrl = 2;
constexpr int32_t kAlt = 4;

}  // namespace

bool ListKeys::OnKeyDown(int32_t vk, int32_t shift) {
  const uint32_t key = static_cast<uint32_t>(vk);
  const int32_t rows = c_.grid.get_RowCount();
  int32_t row = -1, area = -1;
  c_.grid.GetCurCell(&row, &area);
  if ((shift & kAlt) != 0 || rows <= 0)
    return false;
  const bool toEnd = key == ui::VK_END || key == ui::VK_HOME;
  // This comes before WalkColumns, so where rows are marked Home and End go to the first and last
  // row even if columns are walked too.
  if (toEnd && (shift == kCtrl || (shift == 0 && c_.marksRows))) {
    if (key == ui::VK_END && !c_.fetchAll())
      return true;
    // The count is read again because fetchAll may have added rows since `rows` was taken.
    MoveTo(key == ui::VK_END ? c_.grid.get_RowCount() - 1 : 0, false);
    return true;
  }
  if (shift == kCtrl && key == 'A') {
    c_.selectAll();
    return true;
  }
  if (shift == kCtrl && key == 'C' && c_.copy) {
    c_.copy();
    return true;
  }
  if (c_.walksColumns && WalkColumns(key, shift, row))
    return true;
  if (shift == kShift && key == ui::VK_F1 + 9) {
    c_.contextMenu();
    return true;
  }
  if (c_.marksRows && key == ui::VK_SPACE && (shift == 0 || shift == kCtrl) && row >= 0) {
    c_.grid.ToggleRowSelection(row);
    anchor_ = -1;
    return true;
  }
  const bool vertical =
      key == ui::VK_UP || key == ui::VK_DOWN || key == ui::VK_PRIOR || key == ui::VK_NEXT;
  if (!vertical || row < 0)
    return false;
  if (c_.marksRows && shift == kCtrl && (key == ui::VK_UP || key == ui::VK_DOWN))
    return MoveCursor(std::clamp(row + (key == ui::VK_UP ? -1 : 1), 0, rows - 1));
  if (shift != kShift && shift != 0)
    return false;
  // A page is one row less than the window shows, so one row stays in view: 10 visible rows give
  // 9. It is at least 1, or the key would not move in a tiny window.
  const int32_t page = std::max(1, c_.grid.get_VisibleRows() - 1);
  const int32_t step = key == ui::VK_UP      ? -1
                       : key == ui::VK_DOWN  ? 1
                       : key == ui::VK_PRIOR ? -page
                                             : page;
  // A plain move selects its own row: the row under the cursor is the one the commands take.
  if (shift == 0) {
    MoveTo(std::clamp(row + step, 0, rows - 1), false);
    return true;
  }
  if (anchor_ < 0)
    anchor_ = row;
  // The clamp stops at the ends: from row 3 of 5 a page of 9 gives 12, cut to 4.
  MoveTo(std::clamp(row + step, 0, rows - 1), true);
  return true;
}

void ListKeys::MoveTo(int32_t row, bool extend) {
  int32_t current = -1, area = -1;
  const std::string key = c_.grid.GetCurCell(&current, &area);
  if (key.empty() || row < 0)
    return;
  c_.grid.SetCurCell(0, key, row);
  if (!extend)
    anchor_ = -1;
  // With the anchor at 5 and the cursor on 2, rows 2 to 5 are selected. Extending needs an anchor
  // already set.
  const int32_t from = extend ? std::min(anchor_, row) : row;
  const int32_t to = extend ? std::max(anchor_, row) : row;
  c_.grid.SelectRange(-1, -1, from, to);
}

bool ListKeys::WalkColumns(uint32_t key, int32_t shift, int32_t row) {
  const bool sideways = key == ui::VK_LEFT || key == ui::VK_RIGHT;
  const bool ends = key == ui::VK_HOME || key == ui::VK_END;
  const bool walk =
      (sideways && (shift == 0 || shift == kShift || shift == kCtrl)) || (ends && shift == 0);
  if (row < 0 || !walk)
    return false;
  const std::vector<std::string> columns = c_.grid.GetShownColumnCells(0);
  if (columns.empty())
    return false;
  int32_t current = -1, area = -1;
  const std::string at = c_.grid.GetCurCell(&current, &area);
  // A cell that shares its column with the column's first cell (a total's) stands where it
  // begins.
  auto here = std::find(columns.begin(), columns.end(), at);
  int32_t left = 0, top = 0, right = 0, bottom = 0;
  // The current cell may not be among the listed ones, so the listed cell with the same left edge
  // stands in for it. Without a match the walk starts from index 0.
  if (here == columns.end() && c_.grid.GetCellRect(0, at, row, &left, &top, &right, &bottom)) {
    const int32_t atLeft = left;
    here = std::find_if(columns.begin(), columns.end(), [&](const std::string& column) {
      return c_.grid.GetCellRect(0, column, row, &left, &top, &right, &bottom) && left == atLeft;
    });
  }
  size_t index = here == columns.end() ? 0 : static_cast<size_t>(here - columns.begin());
  const bool toEnd = key == ui::VK_END || (key == ui::VK_RIGHT && shift == kCtrl);
  const bool toStart = key == ui::VK_HOME || (key == ui::VK_LEFT && shift == kCtrl);
  if (toEnd)
    index = columns.size() - 1;
  else if (toStart)
    index = 0;
  else if (key == ui::VK_RIGHT)
    index = std::min(index + 1, columns.size() - 1);
  else if (index > 0)
    --index;
  if (columns[index] != at)
    c_.grid.SetCurCell(0, columns[index], row);
  return true;
}

// Moves the cursor and leaves the selection as it is. At the first or last row nothing changes,
// yet the key still counts as taken.
bool ListKeys::MoveCursor(int32_t row) {
  int32_t current = -1, area = -1;
  const std::string key = c_.grid.GetCurCell(&current, &area);
  if (key.empty() || row == current)
    return true;
  c_.grid.SetCurCell(0, key, row);
  anchor_ = -1;
  if (c_.cursorMoved)
    c_.cursorMoved(row);
  return true;
}

}  // namespace nuvclient
