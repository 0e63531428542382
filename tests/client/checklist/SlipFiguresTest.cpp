// The checklist's figures of the shown slip: profit rates, line totals, sticky notes on other
// lines and the question before an approval change.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "client/checklist/SlipFigures.h"
#include "platform/com/ErrorInfo.h"

namespace {

using com::Currency;

// Amounts and slips built in memory are fed to the checklist's figure functions, and the returned
// amounts, flags and numbers are compared. Cy() turns decimal text into Currency, so expected
// values are exact fixed-point amounts and a text that doesn't parse is reported by itself. The
// rate and total tests work on amounts and line flags. The two tests on closing and billing set
// dates on a slip header and vary the screen and the limit.
Currency Cy(const char* text) {
  Currency value;
  EXPECT_EQ(Currency::FromText(text, value), com::S_OK) << text;
  return value;
}

TEST(SlipFiguresTest, TheRateIsAPercentageToOneDecimalHeldWithinAThousand) {
  // A zero on either side gives 0, so there is no division by zero. 20/1 would be 2000 percent and
  // becomes 999.9, yet 10/1 is exactly 1000 and stays, so the bound replaces only what lies beyond
  // 1000. The last two quotients, 9 followed by 18 zeros, don't fit a Currency, so the bound has
  // to hold before the result is narrowed to one.
  const struct {
    const char* numerator;
    const char* denominator;
    const char* rate;
  } cases[] = {
      {"0", "5", "0"},
      {"5", "0", "0"},
      {"1", "3", "33.3"},
      {"2", "3", "66.7"},
      {"-2", "3", "-66.7"},
      {"5", "11", "45.5"},  // 45.45: the half goes away from zero
      {"-5", "11", "-45.5"},
      {"20", "1", "999.9"},
      {"-20", "1", "-999.9"},
      {"10", "1", "1000"},
      {"-10", "1", "-1000"},
      {"900000000000000", "0.0001", "999.9"},
      {"-900000000000000", "0.0001", "-999.9"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.numerator) + "/" + c.denominator);
    EXPECT_EQ(j6361::CalcRate(Cy(c.numerator), Cy(c.denominator)), Cy(c.rate));
  }
}

TEST(SlipFiguresTest, TotalsCountTheShownLinesAndRefuseAnOverflow) {
  auto slip = std::make_unique<j6361::ChecklistSlip>();
  slip->lines[0].NDfGenka = Cy("100");
  slip->lines[0].NDfArari = Cy("20");
  slip->lines[3].NDfGenka = Cy("50.5");
  slip->lines[3].NDfArari = Cy("-5");
  slip->lines[4].NDfGenka = Cy("999");  // not shown
  slip->lineFlags[0] = slip->lineFlags[3] = 1;
  EXPECT_EQ(j6361::SumGenka(*slip), Cy("150.5"));
  EXPECT_EQ(j6361::SumArari(*slip), Cy("15"));
  // The raw maximum is the largest amount a Currency can hold, so adding the 150.5 of the other
  // lines can't be represented. The sum must throw here and not wrap round to a negative total.
  slip->lines[4].NDfGenka = Currency::FromRaw(INT64_MAX);
  slip->lineFlags[4] = 1;
  EXPECT_THROW(j6361::SumGenka(*slip), com::ComError);

  slip->lines[0].NDfFusenFlag = 1;
  EXPECT_FALSE(j6361::HasFusenOnOtherLine(*slip, 0));
  EXPECT_TRUE(j6361::HasFusenOnOtherLine(*slip, 1));
}

TEST(SlipFiguresTest, TheQuestionFollowsTheClosedPeriodAndTheBilling) {
  using j6361::Screen;
  // The slip counts as closed because 20240515 isn't after the limit 20240531, and as billed
  // because NDfhNSstTo reaches NDfhYmd2. Each of the two copies undoes one half: 20240615 lies
  // past the limit, and 20240430 ends before NDfhYmd2.
  j6361::ChecklistSlipHeader closedAndBilled;
  closedAndBilled.NDfhYmd1 = 20240515;
  closedAndBilled.NDfhYmd2 = 20240531;
  closedAndBilled.NDfhNSstTo = 20240531;
  j6361::ChecklistSlipHeader billedOnly = closedAndBilled;
  billedOnly.NDfhYmd1 = 20240615;
  j6361::ChecklistSlipHeader closedOnly = closedAndBilled;
  closedOnly.NDfhNSstTo = 20240430;
  const struct {
    const char* name;
    Screen screen;
    int32_t limit;
    // The cases refer to the headers above without copying them, so those headers have to stay
    // alive until the loop is done.
    const j6361::ChecklistSlipHeader& header;
    int32_t message;
  } cases[] = {
      {"sales, both", Screen::kSales, 20240531, closedAndBilled, 5927},
      {"sales, closed", Screen::kSales, 20240531, closedOnly, 5924},
      {"sales, billed", Screen::kSales, 20240531, billedOnly, 5925},
      {"purchase, both", Screen::kPurchase, 20240531, closedAndBilled, 5928},
      {"purchase, billed", Screen::kPurchase, 20240531, billedOnly, 5926},
      {"shipment, both", Screen::kShipment, 20240531, closedAndBilled, 5924},
      {"shipment, billed only", Screen::kShipment, 20240531, billedOnly, 0},
      {"no limit (-1)", Screen::kSales, -1, closedOnly, 0},
      {"no limit (0)", Screen::kSales, 0, closedOnly, 0},
      {"another program", Screen::kOther, 20240531, closedAndBilled, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(j6361::ClosedPeriodQuestion(c.screen, c.limit, c.header), c.message);
  }
}

}  // namespace

// The bulk run's pre-check of the closing date and the statements, screen by screen: a slip on
// the closing date is closed, a statement up to the billing date bills it, a cash slip is never
// billed, and no closing date closes nothing.
TEST(SlipFiguresTest, ThePreCheckStatesFollowTheClosingDateAndTheStatements) {
  using j6361::Screen;
  // The slip date is 20240513, so a limit of 20240513 closes it and 20240512 doesn't. A statement
  // to 20240530 falls one day short of NDfhYmd2 and bills nothing. Limits of 0 and -1 both close
  // nothing, which leaves the billing states 4 and 5.
  const struct {
    const char* name;
    Screen screen;
    int32_t limit;
    int16_t denku;
    int32_t statementTo;
    int32_t state;
  } cases[] = {
      {"sales, closed and billed", Screen::kSales, 20240513, 0, 20240531, 1},
      {"purchase, closed and billed", Screen::kPurchase, 20240513, 0, 20240531, 2},
      {"sales, closed on the day", Screen::kSales, 20240513, 0, 0, 3},
      {"shipment, closed and billed", Screen::kShipment, 20240513, 0, 20240531, 3},
      {"sales, billed", Screen::kSales, 0, 0, 20240531, 4},
      {"purchase, billed", Screen::kPurchase, -1, 0, 20240531, 5},
      {"shipment, billed only", Screen::kShipment, 0, 0, 20240531, 0},
      {"sales, a cash slip", Screen::kSales, 20240512, 1, 20240531, 0},
      {"sales, closed the day before", Screen::kSales, 20240512, 0, 20240530, 0},
      {"another screen", Screen::kOther, 20240513, 0, 20240531, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    j6361::ChecklistSlipHeader h;
    h.NDfhYmd1 = 20240513;
    h.NDfhYmd2 = 20240531;
    h.NDfhDenku = c.denku;
    h.NDfhNSstTo = c.statementTo;
    EXPECT_EQ(j6361::PreCheckState(c.screen, c.limit, h), c.state);
  }
  // State 6 comes from none of the cases above, so its message is checked directly. State 0 has no
  // message and gives 0.
  EXPECT_EQ(j6361::PreCheckMessage(6), 5944);
  EXPECT_EQ(j6361::PreCheckMessage(0), 0);
}
