// Which characters an input field takes: the character classes of the edit field's input kinds
// and of the grid's cell modes, and the number texts both read. UTF-16 units; a surrogate half
// counts as a full-width character of no class.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/com/Currency.h"

namespace ui::input {

bool IsDigit(char16_t c);
bool IsUpper(char16_t c);
bool IsLower(char16_t c);
// Printable ASCII that is no letter, digit or blank.
bool IsAsciiSymbol(char16_t c);
bool IsHalfKana(char16_t c);
// One column wide: printable ASCII or half-width katakana.
bool IsHalfWidth(char16_t c);
// Hiragana, katakana (either width) and the long vowel mark: what a reading is written in.
bool IsKana(char16_t c);

// Turns the full-width forms of printable ASCII (U+FF01 to U+FF5E, and the ideographic space
// and minus sign U+3000, U+2212) into ASCII in place; true when anything changed.
bool NarrowFullWidthAscii(std::u16string& text);

// Whether an edit field of input kind `kind` (EditControl.h) takes `c`.
bool EditKindAccepts(int32_t kind, char16_t c);

// A number as it is being typed: an optional leading "-", digits, and (when decimals > 0) one
// point with at most `decimals` digits after it; thousands separators are not typed. With
// `integerDigits` > 0 at most that many digits before the point. An empty text and a lone "-"
// are partial numbers and pass.
bool IsPartialNumber(std::u16string_view text, int32_t decimals, int32_t integerDigits);

// A finished number (separators "," allowed) as currency; nullopt when it is none.
std::optional<com::Currency> ParseNumber(std::string_view text);
// An arithmetic text ("12*3+4", "(1.5+2)/3", unary minus) evaluated in currency arithmetic;
// nullopt for a text that is no sum or divides by zero.
std::optional<com::Currency> EvaluateSum(std::string_view text);

// `value` with `decimals` decimals and, when `separators`, "," between thousands; with
// `trimZeros` trailing zero decimals are left out.
std::string FormatNumber(com::Currency value, int32_t decimals, bool separators, bool trimZeros);

}  // namespace ui::input
