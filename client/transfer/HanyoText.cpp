#include "client/transfer/HanyoText.h"

#include <algorithm>

#include "platform/com/Text.h"

namespace transfer {

namespace {

constexpr size_t kHeadBytes = 130;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The text in the form Currency::FromText reads ("5." -> "5", ".5" -> "0.5"), or "" when the
// text is not a fixed-form number.
std::string CanonicalNumber(std::string_view text) {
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
  return !canonical.empty() && com::Currency::FromText(canonical, out) == com::S_OK;
}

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

}  // namespace

bool IsFixedFormNumber(std::string_view text) {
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

bool IsNumberText(std::string_view text) {
  int64_t value = 0;
  return text.empty() || ReadInt(text, INT32_MIN, INT32_MAX, value);
}

std::string GetItemText(std::string_view text, bool /*convert*/) { return std::string(text); }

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
    case kSettingUtf8:
      bom = found == kCharCodeUtf8;
      return found == kCharCodeUtf8 || found == kCharCodeAnsi ? kCharCodeUtf8 : kCharCodeNone;
    case kSettingUtf16:
      bom = found == kCharCodeUtf16Le;
      return found == kCharCodeUtf16Le || found == kCharCodeAnsi ? kCharCodeUtf16Le
                                                                 : kCharCodeNone;
    case kSettingShiftJis:
      bom = false;
      return found == kCharCodeAnsi ? kCharCodeAnsi : kCharCodeNone;
    default:
      bom = found != kCharCodeAnsi;
      return found;
  }
}

int32_t DecideCharCode(std::string_view content, int32_t setting, bool& bom) {
  const int32_t found = DetectCharCode(content, setting, bom);
  if (setting == kSettingUtf8 || setting == kSettingUtf16 || setting == kSettingShiftJis)
    return found;
  if (found == kCharCodeAnsi && HasHighBytes(content) && com::text::IsValidUtf8(content)) {
    bom = false;
    return kCharCodeUtf8;
  }
  return found;
}

}  // namespace transfer
