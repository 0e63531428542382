// Figures as the price dialogs read and show them: typed text with its grouping commas and blanks
// dropped, and rates that always show a decimal; and the whole numbers the slip screens' number
// fields take.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/com/Currency.h"

namespace nuvclient {

// The typed text as a figure; text that is no number counts as 0.
com::Currency ParseTypedFigure(const std::string& text);
// Whether the figure has no fraction.
bool IsWholeFigure(com::Currency value);
// A rate as the dialogs show it: no trailing zero decimals, a whole rate with ".0".
std::string RateText(com::Currency value);

// A typed whole number, read in the fixed decimal form whatever the clerk's locale; nothing when
// the text is not all of one.
std::optional<int32_t> ParseTypedNumber(std::string_view text);

}  // namespace nuvclient
