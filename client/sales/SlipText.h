// The slip as plain text lines: the header line and one line per detail line, each field
// followed by a tab and each line ended by CR LF. The copy command and the failure log write
// them.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "client/sales/SalesSlipRecords.h"
#include "client/slipkit/KeptCodes.h"
#include "platform/tools/TaxCodeRecord.h"

namespace j6360 {

// What the document keeps of a line's product besides the line itself.
using RowCodes = slipkit::KeptCodes;

// Appends the 71 fields of one detail line. The cost fields (unit cost, cost and gross profit)
// are left empty unless `showCosts`: a user without the right never sees them in a copy.
void AppendDetailLineText(std::u16string& text, const SalesSlipLine& line, const RowCodes& codes,
                          bool showCosts);
// Appends the header line: the program id and the 19 header fields. Nothing without a header.
void AppendHeaderText(std::u16string& text, const SalesSlipHeader* header);

// How a text line read back into a detail line turned out.
enum class LineTextResult {
  kTaken,    // the line holds what the text gave
  kInvalid,  // a value outside its limits, or too few or too many fields
  kTooLong,  // longer than a line or a field may be: refused whole, never cut
};

inline constexpr size_t kMaxLineTextLength = 512;
inline constexpr size_t kMaxFieldTextLength = 64;

// What reading a text line needs of the document.
struct LineTextContext {
  bool showCosts = false;  // the user sees cost prices: the text gives them
  std::span<const nuvtools::TaxCodeRecord> taxCodes;
  // The cost price of the product with the given code; asked only when !showCosts. Failures
  // (com::ComError) pass to the caller.
  std::function<Currency(std::u16string_view code)> costOf;
};

// Reads text line `k` (lines end at LF, counted from 0) of `text` into `line` and `codes`. A
// pasted line is a new line linked to nothing: its ids and links are 0. The line holds what was
// read whatever the result; the caller empties it when the result is not kTaken.
LineTextResult ReadDetailLineText(std::u16string_view text, int k, const LineTextContext& context,
                                  SalesSlipLine& line, RowCodes& codes);

}  // namespace j6360
