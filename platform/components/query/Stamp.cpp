/*
 * Builds OLE dates by counting whole days in integers and adding the time of day as a fraction.
 */
#include "platform/components/query/Stamp.h"

#include "platform/win/Clock.h"

namespace components {
namespace {

// Days from 1970-01-01 of a proleptic Gregorian date (H. Hinnant's days_from_civil).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  // The year is counted from March, so that a leap day falls at its end; January and February
  // belong to the year before.
  y -= m <= 2 ? 1 : 0;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

// 1899-12-30, the OLE epoch, counted from 1970-01-01.
constexpr int64_t kOleEpochFromUnix = -25569;

}  // namespace

int32_t Stamp::Today() {
  return win::Now().Yyyymmdd();
}

double Stamp::NowOleDate() {
  // One clock reading serves all parts, so a stamp at midnight cannot mix two days.
  const win::LocalTime t = win::Now();
  return OleDate(t.year, t.month, t.day, t.hour, t.minute, t.second, t.millisecond);
}

double Stamp::OleDate(int year, int month, int day, int hour, int minute, int second,
                      int millisecond) {
  // The offset is negative, so subtracting it adds: 1970-01-01 gives 0 + 25569.
  const int64_t days =
      DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) -
      kOleEpochFromUnix;
  // Noon is 43200000 of 86400000 milliseconds, 0.5.
  const double dayFraction =
      (((hour * 60.0 + minute) * 60.0 + second) * 1000.0 + millisecond) / 86400000.0;
  return static_cast<double>(days) + dayFraction;
}

}  // namespace components
