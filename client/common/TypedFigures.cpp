/*
 * Converts between typed text and figures for the dialogs.
 */
#include "client/common/TypedFigures.h"

#include <charconv>

namespace nuvclient {

com::Currency ParseTypedFigure(const std::string& text) {
  std::string digits;
  for (char c : text) {
    if (c != ',' && c != ' ')
      digits.push_back(c);
  }
  com::Currency value;
  return com::SUCCEEDED(com::Currency::FromText(digits, value)) ? value : com::Currency();
}

bool IsWholeFigure(com::Currency value) {
  // 85.5 is 855000 raw and leaves 5000, so it has a fraction; 85 leaves 0.
  return value.raw() % com::Currency::kScale == 0;
}

std::string RateText(com::Currency value) {
  return IsWholeFigure(value) ? value.ToText() + ".0" : value.ToText();
}

std::optional<int32_t> ParseTypedNumber(std::string_view text) {
  int32_t value = 0;
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, value);
  // from_chars stops at the first character it can't use, so "12a" is refused by the end test,
  // while empty text and values beyond 32 bits give an error.
  if (error != std::errc() || at != end)
    return std::nullopt;
  return value;
}

}  // namespace nuvclient
