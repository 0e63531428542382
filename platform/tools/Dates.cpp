/*
 * Does calendar arithmetic on dates packed as yyyymmdd integers. ToDate unpacks and checks a
 * number, the work is done on the chrono type or its parts, and 0 stands for no date in the
 * results of AddDays.
 */
#include "platform/tools/Dates.h"

#include <chrono>
#include <optional>
#include <string>

#include "platform/com/HResult.h"
#include "platform/win/Clock.h"

namespace nuvtools {
namespace {

using std::chrono::day;
using std::chrono::month;
using std::chrono::year;
using std::chrono::year_month_day;

constexpr int kFirstYear = 1;
constexpr int kLastYear = 9999;

std::optional<year_month_day> ToDate(int32_t yyyymmdd) {
  if (yyyymmdd <= 0)
    return std::nullopt;
  const int y = yyyymmdd / 10000;
  const int m = yyyymmdd / 100 % 100;
  const int d = yyyymmdd % 100;
  // Checked before the chrono year is built, since that type holds only a limited range of years.
  if (y < kFirstYear || y > kLastYear)
    return std::nullopt;
  const year_month_day date{year{y}, month{static_cast<unsigned>(m)},
                            day{static_cast<unsigned>(d)}};
  // Refuses days the month lacks: 20230229 is no date, 20240229 is one.
  if (!date.ok())
    return std::nullopt;
  return date;
}

int32_t FromDate(const year_month_day& date) {
  return static_cast<int32_t>(static_cast<int>(date.year()) * 10000 +
                              static_cast<int>(static_cast<unsigned>(date.month())) * 100 +
                              static_cast<int>(static_cast<unsigned>(date.day())));
}

}  // namespace

int32_t Today() {
  return win::Now().Yyyymmdd();
}

bool IsValidDate(int32_t yyyymmdd) {
  return ToDate(yyyymmdd).has_value();
}

int32_t AddDays(int32_t yyyymmdd, int32_t days) {
  const std::optional<year_month_day> date = ToDate(yyyymmdd);
  if (!date)
    return 0;
  // Counting in days carries over months and leap years: 20240228 plus 1 is 20240229. Negative
  // counts go back.
  const year_month_day result{std::chrono::sys_days{*date} + std::chrono::days{days}};
  const int y = static_cast<int>(result.year());
  if (y < kFirstYear || y > kLastYear)
    return 0;
  return FromDate(result);
}

// Answers the period as yyyymm. With closing day 20, 20240120 belongs to 202401, 20240121 to
// 202402 and 20241221 to 202501. An invalid date throws here, where AddDays answers 0.
int32_t PeriodOfDate(int32_t closingDay, int32_t yyyymmdd) {
  const std::optional<year_month_day> date = ToDate(yyyymmdd);
  if (!date) {
    throw com::ComError(com::E_INVALIDARG,
                        "No closing period for the invalid date " + std::to_string(yyyymmdd));
  }
  const int y = static_cast<int>(date->year());
  const int m = static_cast<int>(static_cast<unsigned>(date->month()));
  const int d = static_cast<int>(static_cast<unsigned>(date->day()));
  const bool closesAtMonthEnd = closingDay <= 0 || closingDay >= 31;
  if (closesAtMonthEnd || d <= closingDay)
    return y * 100 + m;
  return m == 12 ? (y + 1) * 100 + 1 : y * 100 + m + 1;
}

}  // namespace nuvtools
