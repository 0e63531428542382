// The tax cells of a detail grid row (ZEIKUBUN, ZEI and the two fillers beside them) take the
// row's marble colour from the user's profile, or the profile's highlight when the line's tax
// code is one the clerk must see at a glance (a reduced rate).
#pragma once

#include <cstdint>

namespace nuvclient {
class CNuvTbl2;
}

namespace slipkit {

// The profile colour number the tax cells of `row` take: 36 when highlighted, else 7 for even
// rows, 8 for odd.
int32_t TaxCellColourNumber(int32_t row, bool highlighted);
// Writes that colour (as its RGB value: the grid reads a text only as one of its colour
// keywords) into the even-row (10) or odd-row (13) background attribute of the row's
// four tax cells.
void ColourTaxCells(nuvclient::CNuvTbl2& grid, int32_t row, bool highlighted);

// A slip's tax method (its header's tax kind) as the partner block names it: 0 "免税",
// 1 "請求書一括", 2 "納品書毎", 3 "明細単位"; "" for a method without a name.
const char* TaxMethodText(int32_t method);

}  // namespace slipkit
