/*
 * Converts between OLE date numbers and text. ParseOleDate reads the text left to right with one
 * running position, checks that the day exists, combines day and time into a double and lets
 * CheckOleDate judge the range before it writes the result. FormatOleDate goes the other way and
 * relies on the caller having made that range check. Both count days from the same epoch.
 */
#include "platform/com/OleDate.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "platform/com/DecimalText.h"

namespace com::detail {
namespace {

constexpr double kMinDate = -657434.0;  // 0100-01-01
constexpr double kEndDate = 2958466.0;  // 10000-01-01, excluded
constexpr int kSecondsPerDay = 86400;

std::chrono::sys_days OleEpoch() {
  using namespace std::chrono;
  return sys_days(year(1899) / December / 30);
}

// Reads `count` digits (or between `count` and `maxCount`) at `pos`.
bool ReadDigits(std::string_view text, size_t& pos, size_t count, size_t maxCount, int& out) {
  // The position moves past the digits read even when there are too few; the callers then give up
  // at once.
  out = 0;
  size_t read = 0;
  while (read < maxCount && pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
    out = out * 10 + (text[pos] - '0');
    ++pos;
    ++read;
  }
  return read >= count;
}

}  // namespace

HRESULT CheckOleDate(double date) {
  // Comparisons with NaN are false, so NaN ends in DISP_E_OVERFLOW.
  return date >= kMinDate && date < kEndDate ? S_OK : DISP_E_OVERFLOW;
}

std::string FormatOleDate(double date) {
  using namespace std::chrono;
  // Truncating toward zero separates day and time on both sides of the epoch: -2.75 gives day -2
  // and 0.75, which is 1899/12/28 18:00:00. Rounding down would give day -3.
  const double whole = std::trunc(date);
  auto day = static_cast<int64_t>(whole);
  auto seconds = static_cast<int64_t>(std::llround(std::fabs(date - whole) * kSecondsPerDay));
  if (seconds >= kSecondsPerDay) {
    // Rounds up to the next midnight, forward in time on either side of the epoch.
    seconds -= kSecondsPerDay;
    // For example, -1.999999 is day -1 with 86400 rounded seconds, and becomes day 0 at midnight.
    day += 1;
  }
  const year_month_day ymd(OleEpoch() + days(day));
  char buffer[32];
  int length = std::snprintf(buffer, sizeof buffer, "%04d/%02u/%02u", static_cast<int>(ymd.year()),
                             static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()));
  if (seconds != 0) {
    std::snprintf(buffer + length, sizeof buffer - static_cast<size_t>(length), " %02d:%02d:%02d",
                  static_cast<int>(seconds / 3600), static_cast<int>(seconds / 60 % 60),
                  static_cast<int>(seconds % 60));
  }
  return buffer;
}

HRESULT ParseOleDate(std::string_view text, double& out) {
  using namespace std::chrono;
  text = TrimBlanks(text);
  size_t pos = 0;
  int y = 0, m = 0, d = 0, hh = 0, mm = 0, ss = 0;
  if (!ReadDigits(text, pos, 4, 4, y) || pos == text.size())
    return DISP_E_TYPEMISMATCH;
  const char separator = text[pos++];
  if (separator != '/' && separator != '-')
    return DISP_E_TYPEMISMATCH;
  // The separator must be the same both times: "2024-01/05" is refused.
  if (!ReadDigits(text, pos, 1, 2, m) || pos == text.size() || text[pos++] != separator ||
      !ReadDigits(text, pos, 1, 2, d))
    return DISP_E_TYPEMISMATCH;
  if (pos < text.size()) {
    if (text[pos] != ' ')
      return DISP_E_TYPEMISMATCH;
    while (pos < text.size() && text[pos] == ' ')
      ++pos;
    if (!ReadDigits(text, pos, 1, 2, hh) || pos == text.size() || text[pos++] != ':' ||
        !ReadDigits(text, pos, 2, 2, mm))
      return DISP_E_TYPEMISMATCH;
    // Without seconds ss stays 0; otherwise a colon and two digits must follow.
    if (pos < text.size() && (text[pos++] != ':' || !ReadDigits(text, pos, 2, 2, ss)))
      return DISP_E_TYPEMISMATCH;
    if (pos != text.size() || hh > 23 || mm > 59 || ss > 59)
      return DISP_E_TYPEMISMATCH;
  }
  const year_month_day ymd(year(y), month(static_cast<unsigned>(m)), day(static_cast<unsigned>(d)));
  if (!ymd.ok())
    return DISP_E_TYPEMISMATCH;
  const auto dayNumber = static_cast<double>((sys_days(ymd) - OleEpoch()).count());
  const double time = (hh * 3600 + mm * 60 + ss) / static_cast<double>(kSecondsPerDay);
  // The time is subtracted before the epoch to match FormatOleDate: 1899-12-28 18:00 is day -2 and
  // 0.75, hence -2.75.
  const double date = dayNumber < 0 ? dayNumber - time : dayNumber + time;
  if (const HRESULT hr = CheckOleDate(date); FAILED(hr))
    return hr;
  out = date;
  return S_OK;
}

}  // namespace com::detail
