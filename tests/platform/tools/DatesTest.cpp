/*
 * Checks the arithmetic on dates held as whole numbers in year, month, day order, such as
 * 20240229, and on accounting periods held as year and month, such as 202404. Tables of cases
 * cover validity, adding days and finding the period for a closing day. Adding days answers a bad
 * date with 0, whereas the period lookup throws. The last test replaces the process-wide clock and
 * has to put it back.
 */
#include "platform/tools/Dates.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/com/HResult.h"
#include "platform/win/Clock.h"

namespace {

TEST(Dates, ValidDatesAreRealCalendarDays) {
  struct Row {
    int32_t date;
    bool valid;
  };
  const Row rows[] = {
      {20240229, true},   // leap year
      {20230229, false},  // not a leap year
      {20000229, true},   // divisible by 400
      {19000229, false},  // divisible by 100
      {20240131, true},   {20240431, false}, {20241231, true},   {20241301, false},
      {20240100, false},  {20240001, false}, {0, false},         {1, false},
      {-20240101, false}, {99991231, true},  {100000101, false}, {10101, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.date);
    EXPECT_EQ(nuvtools::IsValidDate(row.date), row.valid);
  }
}

TEST(Dates, AddsDaysAcrossMonthYearAndLeapDays) {
  struct Row {
    int32_t date;
    int32_t days;
    int32_t expected;
  };
  // The steps follow the real calendar: 2024 has 366 days, so adding 366 to 20240101 gives
  // 20250101, while 365 days back from it is 20230101.
  const Row rows[] = {
      {20191001, -1, 20190930},
      {20240131, 1, 20240201},
      {20240228, 1, 20240229},
      {20230228, 1, 20230301},
      {20241231, 1, 20250101},
      {20250101, -1, 20241231},
      {20240301, -1, 20240229},
      {20240115, 0, 20240115},
      {20240101, 366, 20250101},
      {20240101, -365, 20230101},
      // Not a date, or leaving the calendar: 0.
      {20240230, 1, 0},
      {0, 5, 0},
      {99991231, 1, 0},
      {10101, -1, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.date) + " + " + std::to_string(row.days));
    EXPECT_EQ(nuvtools::AddDays(row.date, row.days), row.expected);
  }
}

TEST(Dates, PeriodOfADateFollowsTheClosingDay) {
  struct Row {
    int32_t closingDay;
    int32_t date;
    int32_t expected;
  };
  // A date up to and including the closing day belongs to its own month, and a later one to the
  // next. With closing day 20, April 20 gives 202404 and April 21 gives 202405.
  const Row rows[] = {
      {20, 20240420, 202404},
      {20, 20240421, 202405},
      {20, 20240401, 202404},
      {20, 20241221, 202501},  // into the next year
      {20, 20241220, 202412},
      {25, 20240131, 202402},
      // Month-end closing: 31, 0, larger or negative.
      {31, 20240131, 202401},
      {31, 20240229, 202402},
      {0, 20240430, 202404},
      {0, 20241231, 202412},
      {99, 20240415, 202404},
      {-5, 20240415, 202404},
      // A closing day past the end of a short month closes it at its end.
      {30, 20240229, 202402},
      {30, 20240331, 202404},
      {29, 20230228, 202302},
      {1, 20240101, 202401},
      {1, 20240102, 202402},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE("closing day " + std::to_string(row.closingDay) + ", " + std::to_string(row.date));
    EXPECT_EQ(nuvtools::PeriodOfDate(row.closingDay, row.date), row.expected);
  }
}

TEST(Dates, PeriodOfAnInvalidDateIsRefused) {
  // The last value has only seven digits, so its middle digits give month 40, which does not
  // exist.
  for (const int32_t date : {0, 20240230, 2024043}) {
    SCOPED_TRACE(date);
    try {
      nuvtools::PeriodOfDate(20, date);
      ADD_FAILURE() << "no exception";
    } catch (const com::ComError& e) {
      EXPECT_EQ(e.hr(), com::E_INVALIDARG);
    }
  }
}

TEST(Dates, TodayComesFromTheProcessClock) {
  // One second before midnight on a leap day, so the next step must cross both the day and the
  // month.
  auto clock = std::make_shared<win::FakeClock>(win::LocalTime{2024, 2, 29, 23, 59, 59, 0});
  win::SetClock(clock);
  EXPECT_EQ(nuvtools::Today(), 20240229);
  // Advances by 1000 milliseconds, which moves the clock to midnight on March 1.
  clock->Advance(1000);
  EXPECT_EQ(nuvtools::Today(), 20240301);
  // The clock is shared by the whole process, so the fake one must not stay set for later tests.
  win::SetClock(nullptr);
}

}  // namespace
