/*
 * Reads and writes detail cells by row and column key straight through area 0 of the grid, keeping
 * no copy.
 */
#include "client/sales/GridRowCells.h"

#include "client/common/NuvTbl2.h"
#include "client/common/ValueText.h"

namespace j6360 {

com::Currency GridRowCells::Number(int32_t row, std::string_view key) const {
  return nuvclient::ValueMoney(grid_.GetCellValue(0, key, row));
}

bool GridRowCells::IsEmpty(int32_t row, std::string_view key) const {
  const com::Variant value = grid_.GetCellValue(0, key, row);
  // An empty variant, a null and a zero-length string all count as empty; a cell holding the
  // amount 0 does not.
  if (value.IsEmpty() || value.IsNull())
    return true;
  return value.vt() == com::VT_BSTR && value.bstr().empty();
}

void GridRowCells::SetNumber(int32_t row, std::string_view key, com::Currency value) {
  grid_.SetCellValue(0, key, row, com::Variant(value));
}

void GridRowCells::SetEmpty(int32_t row, std::string_view key) {
  grid_.SetCellValue(0, key, row, com::Variant());
}

}  // namespace j6360
