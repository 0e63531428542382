// The detail list grid's own keys, which the grid alone does not give: Ctrl+End (the last row,
// every batch still to come fetched first) and Ctrl+Home, Shift with the arrows and page keys
// (rows selected from where the selection began), Ctrl+A (every row) and Shift+F10 (the
// grid's menu). It gets the grid and what it asks of the screen, never the view.
#pragma once

#include <cstdint>
#include <functional>

#include "client/common/NuvTbl2.h"

namespace j6390 {

class ListKeys {
 public:
  struct Context {
    nuvclient::CNuvTbl2& grid;
    // Fetches every row still to come and gives the grid its full count; false when the
    // fetch failed (the screen has said why).
    std::function<bool()> fetchAll;
    std::function<void()> selectAll;
    std::function<void()> contextMenu;
  };

  explicit ListKeys(Context context) : c_(std::move(context)) {}

  // A key the grid is about to take: true when it was this class's (the grid leaves it).
  bool OnKeyDown(int32_t vk, int32_t shift);

 private:
  void MoveTo(int32_t row, bool extend);

  Context c_;
  int32_t anchor_ = -1;  // the row the Shift selection began at; -1 without one
};

}  // namespace j6390
