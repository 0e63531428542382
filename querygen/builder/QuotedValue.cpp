/*
 * Turns outside text into literal text; both routes finish with the same quote doubling.
 */
#include "querygen/builder/QuotedValue.h"

#include "platform/com/HResult.h"
#include "platform/com/Text.h"
#include "platform/tools/TextNormalizer.h"

namespace qgen {

std::string DoubleQuotes(std::string_view value) {
  std::string out;
  out.reserve(value.size() + 2);
  for (const char c : value) {
    // Works byte by byte: in UTF-8 no byte of a multi-byte character equals the quote, so O'Neil
    // becomes O''Neil and other characters stay whole.
    if (c == '\'')
      out += '\'';
    out += c;
  }
  return out;
}

std::string PrepareQuotedValue(std::string& text, int16_t mode) {
  nuvtools::NormalizeInPlace(text, nuvtools::kNormalizeTrim);
  if (text.empty())
    return {};
  std::string value = text;
  nuvtools::ConvertText(value, mode);
  return DoubleQuotes(value);
}

std::string QuoteLiteral(std::string_view text) {
  // Without a NUL, find gives npos and substr keeps the whole text.
  const std::string_view value = text.substr(0, text.find('\0'));
  if (!com::text::IsValidUtf8(value)) {
    throw com::ComError(com::E_INVALIDARG, "a text to quote is not valid UTF-8");
  }
  return "'" + DoubleQuotes(value) + "'";
}

}  // namespace qgen
