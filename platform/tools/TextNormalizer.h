// The tools library's text normaliser: the in-place normalising of a condition or code text and
// the conversions that prepare a text for a quoted literal or a LIKE pattern of a query.
//
// Modes are flags and may be combined:
//   NormalizeInPlace   1  trim: white space (blank, tab, line ends, U+3000) removed at both ends
//   and
//                         control characters (U+0000..U+001F, U+007F) removed everywhere
//                      2  half-width: full-width letters, digits, symbols and blank
//                      (U+FF01..U+FF5E,
//                         U+3000) become their ASCII forms; applied before the trim
//   ConvertText     8192  quoted value: control characters removed
//                   4096  LIKE pattern: as 8192, and the wildcard characters of LIKE taken
//                   literally
//                         ("%" -> "[%]", "_" -> "[_]", "[" -> "[[]")
// NormalizeInPlace never makes a text longer (in UTF-16 units). Neither operation doubles single
// quotes: putting a value between quotes is the caller's business, done after the conversion.
// Both throw com::ComError(E_INVALIDARG) for a text that is not valid UTF-8, so a malformed text
// never reaches a statement half-converted.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace nuvtools {

constexpr int kNormalizeTrim = 1;
constexpr int kNormalizeHalfWidth = 2;
constexpr int16_t kConvertLikePattern = 4096;
constexpr int16_t kConvertQuotedValue = 8192;

// Normalises the text in place by the mode flags 1 and 2; other bits are ignored.
void NormalizeInPlace(std::string& text, int mode);

// Converts the text in place by the mode flags 4096 and 8192; other bits are ignored.
void ConvertText(std::string& text, int16_t mode);

// The code with zeros put in front until it is `width` UTF-16 units long; a code already that long
// or longer comes back unchanged (never cut).
std::string PadWithZeros(std::string_view code, int width);

}  // namespace nuvtools
