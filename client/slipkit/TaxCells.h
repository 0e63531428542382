// The tax cells of a detail grid row (ZEIKUBUN, ZEI and the two fillers beside them) take the
// row's marble colour from the user's profile, or the profile's highlight when the line's tax
// code is one the clerk must see at a glance (a reduced rate).
#pragma once

#include <cstdint>
#include <string>

namespace nuvclient {
class CNuvTbl2;
}

namespace slipkit {

// The profile colour the tax cells of `row` take, as the grid's colour attribute reads it
// (lower-case hexadecimal without prefix): 36 when highlighted, else 7 for even rows, 8 for odd.
std::string TaxCellColour(int32_t row, bool highlighted);
// Writes that colour into the even-row (10) or odd-row (13) background attribute of the row's
// four tax cells.
void ColourTaxCells(nuvclient::CNuvTbl2& grid, int32_t row, bool highlighted);

}  // namespace slipkit
