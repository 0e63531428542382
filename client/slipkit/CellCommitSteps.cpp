/*
 * Holds one pending cell at a time and acts on the screen through callbacks, skipping those left
 * unbound. Refuse and Mark name the cell; TakeReturn later hands the input back to it once.
 */
#include "client/slipkit/CellCommitSteps.h"

namespace slipkit {

void CellCommitSteps::Refuse(std::string_view cell, int32_t line, const com::Variant& old,
                             int32_t message) {
  if (message != 0 && c_.warn)
    c_.warn(message);
  if (c_.setCell)
    c_.setCell(cell, line, old);
  Mark(cell, line);
}

void CellCommitSteps::Mark(std::string_view cell, int32_t line) {
  pending = true;
  row = line;
  key = std::string(cell);
}

bool CellCommitSteps::TakeReturn(bool forget) {
  if (!pending)
    return false;
  // Copied first, because Clear empties key and the enterCell callback may Mark another cell.
  const std::string cell = key;
  const int32_t line = row;
  pending = false;
  if (forget)
    Clear();
  if (c_.enterCell)
    c_.enterCell(cell, line);
  return true;
}

void CellCommitSteps::Clear() {
  pending = false;
  row = 0;
  key.clear();
}

void CellCommitSteps::LineTaken(int32_t line) {
  if (c_.lineChanged)
    c_.lineChanged(line);
  ShowTotals();
}

void CellCommitSteps::ShowTotals() {
  if (c_.showTotals)
    c_.showTotals();
}

}  // namespace slipkit
