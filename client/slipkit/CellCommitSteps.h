// The steps every commit of a detail cell shares, whatever its column: a refused value put back
// into its cell (after its message) with the input's return to that cell held until the grid has
// finished its own move, and once a value is taken the line counted again and the slip's totals
// shown. The screen binds the cell, the message box, the grid's focus, the line
// and the totals; its own checks decide what is refused.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/com/Variant.h"

namespace slipkit {

class CellCommitSteps {
 public:
  struct Context {
    std::function<void(std::string_view key, int32_t row, const com::Variant& value)> setCell;
    // A warning (exclamation) by message number.
    std::function<void(int32_t message)> warn;
    // The input into the cell: the grid focused, the cell current.
    std::function<void(std::string_view key, int32_t row)> enterCell;
    // A line changed: its used flag and the slip's count of lines kept (and whatever else of
    // the line the screen works again).
    std::function<void(int32_t row)> lineChanged;
    std::function<void()> showTotals;
  };

  CellCommitSteps() = default;
  explicit CellCommitSteps(Context context) : c_(std::move(context)) {}
  void Bind(Context context) { c_ = std::move(context); }

  // `old` back into (`key`, `row`), after warning `message` (0: none), and the cell the pending
  // return.
  void Refuse(std::string_view key, int32_t row, const com::Variant& old, int32_t message = 0);
  // The cell the pending return, its value left as it is.
  void Mark(std::string_view key, int32_t row);
  // The pending return taken: true when there was one; the input is then in the cell. The cell
  // stays named unless `forget` (a later refusal of the same line may name it again).
  bool TakeReturn(bool forget = false);
  void Clear();
  // A value taken into line `row`: the line counted again and the totals shown.
  void LineTaken(int32_t row);
  void ShowTotals();

  // The return pending and its cell.
  bool pending = false;
  int32_t row = 0;
  std::string key;

 private:
  Context c_;
};

}  // namespace slipkit
