// The text services the slip screens take from the tools library. Where one library entry
// served two purposes, each purpose has its own function here, and each caller names the one it
// means:
//   amount display and code zero-filling (one converter entry),
//   display width and CP932 byte length (one measuring entry),
//   fitting a text to a cell and formatting a number (one fitting entry).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/com/Currency.h"

namespace slipkit {

class ToolsText {
 public:
  // An amount as the screen shows it: the whole part grouped by thousands ("-1234567.5" gives
  // "-1,234,567.5"). A text that is no plain number comes back as it is.
  static std::string AmountDisplayText(std::string_view amount);
  // An amount the clerk typed, or left as the screen showed it (grouped by thousands, with
  // spaces): the separators are passed over and a text without digits is 0. False when it is no
  // amount the currency can hold; `amount` is then untouched.
  static bool ReadTypedAmount(std::string_view typed, com::Currency& amount);
  // Whether the typed text holds nothing but separators (it reads as 0).
  static bool IsBlankAmount(std::string_view typed);
  // A code filled with leading zeros to `width` characters ("12", 4 gives "0012"); a code that
  // is not all digits, or already as long, comes back as it is.
  static std::string ZeroFilledCode(std::string_view code, size_t width);

  // The columns a text takes on the screen: 2 for a full-width character, 1 for any other.
  static size_t DisplayWidth(std::string_view text);
  // The text cut to at most `columns` display columns, never inside a character.
  static std::string CutToDisplayWidth(std::string_view text, size_t columns);
  // The bytes the text takes in CP932 (a full-width character counts 2). Throws
  // com::text::TextError for a character CP932 cannot hold.
  static size_t Cp932ByteLength(std::string_view text);

  // The text cut to a cell that holds `limit` characters (UTF-16 units), never inside a
  // character.
  static std::string FitToCell(std::string_view text, size_t limit);
  // A number text grouped by thousands and cut to `limit` characters; a value of 0 gives "".
  static std::string FormatNumberText(std::string_view number, size_t limit);
};

}  // namespace slipkit
