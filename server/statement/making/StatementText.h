// The number texts of statement lines, each the text a fixed C format would make of it, built
// without a format string.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/com/Currency.h"

namespace nsst {

// `text` with blanks put in front up to `width` characters (UTF-16 units), never cut ("%3d",
// "%15s").
std::string RightAligned(std::string_view text, size_t width);

// The whole per cent of a rate, the remainder dropped toward zero: 0.08 is 8, 0.045 is 4.
int64_t WholePercent(com::Currency rate);

// The tools library's text measures: a text normalised (trimmed of blanks and control
// characters), the display width of a text (a full-width character counts two), and a text cut
// to a display width without splitting a character.
std::string Normalized(std::string_view text);
size_t DisplayWidth(std::string_view text);
std::string CutToWidth(std::string_view text, size_t width);

// An amount as whole yen (cut toward zero) in the summary's form: the currency mark "\" and the
// digits grouped by three with commas ("\1,234,567", "\-500").
std::string MarkedAmount(com::Currency amount);

}  // namespace nsst
