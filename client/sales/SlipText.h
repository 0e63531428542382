// The slip as plain text lines: the header line and one line per detail line, each field
// followed by a tab and each line ended by CR LF. The copy command and the failure log write
// them.
#pragma once

#include <cstdint>
#include <string>

#include "client/sales/SalesSlipRecords.h"

namespace j6360 {

// What the document keeps of a line's product besides the line itself.
struct RowCodes {
  int16_t taxKind = 0;
  int16_t komi2 = 0;
  int16_t reducedTaxHan = 0;
  int16_t reducedTaxShi = 0;
};

// Appends the 71 fields of one detail line. The cost fields (unit cost, cost and gross profit)
// are left empty unless `showCosts`: a user without the right never sees them in a copy.
void AppendDetailLineText(std::u16string& text, const SalesSlipLine& line, const RowCodes& codes,
                          bool showCosts);
// Appends the header line: the program id and the 19 header fields. Nothing without a header.
void AppendHeaderText(std::u16string& text, const SalesSlipHeader* header);

}  // namespace j6360
