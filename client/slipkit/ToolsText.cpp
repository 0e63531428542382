/*
 * Formats, measures, cuts and parses the short texts of the slip screens. The functions keep no
 * state. Those that count columns or UTF-16 units convert from the narrow text first and treat a
 * surrogate pair as one character. FormatNumberText chains AmountDisplayText and FitToCell.
 */
#include "client/slipkit/ToolsText.h"

#include <algorithm>

#include "platform/com/Text.h"

namespace slipkit {
namespace {

bool AllDigits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Full-width: the CJK and kana blocks, Hangul, the full-width forms and the symbols between.
bool IsFullWidth(char32_t c) {
  return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) ||
         (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
         (c >= 0xFFE0 && c <= 0xFFE6) || c >= 0x20000;
}

}  // namespace

std::string ToolsText::AmountDisplayText(std::string_view amount) {
  const bool negative = !amount.empty() && amount.front() == '-';
  const std::string_view unsignedPart = negative ? amount.substr(1) : amount;
  const size_t point = unsignedPart.find('.');
  const std::string_view whole = unsignedPart.substr(0, point);
  const std::string_view fraction =
      point == std::string_view::npos ? std::string_view() : unsignedPart.substr(point);
  // A lone trailing point passes, so "1234." gives "1,234."; ".5" has an empty whole part and
  // comes back unchanged.
  if (!AllDigits(whole) || (fraction.size() > 1 && !AllDigits(fraction.substr(1))))
    return std::string(amount);
  std::string grouped;
  for (size_t i = 0; i < whole.size(); ++i) {
    // For "1234567" the digits left are a multiple of 3 at i = 1 and i = 4, which gives
    // "1,234,567".
    if (i > 0 && (whole.size() - i) % 3 == 0)
      grouped += ',';
    grouped += whole[i];
  }
  return (negative ? "-" : "") + grouped + std::string(fraction);
}

std::string ToolsText::ZeroFilledCode(std::string_view code, size_t width) {
  if (!AllDigits(code) || code.size() >= width)
    return std::string(code);
  return std::string(width - code.size(), '0') + std::string(code);
}

size_t ToolsText::DisplayWidth(std::string_view text) {
  const std::u16string wide = com::text::ToUtf16(text);
  size_t width = 0;
  for (size_t i = 0; i < wide.size(); ++i) {
    char32_t c = wide[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < wide.size()) {
      // The pair D842 DFB7 becomes 0x20BB7, which counts 2 columns. A high surrogate at the very
      // end has no partner and counts 1.
      c = 0x10000 + ((c - 0xD800) << 10) + (wide[i + 1] - 0xDC00);
      ++i;
    }
    width += IsFullWidth(c) ? 2 : 1;
  }
  return width;
}

std::string ToolsText::CutToDisplayWidth(std::string_view text, size_t columns) {
  const std::u16string wide = com::text::ToUtf16(text);
  size_t width = 0;
  size_t end = 0;
  while (end < wide.size()) {
    char32_t c = wide[end];
    size_t units = 1;
    if (c >= 0xD800 && c <= 0xDBFF && end + 1 < wide.size()) {
      c = 0x10000 + ((c - 0xD800) << 10) + (wide[end + 1] - 0xDC00);
      units = 2;
    }
    // The width is tested before the character is taken: two full-width characters cut to 3
    // columns leave one, since the second would reach 4.
    const size_t next = width + (IsFullWidth(c) ? 2 : 1);
    if (next > columns)
      break;
    width = next;
    end += units;
  }
  return com::text::FromUtf16(std::u16string_view(wide).substr(0, end));
}

size_t ToolsText::Cp932ByteLength(std::string_view text) {
  return com::text::Cp932Length(text);
}

std::string ToolsText::FitToCell(std::string_view text, size_t limit) {
  std::u16string wide = com::text::ToUtf16(text);
  if (wide.size() <= limit)
    return std::string(text);
  size_t n = limit;
  // A limit that falls between the halves of a surrogate pair drops the first half too, so the
  // result can be one unit shorter than the limit.
  if (n > 0 && wide[n - 1] >= 0xD800 && wide[n - 1] <= 0xDBFF)
    --n;
  wide.resize(n);
  return com::text::FromUtf16(wide);
}

std::string ToolsText::FormatNumberText(std::string_view number, size_t limit) {
  const std::string formatted = AmountDisplayText(number);
  const std::string_view digits = number.substr(number.starts_with('-') ? 1 : 0);
  // Texts such as "0", "-0" and "0.00" count as zero.
  if (!digits.empty() && digits.find_first_not_of("0.") == std::string_view::npos)
    return {};
  // The cut comes after the grouping, so commas use up the limit: "1234567" with limit 5 gives
  // "1,234".
  return FitToCell(formatted, limit);
}

bool ToolsText::IsBlankAmount(std::string_view typed) {
  return typed.find_first_not_of(", ") == std::string_view::npos;
}

bool ToolsText::ReadTypedAmount(std::string_view typed, com::Currency& amount) {
  std::string digits;
  // Separators are dropped wherever they stand, so "1, 234" is parsed as "1234".
  for (const char c : typed)
    if (c != ',' && c != ' ')
      digits += c;
  if (digits.empty()) {
    amount = com::Currency();
    return true;
  }
  com::Currency read;
  if (com::FAILED(com::Currency::FromText(digits, read)))
    return false;
  amount = read;
  return true;
}

}  // namespace slipkit
