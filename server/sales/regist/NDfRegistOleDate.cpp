/*
 * Takes one reading of the injectable clock and turns it into whole days plus a fraction of a day.
 */
#include "server/sales/regist/NDfRegistOleDate.h"

#include <chrono>

#include "platform/win/Clock.h"

namespace nuvndfregist::regist {

double NowOleDate() {
  using namespace std::chrono;
  const win::LocalTime t = win::Now();
  const sys_days day = year_month_day{year{t.year}, month{static_cast<unsigned>(t.month)},
                                      std::chrono::day{static_cast<unsigned>(t.day)}};
  const sys_days epoch = year{1899} / December / 30;
  const double seconds = ((t.hour * 60.0 + t.minute) * 60.0 + t.second) + t.millisecond / 1000.0;
  // Noon on 1900-01-01 gives 2 + 43200 / 86400 = 2.5.
  return static_cast<double>((day - epoch).count()) + seconds / 86400.0;
}

}  // namespace nuvndfregist::regist
