// One table of cases run over the sales, order and shipment slip records: the figures a discount
// line's back calculation starts from leave the discount line out, and the priced notes (net of
// their inner tax) and the cost-free part out of the profit rate's base; lines not in use count
// for nothing.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <span>

#include "client/slipkit/DiscountFigures.h"
#include "slipforms/j5240.h"
#include "slipforms/j6360.h"
#include "slipforms/j9460.h"

namespace {

using com::Currency;

// Line kinds used here: 3 is the discount line, 0 goods, 2 a note.
struct LineCase {
  int16_t kind;
  int64_t amount, innerTax, outerTax, profit;
  bool used;
};

// The slip totals include the discount line, so each expected figure takes it out again: amount
// 1000 - (-100) = 1100, with tax 1080 + 100 + 8 = 1188, profit 300 + 100 = 400.
struct FiguresCase {
  const char* what;
  int64_t slipAmount, slipTax, costFree, profitTotal;
  std::array<LineCase, 3> lines;  // line 0 is the discount line
  const char *amount, *withTax, *profit, *rate;
};

// The rate is profit over the base, to one decimal. Goods only: 400 / 1100 = 36.4. With the priced
// note the base is 1600 - (500 - 40) = 1140, and 600 / 1140 = 52.6. With a cost-free part of 200
// it is 900, and 400 / 900 = 44.4.
const FiguresCase kCases[] = {
    {"goods only",
     1000,
     80,
     0,
     300,
     {{{3, -100, 0, -8, -100, true}, {0, 1100, 0, 88, 400, true}, {0, 0, 0, 0, 0, false}}},
     "1100",
     "1188",
     "400",
     "36.4"},
    {"a priced note leaves the base",
     1500,
     120,
     0,
     500,
     {{{3, -100, 0, -8, -100, true}, {0, 1100, 0, 88, 400, true}, {2, 500, 40, 40, 200, true}}},
     "1600",
     "1728",
     "600",
     "52.6"},
    {"a note not in use counts for nothing",
     1000,
     80,
     0,
     300,
     {{{3, -100, 0, -8, -100, true}, {0, 1100, 0, 88, 400, true}, {2, 500, 40, 40, 200, false}}},
     "1100",
     "1188",
     "400",
     "36.4"},
    {"the cost-free part leaves the base",
     1000,
     80,
     200,
     300,
     {{{3, -100, 0, -8, -100, true}, {0, 1100, 0, 88, 400, true}, {0, 0, 0, 0, 0, false}}},
     "1100",
     "1188",
     "400",
     "44.4"},
    {"no profit, no rate",
     1000,
     80,
     0,
     0,
     {{{3, 0, 0, 0, 0, true}, {0, 1000, 0, 80, 0, true}, {0, 0, 0, 0, 0, false}}},
     "1000",
     "1080",
     "0",
     "0"},
};

// H and L list a screen's columns as pointers to members, so one body fills the header and lines
// of three different record types.
template <class H, class L>
void RunCases(const char* screen) {
  for (const FiguresCase& c : kCases) {
    SCOPED_TRACE(std::string(screen) + ": " + c.what);
    // make_unique value-initialises the record, so the columns not set below do not hold leftover
    // memory.
    auto header = std::make_unique<typename H::Record>();
    header.get()->*H::Kingaku1 = Currency::Int(c.slipAmount);
    header.get()->*H::Kingaku2 = Currency::Int(c.slipTax);
    header.get()->*H::Kingaku3 = Currency::Int(c.costFree);
    auto lines = std::make_unique<std::array<typename L::Record, 3>>();
    std::array<bool, 3> used{};
    for (size_t n = 0; n < 3; ++n) {
      typename L::Record& l = (*lines)[n];
      l.*L::Mkbn = c.lines[n].kind;
      l.*L::Kingaku = Currency::Int(c.lines[n].amount);
      l.*L::Uchizei = Currency::Int(c.lines[n].innerTax);
      l.*L::Sotozei = Currency::Int(c.lines[n].outerTax);
      l.*L::Arari = Currency::Int(c.lines[n].profit);
      used[n] = c.lines[n].used;
    }
    // The 0 is the index of the discount line to leave out. The lambda answers whether a line is
    // in use, which the records themselves do not carry here.
    const std::array<Currency, 4> figures = slipkit::DiscountFigures<H, L>(
        *header, std::span<const typename L::Record>(*lines),
        [&](int32_t n) { return used[static_cast<size_t>(n)]; }, 0, Currency::Int(c.profitTotal));
    // The figures come in a fixed order: amount, amount with tax, profit, profit rate.
    EXPECT_EQ(figures[0], Currency::Text(c.amount));
    EXPECT_EQ(figures[1], Currency::Text(c.withTax));
    EXPECT_EQ(figures[2], Currency::Text(c.profit));
    EXPECT_EQ(figures[3], Currency::Text(c.rate));
  }
}

TEST(DiscountFigures, EverySlipScreenStartsFromTheSameFigures) {
  RunCases<j6360::SalesSlipHeaderColumns, j6360::SalesSlipLineColumns>("sales");
  RunCases<j5240::OrderSlipHeaderColumns, j5240::OrderSlipLineColumns>("order");
  RunCases<j9460::ShipmentSlipHeaderColumns, j9460::ShipmentSlipLineColumns>("shipment");
}

}  // namespace
