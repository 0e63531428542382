// The times the components write: today's date as yyyymmdd and the current time as an OLE date
// (days since 1899-12-30, the time of day as the fraction), both from the system clock
// (platform/win/Clock.h), so tests with a fake clock get fixed stamps.
#pragma once

#include <cstdint>

namespace components {

class Stamp {
 public:
  // The length of a day in an OLE date.
  static constexpr double kSecondsPerDay = 86400.0;

  static int32_t Today();
  static double NowOleDate();
  // The OLE date of a calendar date and time of day.
  static double OleDate(int year, int month, int day, int hour, int minute, int second,
                        int millisecond);
};

}  // namespace components
