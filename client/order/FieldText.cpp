/*
 * Clamps a negative length to 0 before the cast to size_t, and blanks a result that is exactly
 * "0".
 */
#include "client/order/FieldText.h"

#include <algorithm>
#include <cstddef>

#include "client/slipkit/ToolsText.h"

namespace j5240 {

std::string FormatCodeText(std::string_view code, int length) {
  const std::string text =
      slipkit::ToolsText::ZeroFilledCode(code, static_cast<size_t>(std::max(length, 0)));
  return text == "0" ? std::string() : text;
}

}  // namespace j5240
