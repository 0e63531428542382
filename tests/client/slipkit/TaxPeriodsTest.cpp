// The tax periods as the screens search them: slots from 1, a slot a reduced rate left empty,
// a date on a period's end date outside it.
#include <gtest/gtest.h>

#include <array>

#include "client/slipkit/TaxPeriods.h"

namespace {

using com::Currency;

// Slot 0 is the table's first row, which no search consults; slot 2 holds the 8 % period with
// its reduced rate, so slot 3 stays empty.
std::array<slipkit::TaxPeriod, 20> Periods() {
  std::array<slipkit::TaxPeriod, 20> periods{};
  periods[0] = {0, Currency::Text("0.99"), u"", 19000101, 29991231};
  periods[1] = {1, Currency::Text("0.05"), u"5%", 19970401, 20140401};
  periods[2] = {2, Currency::Text("0.08"), u"8%", 20140401, 20191001, 0, 1, Currency::Text("0.08")};
  periods[4] = {3, Currency::Text("0.10"), u"10%", 20191001, 29991231, 0,
                1, Currency::Text("0.08")};
  return periods;
}

TEST(TaxPeriods, ADateSelectsTheFirstPeriodHoldingIt) {
  const auto periods = Periods();
  struct Row {
    int32_t date;
    int expected;
  } rows[] = {{19970401, 0}, {20140331, 0}, {20140401, 1}, {20191001, 3}, {19000101, 7}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.date);
    int current = 7;
    slipkit::SelectTaxPeriod(periods, row.date, current);
    EXPECT_EQ(current, row.expected);
  }
}

TEST(TaxPeriods, TheRateOfADateAndItsReducedRate) {
  const auto periods = Periods();
  EXPECT_EQ(slipkit::TaxRateOfDate(periods, 20200101, true, false), Currency::Text("0.10"));
  EXPECT_EQ(slipkit::TaxRateOfDate(periods, 20200101, true, true), Currency::Text("0.08"));
  EXPECT_EQ(slipkit::TaxRateOfDate(periods, 20100101, true, true), Currency::Text("0.05"));
  EXPECT_EQ(slipkit::TaxRateOfDate(periods, 20200101, false, false), Currency());
  EXPECT_EQ(slipkit::TaxRateOfDate(periods, 19000101, true, false), Currency());
}

TEST(TaxPeriods, TwoDatesOfOnePeriodOrOfNoneAreOnePeriod) {
  const auto periods = Periods();
  EXPECT_TRUE(slipkit::IsSameTaxPeriod(periods, 20140401, 20190930));
  EXPECT_FALSE(slipkit::IsSameTaxPeriod(periods, 20190930, 20191001));
  EXPECT_TRUE(slipkit::IsSameTaxPeriod(periods, 19000101, 19500101));
}

TEST(TaxPeriods, ADatesPeriodIsTheFirstSlotHoldingIt) {
  auto periods = Periods();
  // A period overlapping the 10 % one: the earlier slot holds the date first.
  periods[5] = {4, Currency::Text("0.12"), u"12%", 20200101, 29991231};
  EXPECT_EQ(slipkit::TaxPeriodOfDate(periods, 20140401), 2);
  EXPECT_EQ(slipkit::TaxPeriodOfDate(periods, 20210101), 4);
  EXPECT_EQ(slipkit::TaxPeriodOfDate(periods, 19000101), 0);
}

}  // namespace
