#include "server/statement/making/StatementText.h"

#include <algorithm>

#include "platform/com/Text.h"
#include "platform/tools/TextNormalizer.h"

namespace nsst {

std::string RightAligned(std::string_view text, size_t width) {
  const size_t length = com::text::Utf16Length(text);
  std::string aligned;
  if (length < width)
    aligned.assign(width - length, ' ');
  aligned += text;
  return aligned;
}

int64_t WholePercent(com::Currency rate) {
  return rate.raw() / 100;
}

std::string Normalized(std::string_view text) {
  std::string normalized(text);
  nuvtools::NormalizeInPlace(normalized, nuvtools::kNormalizeTrim);
  return normalized;
}

namespace {

// The bytes of the UTF-8 character that starts with `lead`.
size_t CharacterBytes(unsigned char lead) {
  if (lead < 0xC0)
    return 1;
  if (lead < 0xE0)
    return 2;
  return lead < 0xF0 ? 3 : 4;
}

// The display width of one character: one for ASCII and half-width katakana (U+FF61 to U+FF9F,
// EF BD A1 to EF BE 9F in UTF-8), two for every other character, as the Japanese code page
// shows them.
size_t CharacterWidth(std::string_view character) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(character[i]); };
  if (character.size() == 1)
    return 1;
  if (character.size() == 3 && byte(0) == 0xEF &&
      ((byte(1) == 0xBD && byte(2) >= 0xA1) || (byte(1) == 0xBE && byte(2) <= 0x9F))) {
    return 1;
  }
  return 2;
}

}  // namespace

size_t DisplayWidth(std::string_view text) {
  size_t width = 0;
  for (size_t at = 0; at < text.size();) {
    const size_t bytes =
        std::min(CharacterBytes(static_cast<unsigned char>(text[at])), text.size() - at);
    width += CharacterWidth(text.substr(at, bytes));
    at += bytes;
  }
  return width;
}

std::string CutToWidth(std::string_view text, size_t width) {
  size_t used = 0;
  size_t at = 0;
  while (at < text.size()) {
    const size_t bytes =
        std::min(CharacterBytes(static_cast<unsigned char>(text[at])), text.size() - at);
    const size_t w = CharacterWidth(text.substr(at, bytes));
    if (used + w > width)
      break;
    used += w;
    at += bytes;
  }
  return std::string(text.substr(0, at));
}

std::string MarkedAmount(com::Currency amount) {
  const int64_t yen = amount.raw() / com::Currency::kScale;
  const std::string digits = std::to_string(yen < 0 ? -yen : yen);
  std::string grouped;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0)
      grouped += ',';
    grouped += digits[i];
  }
  return std::string("\\") + (yen < 0 ? "-" : "") + grouped;
}

}  // namespace nsst
