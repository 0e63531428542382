// Where the cursor may go in the detail grid: before the grid makes a cell current it asks the
// form, which sends a row without a product to its product code, passes over the columns the
// row does not take (by the input order's skip table and by what the row holds), keeps the
// quantity of a goods line from being left at 0 and answers a refused entry's return request
// first. The keys pressed in a cell say which way the clerk is moving.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "client/sales/InputOrder.h"
#include "client/slipkit/FormTypes.h"
#include "client/slipkit/SlipPieces.h"

namespace j6360 {

class SalesSlipStore;
class LineArithmetic;
class RowCells;

class CellMoves {
 public:
  struct Parts : slipkit::SlipPieces<SalesSlipStore> {
    nuvclient::CNuvTbl2& grid;
    RowCells& cells;
    LineArithmetic& arithmetic;
    InputOrder& order;
  };
  // What the skip table of `row` depends on (the form's layout, rights and the row's links).
  std::function<SkipRowContext(int32_t row)> rowContext;
  // Answers and clears the commit's request to forget the column the key handler read.
  std::function<bool()> takeForgetColumn;
  // The header item the input comes from committed and checked as it is left: false keeps the
  // input there.
  std::function<bool()> leaveHeader;
  // Sends the input back to the header's last item, once the grid has finished the move it was
  // refused (backwards out of the first line).
  std::function<void()> backToHeader;
  // Makes `key` of `row` current once the grid has finished the move it was refused (a cell
  // made current inside the grid's own move would have its editor reopened on the old one).
  std::function<void(const std::string& key, int32_t row)> moveLater;
  InputItemSettings settings;

  explicit CellMoves(const Parts& parts) : p_(parts) {}

  // The grid is about to make `key` of `row` current: false refuses (another cell was made
  // current instead, or the cursor stays).
  bool BeforeMove(const std::string& key, int32_t row);
  // A key pressed in a cell (`shiftState` 1 with Shift): false takes the key.
  bool KeyDown(int32_t key, int32_t shiftState);
  // Whether column `index` of the skip table is entered on `row` now.
  bool Enterable(int index, int32_t row);
  // After a command filled a row's cells itself: the input steps on from column `index` of
  // `row` as the input order says (the current and previous items set by the caller), over
  // every column the row passes over, and the cell of the item it lands on becomes current.
  void StepOn(int index, int32_t row);
  // The cell of item `code` of `row` becomes current; past the last column, the first column of
  // the next row (the grid scrolled when `row` is its last visible one).
  void MoveToGridItem(int32_t code, int32_t row);

  // The column and row of the current cell as the last key found them ("" from the header).
  std::string curColumn;
  int32_t curRow = -1;

 private:
  bool Redirect(const std::string& key, int32_t row);
  bool RowKindCell(int32_t row);
  bool ProductCodeSkipped(int32_t row);
  bool MoveTo(const std::string& key, int32_t row);
  void FillSkip(int32_t row);
  bool QuantityLeftAtZero(const std::string& target, int32_t row);

  Parts p_;
  bool backward_ = false;
};

}  // namespace j6360
