// The date a new slip starts on when the form opens: the newest slip's sales date, today when
// there is none or the server cannot say, brought into the company's data period and past its
// slip closing date.
#include <gtest/gtest.h>

#include <optional>

#include "client/sales/DefaultSlipDate.h"

namespace {

TEST(DefaultSlipDate, TheNewestSlipsDateWithinTheDataPeriodAndPastTheClosing) {
  j6360::SlipDateBounds open;  // the data period starts after the closing date
  open.lowest = 20230401;
  open.first = 20240201;
  open.closing = 20240131;
  j6360::SlipDateBounds closed = open;  // closed up to the end of April
  closed.closing = 20240430;
  constexpr int32_t kToday = 20240612;
  const struct {
    const char* name;
    const j6360::SlipDateBounds& bounds;
    std::optional<int32_t> last;
    int32_t today;
    int32_t expected;
  } cases[] = {
      {"the newest slip's date", open, 20240520, kToday, 20240520},
      {"no slip yet: today", open, -1, kToday, kToday},
      {"a date before the data period: its first day", open, 20231201, kToday, 20240201},
      {"no slip, today before the lowest date", open, -1, 20230101, 20240201},
      {"the server not asked: today", open, std::nullopt, kToday, kToday},
      {"on the closing date: the day after", closed, 20240430, kToday, 20240501},
      {"before the closing date: the day after it", closed, 20240315, kToday, 20240501},
      {"after the closing date", closed, 20240502, kToday, 20240502},
      {"the server not asked, today closed", closed, std::nullopt, 20240410, 20240501},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(j6360::DefaultSlipDate(c.last, c.bounds, c.today), c.expected);
  }
  // A closing at a month's end in a leap year moves into the next month.
  closed.closing = 20240229;
  EXPECT_EQ(j6360::DefaultSlipDate(20240210, closed, kToday), 20240301);
}

}  // namespace
