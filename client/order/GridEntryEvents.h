// Where the caret may go in the detail grid, and the keys that leave a cell: a row without a
// product takes the input only in its product code; the line-kind column left of the product code
// is never entered (backwards it leads to the previous line's last column); the cells a line does
// not take on a click send the caret to the row's product code; Shift+Enter or Shift+Tab on the
// first line's product code goes back to the header; a product line's quantity is not left at 0.
#pragma once

#include "client/slipkit/FormTypes.h"
#include "client/slipkit/SlipPieces.h"

#include <cstdint>
#include <functional>
#include <string>

namespace j5240 {

class OrderSlip;
struct ViewState;

class GridEntryEvents {
 public:
  static constexpr int32_t kZeroQuantity = 1800;

  struct Context : slipkit::SlipPieces<OrderSlip> {
    ViewState& state;
    nuvclient::CNuvTbl2& grid;
    // The caret to (`key`, `row`) once the grid's own move is done.
    std::function<void(const std::string& key, int32_t row)> moveLater;
    // The input back to the header's last tab stop.
    std::function<void()> backToHeader;
    // Scrolls the grid up a line when `row` is its top row.
    std::function<void(int32_t row)> scrollToRow;
  };

  explicit GridEntryEvents(Context context) : c_(std::move(context)) {}

  // The grid's move onto (`key`, `row`): false refuses it (the caret is sent elsewhere).
  bool OnDetailCellEnter(const std::string& key, int32_t row);
  // A key in the grid (`shift` 1 with Shift held): false drops the key.
  bool OnDetailKey(int32_t keyCode, int32_t shift);

  // Whether the line takes (`key`, `row`) now, by what it holds.
  bool CellEnterable(const std::string& key, int32_t row) const;

 private:
  bool Redirect(const std::string& key, int32_t row);
  bool IsZero(const char* key, int32_t row) const;
  bool IsEmpty(const char* key, int32_t row) const;

  Context c_;
  // The column the caret was in before the move ("" when it came from typing or the header).
  std::string currentKey_;
  bool movedByKey_ = false;
  // The row whose quantity a forward key is leaving; -1 for none.
  int32_t quantityRow_ = -1;
};

}  // namespace j5240
