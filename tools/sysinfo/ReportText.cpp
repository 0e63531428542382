/*
 * Converts text between UTF-8 and the report's CP932, cuts it to byte limits and fills in message
 * patterns. Conversion goes character by character where a failure is possible, so that one bad
 * character costs one "?" and not the text around it. The two cutting functions differ in their
 * input: one measures CP932 bytes directly, the other walks UTF-8 and predicts the width each
 * character will have once converted.
 */
#include "tools/sysinfo/ReportText.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

#include "platform/com/Text.h"

namespace sysdoc {
namespace {

// The length of the UTF-8 sequence starting with `lead`, 0 for a byte that cannot start one.
size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80)
    return 1;
  if ((lead & 0xE0) == 0xC0)
    return 2;
  if ((lead & 0xF0) == 0xE0)
    return 3;
  if ((lead & 0xF8) == 0xF0)
    return 4;
  return 0;
}

// The sequence at `at`, or 0 when the bytes there are not a whole well-formed sequence.
size_t ValidSequenceAt(std::string_view utf8, size_t at) {
  const size_t length = SequenceLength(static_cast<unsigned char>(utf8[at]));
  // The size is checked first because substr would silently shorten a sequence cut off by the end
  // of the text.
  if (length == 0 || at + length > utf8.size())
    return 0;
  if (!com::text::IsValidUtf8(utf8.substr(at, length)))
    return 0;
  return length;
}

bool IsCp932LeadByte(unsigned char c) {
  // The gap between the two ranges, 0xA0 to 0xDF, holds the half-width katakana, which are single
  // bytes.
  return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

}  // namespace

std::string Printf(const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list copy;
  // The measuring pass uses up the argument list it is given, so it gets a copy and `args` stays
  // fresh for the second pass.
  va_copy(copy, args);
  const int needed = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  std::string out;
  if (needed > 0) {
    std::vector<char> buffer(static_cast<size_t>(needed) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), format, args);
    out.assign(buffer.data(), static_cast<size_t>(needed));
  }
  va_end(args);
  return out;
}

// For example "%d of %d, 5%%" with the single argument "3" gives "3 of , 5%". A '%' at the very
// end, or before anything but the known placeholders, is copied as it stands.
std::string Substitute(std::string_view pattern, std::initializer_list<std::string_view> args) {
  std::string out;
  auto next = args.begin();
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] != '%' || i + 1 >= pattern.size()) {
      out += pattern[i];
      continue;
    }
    std::string_view rest = pattern.substr(i + 1);
    size_t skip = 0;
    if (rest.starts_with("%")) {
      out += '%';
      skip = 1;
    } else if (rest.starts_with("d") || rest.starts_with("s")) {
      skip = 1;
    } else if (rest.starts_with("ld")) {
      skip = 2;
    } else {
      out += '%';
      continue;
    }
    if (!rest.starts_with("%") && next != args.end())
      out += *next++;
    i += skip;
  }
  return out;
}

std::string ToReportBytes(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  size_t i = 0;
  while (i < utf8.size()) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    if (c < 0x80) {
      out += static_cast<char>(c);
      ++i;
      continue;
    }
    const size_t length = ValidSequenceAt(utf8, i);
    // Only one byte is skipped, so reading picks up again at the next character that starts
    // properly.
    if (length == 0) {
      out += '?';
      ++i;
      continue;
    }
    try {
      out += com::text::ToCp932(utf8.substr(i, length));
    } catch (const com::text::TextError&) {
      out += '?';
    }
    i += length;
  }
  return out;
}

std::string FromReportBytes(std::string_view cp932) {
  // The whole text is tried at once; the loop below runs only when that fails and finds which
  // characters to replace.
  try {
    return com::text::FromCp932(cp932);
  } catch (const com::text::TextError&) {
  }
  std::string out;
  for (size_t i = 0; i < cp932.size(); ++i) {
    const auto c = static_cast<unsigned char>(cp932[i]);
    // A lead byte at the very end has no partner and is tried alone. A pair that fails becomes one
    // "?" for both bytes.
    const size_t width = IsCp932LeadByte(c) && i + 1 < cp932.size() ? 2 : 1;
    try {
      out += com::text::FromCp932(cp932.substr(i, width));
    } catch (const com::text::TextError&) {
      out += '?';
    }
    i += width - 1;
  }
  return out;
}

std::string_view CutCp932(std::string_view cp932, size_t maxBytes) {
  if (cp932.size() <= maxBytes)
    return cp932;
  // Walks from the start because a trail byte can look like a lead byte, so a boundary cannot be
  // told from the cut position alone. With one ASCII letter, two double-byte characters and a
  // limit of 4, `end` goes 1, 3 and stops, as 5 would be too many.
  size_t end = 0;
  while (end < maxBytes) {
    const size_t width = IsCp932LeadByte(static_cast<unsigned char>(cp932[end])) ? 2 : 1;
    if (end + width > maxBytes)
      break;
    end += width;
  }
  return cp932.substr(0, end);
}

std::string_view FitCp932(std::string_view utf8, size_t maxBytes) {
  size_t used = 0;
  size_t i = 0;
  while (i < utf8.size()) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    size_t length = SequenceLength(c);
    // A byte that starts no sequence, or one whose sequence runs past the end, counts as one byte,
    // the width of its "?". This also keeps the reads of the second and third byte inside the
    // text.
    if (length == 0 || i + length > utf8.size())
      length = 1;
    size_t width = 1;
    if (length == 3) {
      // Half-width katakana (U+FF61 to U+FF9F) is one byte in CP932.
      const auto c1 = static_cast<unsigned char>(utf8[i + 1]);
      const auto c2 = static_cast<unsigned char>(utf8[i + 2]);
      const bool halfKana = c == 0xEF && ((c1 == 0xBD && c2 >= 0xA1) || c1 == 0xBE);
      width = halfKana ? 1 : 2;
    } else if (length > 1) {
      width = 2;
    }
    if (used + width > maxBytes)
      break;
    used += width;
    i += length;
  }
  return utf8.substr(0, i);
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size())
    return false;
  for (size_t i = 0; i < a.size(); ++i) {
    // Only A to Z are folded, independent of the locale; the bytes of other letters must match
    // exactly.
    auto lower = [](char ch) { return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch + 32) : ch; };
    if (lower(a[i]) != lower(b[i]))
      return false;
  }
  return true;
}

}  // namespace sysdoc
