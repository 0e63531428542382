/*
 * Reads numbers out of item texts and decides which character code a file is written in. The
 * numeric readers share CanonicalNumber and FromText, so one rule for the form governs them, and
 * the StrTo functions answer a failure with 0 instead of an error. Code detection weighs a
 * byte-order mark against the setting, and only an open setting lets the UTF-8 test of the content
 * decide. For a stream, IsUtf8WithHighBytes makes that test, and its result fits the highUtf8
 * argument of DecideCharCode.
 */
#include "client/transfer/HanyoText.h"

#include <algorithm>
#include <istream>
#include <vector>

#include "platform/com/Text.h"

namespace transfer {

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The text in the form Currency::FromText reads ("5." -> "5", ".5" -> "0.5"), or "" when the
// text is not a fixed-form number.
std::string CanonicalNumber(std::string_view text) {
  // A text that passes holds at least one digit, so out[start] and out.back() below exist. "-.5"
  // becomes "-0.5" and "-7." becomes "-7".
  if (!IsFixedFormNumber(text))
    return {};
  std::string out(text);
  const bool negative = !out.empty() && out.front() == '-';
  const size_t start = negative ? 1 : 0;
  if (out[start] == '.')
    out.insert(start, "0");
  if (out.back() == '.')
    out.pop_back();
  return out;
}

bool FromText(std::string_view text, com::Currency& out) {
  const std::string canonical = CanonicalNumber(text);
  // A well-formed number can still be refused by Currency::FromText; it then counts as unreadable,
  // like a malformed one.
  return !canonical.empty() && com::Currency::FromText(canonical, out) == com::S_OK;
}

// Both bounds are inclusive and tested in 64 bits, before the callers narrow the value: 40000
// fails as a short and gives 0 instead of wrapping to -25536. On failure `out` is left untouched.
bool ReadInt(std::string_view text, int64_t low, int64_t high, int64_t& out) {
  com::Currency value;
  if (!FromText(text, value))
    return false;
  const int64_t whole = value.ToInt64();
  if (whole < low || whole > high)
    return false;
  out = whole;
  return true;
}

bool HasHighBytes(std::string_view bytes) {
  return std::any_of(bytes.begin(), bytes.end(),
                     [](char c) { return static_cast<unsigned char>(c) > 0x7F; });
}

// 0 means the byte cannot start a character: 0x80 to 0xBF only continue one, 0xC0 and 0xC1 would
// start overlong forms, and 0xF5 upwards lies beyond U+10FFFF. The bytes that follow are not
// looked at, so callers still validate the whole piece.
size_t Utf8SequenceSize(unsigned char lead) {
  if (lead < 0x80)
    return 1;
  if (lead >= 0xC2 && lead <= 0xDF)
    return 2;
  if (lead >= 0xE0 && lead <= 0xEF)
    return 3;
  if (lead >= 0xF0 && lead <= 0xF4)
    return 4;
  return 0;
}

}  // namespace

std::string ValidUtf8(std::string_view bytes) {
  if (com::text::IsValidUtf8(bytes))
    return std::string(bytes);
  std::string out;
  for (size_t pos = 0; pos < bytes.size();) {
    const size_t size = Utf8SequenceSize(static_cast<unsigned char>(bytes[pos]));
    const std::string_view piece = bytes.substr(pos, size);
    // substr stops at the end of the text, so the size comparison catches a sequence cut off
    // there.
    if (size != 0 && piece.size() == size && com::text::IsValidUtf8(piece)) {
      out += piece;
      pos += size;
    } else {
      // Only one byte is stepped over, so a good character after a bad lead survives: E3 41
      // becomes U+FFFD followed by "A".
      out += kReplacementCharacter;
      ++pos;
    }
  }
  return out;
}

int32_t FirstInvalidUtf8(std::string_view bytes) {
  if (com::text::IsValidUtf8(bytes))
    return 0;
  int32_t position = 1;
  // `pos` counts bytes and `position` characters: a three-byte character followed by 0xFF answers
  // 2.
  for (size_t pos = 0; pos < bytes.size(); ++position) {
    const size_t size = Utf8SequenceSize(static_cast<unsigned char>(bytes[pos]));
    const std::string_view piece = bytes.substr(pos, size);
    if (size == 0 || piece.size() != size || !com::text::IsValidUtf8(piece))
      return position;
    pos += size;
  }
  return 0;
}

bool IsFixedFormNumber(std::string_view text) {
  // Only one minus is taken off, so "--1" fails at the second; "-" and "." fail for want of a
  // digit.
  if (!text.empty() && text.front() == '-')
    text.remove_prefix(1);
  size_t digits = 0;
  size_t points = 0;
  for (const char c : text) {
    if (IsDigit(c)) {
      ++digits;
    } else if (c == '.') {
      ++points;
    } else {
      return false;
    }
  }
  return digits > 0 && points <= 1;
}

int16_t StrToShort(std::string_view text) {
  int64_t value = 0;
  return ReadInt(text, INT16_MIN, INT16_MAX, value) ? static_cast<int16_t>(value) : 0;
}

int32_t StrToLong(std::string_view text) {
  int64_t value = 0;
  return ReadInt(text, INT32_MIN, INT32_MAX, value) ? static_cast<int32_t>(value) : 0;
}

com::Currency StrToCurrency(std::string_view text) {
  com::Currency value;
  return FromText(text, value) ? value : com::Currency();
}

// Tells an unreadable text from a real zero, which StrToLong cannot do.
bool IsNumberText(std::string_view text) {
  int64_t value = 0;
  return text.empty() || ReadInt(text, INT32_MIN, INT32_MAX, value);
}

std::string GetItemText(std::string_view text, bool /*convert*/) {
  return std::string(text);
}

int32_t DetectCharCode(std::string_view head, int32_t setting, bool& bom) {
  head = head.substr(0, kHeadBytes);
  int32_t found = kCharCodeAnsi;
  if (head.starts_with("\xFF\xFE")) {
    found = kCharCodeUtf16Le;
  } else if (head.starts_with("\xFE\xFF")) {
    found = kCharCodeUtf16Be;
  } else if (head.starts_with("\xEF\xBB\xBF")) {
    found = kCharCodeUtf8;
  }
  bom = true;
  switch (setting) {
    // A file without a mark is taken at the setting's word; a mark of another code gives
    // kCharCodeNone.
    case kSettingUtf8:
      bom = found == kCharCodeUtf8;
      return found == kCharCodeUtf8 || found == kCharCodeAnsi ? kCharCodeUtf8 : kCharCodeNone;
    case kSettingUtf16:
      bom = found == kCharCodeUtf16Le;
      return found == kCharCodeUtf16Le || found == kCharCodeAnsi ? kCharCodeUtf16Le : kCharCodeNone;
    case kSettingShiftJis:
      bom = false;
      return found == kCharCodeAnsi ? kCharCodeAnsi : kCharCodeNone;
    default:
      bom = found != kCharCodeAnsi;
      return found;
  }
}

int32_t DecideCharCode(std::string_view content, int32_t setting, bool& bom) {
  return DecideCharCode(content, setting, bom,
                        HasHighBytes(content) && com::text::IsValidUtf8(content));
}

int32_t DecideCharCode(std::string_view head, int32_t setting, bool& bom, bool highUtf8) {
  const int32_t found = DetectCharCode(head, setting, bom);
  if (setting == kSettingUtf8 || setting == kSettingUtf16 || setting == kSettingShiftJis)
    return found;
  // Pure ASCII is valid UTF-8 too, but without high bytes it stays kCharCodeAnsi.
  if (found == kCharCodeAnsi && highUtf8) {
    bom = false;
    return kCharCodeUtf8;
  }
  return found;
}

bool IsUtf8WithHighBytes(std::istream& in) {
  constexpr size_t kChunk = 64 * 1024;
  std::string carry;
  bool high = false;
  std::vector<char> buffer(kChunk);
  // The last read usually comes up short and fails; gcount() keeps its bytes from being lost.
  while (in.read(buffer.data(), static_cast<std::streamsize>(buffer.size())) || in.gcount() > 0) {
    carry.append(buffer.data(), static_cast<size_t>(in.gcount()));
    high = high || HasHighBytes(carry);
    // Keep back a sequence the chunk cut: from the last lead byte when it needs more bytes.
    size_t cut = carry.size();
    // Three bytes back are enough, as a sequence has at most four. If the chunk ends in E3 81, the
    // lead is found at back = 2 and needs 3 bytes, so both wait in `carry` for the next chunk.
    for (size_t back = 1; back <= 3 && back <= carry.size(); ++back) {
      const auto c = static_cast<unsigned char>(carry[carry.size() - back]);
      if ((c & 0xC0) == 0xC0) {
        const size_t need = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
        if (need > back)
          cut = carry.size() - back;
        break;
      }
      if ((c & 0xC0) != 0x80)
        break;
    }
    if (!com::text::IsValidUtf8(std::string_view(carry).substr(0, cut)))
      return false;
    carry.erase(0, cut);
  }
  // Bytes still held back at the end of the stream are an incomplete character and make the answer
  // false.
  return high && com::text::IsValidUtf8(carry);
}

}  // namespace transfer
