/*
 * Checks that a text is valid UTF-8, then cleans, trims, escapes or zero-pads it. The public
 * functions make that check first, so a bad text throws while the caller's string is still
 * untouched. The later steps search bytes only for ASCII or the whole U+3000 sequence, so no other
 * character is cut.
 */
#include "platform/tools/TextNormalizer.h"

#include <algorithm>

#include "platform/com/HResult.h"
#include "platform/com/Text.h"

namespace nuvtools {
namespace {

constexpr std::string_view kIdeographicSpace = "\xE3\x80\x80";  // U+3000 in UTF-8

void RequireUtf8(std::string_view text) {
  if (!com::text::IsValidUtf8(text)) {
    throw com::ComError(com::E_INVALIDARG, "condition text is not valid UTF-8");
  }
}

// Control characters are single bytes in UTF-8 and never part of a longer sequence, so they can
// be removed byte by byte.
bool IsControl(char c) {
  // Where char is signed, bytes from 0x80 up are negative and would count as below 0x20, erasing
  // Japanese text.
  const auto b = static_cast<unsigned char>(c);
  return b < 0x20 || b == 0x7F;
}

void RemoveControls(std::string& text) {
  std::erase_if(text, IsControl);
}

void TrimBlanks(std::string& text) {
  size_t begin = 0;
  size_t end = text.size();
  for (;;) {
    const std::string_view rest(text.data() + begin, end - begin);
    if (rest.starts_with(' ')) {
      begin += 1;
    } else if (rest.starts_with(kIdeographicSpace)) {
      begin += kIdeographicSpace.size();
    } else if (rest.ends_with(' ')) {
      end -= 1;
    } else if (rest.ends_with(kIdeographicSpace)) {
      end -= kIdeographicSpace.size();
    } else {
      break;
    }
  }
  text = text.substr(begin, end - begin);
}

void EscapeLikeWildcards(std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    // Each source character is seen once, so the added brackets are not escaped again: "5%"
    // becomes "5[%]".
    if (c == '%' || c == '_' || c == '[') {
      out += '[';
      out += c;
      out += ']';
    } else {
      out += c;
    }
  }
  text = std::move(out);
}

}  // namespace

void NormalizeInPlace(std::string& text, int mode) {
  RequireUtf8(text);
  if (mode & kNormalizeHalfWidth) {
    text = com::text::AlnumToHalfWidth(text);
  }
  if (mode & kNormalizeTrim) {
    // Controls go first because TrimBlanks stops at a tab: " \tA" becomes " A", then "A".
    RemoveControls(text);
    TrimBlanks(text);
  }
}

void ConvertText(std::string& text, int16_t mode) {
  RequireUtf8(text);
  if (mode & (kConvertQuotedValue | kConvertLikePattern)) {
    RemoveControls(text);
  }
  if (mode & kConvertLikePattern) {
    EscapeLikeWildcards(text);
  }
}

std::string PadWithZeros(std::string_view code, int width) {
  RequireUtf8(code);
  const size_t length = com::text::Utf16Length(code);
  const size_t target = width > 0 ? static_cast<size_t>(width) : 0;
  // Comparing before subtracting keeps the unsigned difference from wrapping: "42" at width 5 gets
  // three zeros, a negative width none.
  std::string padded(target > length ? target - length : 0, '0');
  padded += code;
  return padded;
}

}  // namespace nuvtools
