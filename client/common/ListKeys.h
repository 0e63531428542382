// The keys of a list grid (a grid of one row per record, whole rows selected) that the grid alone
// does not give: the arrows and page keys select the row they move to, Ctrl+End (the last row,
// every row still to come fetched first) and Ctrl+Home, Shift with the arrows and page keys
// (rows selected from where the selection began), Ctrl+A
// (every row) and Shift+F10 (the grid's menu). A list that marks rows one by one also takes
// Space (the current row into the marked rows or out of them) and Ctrl with Up and Down (the
// cursor moves, the marks stay); a list whose rows are its only way also takes Home and End to
// its first and last row; a list wider than its window walks its columns by Left, Right, Home
// and End. Ctrl+C copies where the screen copies. It gets the grid and what it asks of the
// screen, never the view.
#pragma once

#include <cstdint>
#include <functional>

#include "client/common/NuvTbl2.h"

namespace nuvclient {

class ListKeys {
 public:
  struct Context {
    CNuvTbl2& grid;
    // Fetches every row still to come and gives the grid its full count; false when the
    // fetch failed (the screen has said why).
    std::function<bool()> fetchAll;
    std::function<void()> selectAll;
    std::function<void()> contextMenu;
    // Space and Ctrl+Up/Down mark rows one by one; Home and End go to the first and last row.
    bool marksRows = false;
    // The cursor moved to the row without the selection changing (Ctrl+Up/Down): the screen
    // follows it. Called only when `marksRows`.
    std::function<void(int32_t)> cursorMoved;
    // The cursor walks the shown columns of its row: Left and Right to the next one (Shift with
    // them too), Home and End (and Ctrl with Left and Right) to the first and the last; the grid
    // scrolls to it.
    bool walksColumns = false;
    // Ctrl+C: the screen's copy command; none leaves the key to the grid.
    std::function<void()> copy;
  };

  explicit ListKeys(Context context) : c_(std::move(context)) {}

  // A key the grid is about to take: true when it was this class's (the grid leaves it).
  bool OnKeyDown(int32_t vk, int32_t shift);

 private:
  void MoveTo(int32_t row, bool extend);
  bool MoveCursor(int32_t row);
  bool WalkColumns(uint32_t key, int32_t shift, int32_t row);

  Context c_;
  int32_t anchor_ = -1;  // the row the Shift selection began at; -1 without one
};

}  // namespace nuvclient
