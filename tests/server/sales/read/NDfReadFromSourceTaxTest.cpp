// The tax of a sales slip proposed from a source slip: the rates and tax codes of its lines by
// the company's rate base date, tax-included prices made exclusive, the line taxes, the
// consumption-tax lines per rate and tax code kind, and the header totals with their limit.
#include <gtest/gtest.h>

#include "NDfReadSourceFixture.h"

namespace {

using namespace ndfread_test;
using namespace nuvndfregist;
using com::Currency;

using FromSourceTax = SourceSlipTest;

// Parses the expected amount from decimal text, so fractions such as 0.08 enter the comparison as
// Currency and not through a binary floating-point literal.
Currency AmountOfText(const char* text) {
  return Currency::Text(text);
}

// Reads one and the same estimate once per tax mode. Only the caller's NDfhTax changes between
// rows, so every difference in the expected figures comes from the mode.
TEST_F(FromSourceTax, TaxLinesFollowTheSlipsTaxMode) {
  // 10 %: 105 and 208 (tax 10.5 and 20.8); reduced 8 %: 250 (tax 20). The customer rounds down.
  const int32_t estimate = Estimate({{"NMithDenno", L(701)}});
  EstimateLine(estimate, 1, {{"NMitdTanka", M("105")}, {"NMitdKingaku", M("105")}});
  EstimateLine(estimate, 2,
               {{"NMitdNSmsmOldID", L(sample::kProductDetergent)},
                {"NMitdTanka", M("208")},
                {"NMitdKingaku", M("208")}});
  EstimateLine(estimate, 3,
               {{"NMitdNSmsmOldID", L(sample::kProductJuice)},
                {"NMitdTanka", M("250")},
                {"NMitdKingaku", M("250")}});
  struct TaxLine {
    const char* rate;
    const char* tax;
    const char* remainder;
    int32_t product;
  };
  struct Row {
    const char* name;
    int16_t mode;
    const char* lineTax;  // NDfSotozei of the first line
    const char* lineRemainder;
    std::vector<TaxLine> taxLines;
    const char* totalTax;
  };
  // The two 10 % lines give 10 and 20 whole units with remainders 0.5 and 0.8. Modes 1 and 2 carry
  // 1 out of the summed 1.3, leaving 31 and 0.3; mode 3 keeps 30 and 1.3. With the 20 of the 8 %
  // group the total is 51 or 50. Modes 4 and 5 still compute the tax of the line, but the header
  // total stays 0.
  const Row rows[] = {
      {"mode 1 moves whole units of the remainder into the tax",
       1,
       "10",
       "0.5",
       {{"0.1", "31", "0.3", sample::kProductDetergent},
        {"0.08", "20", "0", sample::kProductJuice}},
       "51"},
      {"mode 2 as mode 1",
       2,
       "10",
       "0.5",
       {{"0.1", "31", "0.3", sample::kProductDetergent},
        {"0.08", "20", "0", sample::kProductJuice}},
       "51"},
      {"mode 3 carries the remainder as summed",
       3,
       "10",
       "0.5",
       {{"0.1", "30", "1.3", sample::kProductDetergent},
        {"0.08", "20", "0", sample::kProductJuice}},
       "50"},
      {"mode 0 taxes nothing", 0, "0", "0", {}, "0"},
      {"mode 4 has no tax lines", 4, "10", "0.5", {}, "0"},
      {"mode 5 has no tax lines", 5, "10", "0.5", {}, "0"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const Proposal p = Take(90, 701, {{"NDfhTax", S(row.mode)}});
    ASSERT_EQ(p.hr, com::S_OK) << p.Message();
    EXPECT_EQ(p.L(0, "NDfSotozei").ToCy(), AmountOfText(row.lineTax));
    EXPECT_EQ(p.L(0, "NDfHasu").ToCy(), AmountOfText(row.lineRemainder));
    EXPECT_EQ(p.L(0, "NDfUchizei").ToCy(), Currency());
    // The rate is filled in even in mode 0, where the tax itself is 0.
    EXPECT_EQ(p.L(2, "NDfTaxRate").ToCy(), AmountOfText("0.08"));
    // Source lines come first and tax lines follow them. The ASSERT stops the test on a wrong
    // count, because the loop below would otherwise read lines that are not there.
    ASSERT_EQ(p.LineCount(), 3 + static_cast<int32_t>(row.taxLines.size()));
    for (size_t i = 0; i < row.taxLines.size(); ++i) {
      const TaxLine& expected = row.taxLines[i];
      const int32_t at = 3 + static_cast<int32_t>(i);
      EXPECT_EQ(p.L(at, "NDfMkbn").ToI4(), 7);
      EXPECT_EQ(p.L(at, "NDfKu").ToI4(), 9);
      EXPECT_EQ(p.L(at, "NDfDkbn").ToI4(), 50);
      EXPECT_EQ(p.L(at, "NDfTaxRate").ToCy(), AmountOfText(expected.rate));
      EXPECT_EQ(p.L(at, "NDfSotozei").ToCy(), AmountOfText(expected.tax));
      EXPECT_EQ(p.L(at, "NDfHasu").ToCy(), AmountOfText(expected.remainder));
      EXPECT_EQ(p.L(at, "NDfNSmsmOldID").ToI4(), expected.product);
      // A tax line carries its tax in NDfSotozei and no amount, so the goods total stays 563 in
      // every mode.
      EXPECT_EQ(p.L(at, "NDfKingaku").ToCy(), Currency());
      // The first tax line, at index 3, must repeat the tax code of the detergent line at index 1,
      // the second that of the juice line at index 2. This choice fits two groups in this order
      // only.
      EXPECT_EQ(p.L(at, "NDfTaxCodeKbn").ToI4(), p.L(at == 3 ? 1 : 2, "NDfTaxCodeKbn").ToI4());
      EXPECT_EQ(p.L(at, "NDfTaxCode").ToText(), p.L(at == 3 ? 1 : 2, "NDfTaxCode").ToText());
      EXPECT_EQ(p.L(at, "NDfProgramClass").ToText(), "J6360");
    }
    EXPECT_EQ(p.H("NDfhKingaku1").ToCy(), AmountOfText("563"));
    EXPECT_EQ(p.H("NDfhKingaku2").ToCy(), AmountOfText(row.totalTax));
    EXPECT_EQ(p.H("NDfhKingaku3").ToCy(), Currency());
  }
}

// For a group with a negative sum the tax line takes the product of the lowest amount, not the
// highest. Here -300 and 100 sum to -200, the tax is -30 + 10 = -20, and the product is that of
// the -300 line.
TEST_F(FromSourceTax, NegativeGroupTaxLineNamesItsSmallestLine) {
  const int32_t estimate = Estimate({{"NMithDenno", L(702)}});
  EstimateLine(estimate, 1,
               {{"NMitdSuryo", M("-1")}, {"NMitdTanka", M("300")}, {"NMitdKingaku", M("-300")}});
  EstimateLine(estimate, 2,
               {{"NMitdNSmsmOldID", L(sample::kProductDetergent)},
                {"NMitdSuryo", M("1")},
                {"NMitdTanka", M("100")},
                {"NMitdKingaku", M("100")}});
  const Proposal p = Take(90, 702, {});
  ASSERT_EQ(p.hr, com::S_OK) << p.Message();
  ASSERT_EQ(p.LineCount(), 3);
  EXPECT_EQ(p.L(2, "NDfSotozei").ToCy(), AmountOfText("-20"));
  EXPECT_EQ(p.L(2, "NDfNSmsmOldID").ToI4(), sample::kProductTissue);
  EXPECT_EQ(p.H("NDfhKingaku1").ToCy(), AmountOfText("-200"));
  EXPECT_EQ(p.H("NDfhKingaku2").ToCy(), AmountOfText("-20"));
}

// The limit applies to goods and tax together. 9000000000 + 900000000 stays below it. 9999999990
// plus its tax of 999999999 does not, so the goods total shows 9999999999 and the tax 0; a return
// shows the same with a minus sign. In mode 4 no tax is added, and 9999999990 passes unchanged.
TEST_F(FromSourceTax, TotalsBeyondTheLimitShowItWithTheirSign) {
  struct Row {
    const char* name;
    const char* quantity;
    const char* amount;
    int16_t mode;
    const char* goods;
    const char* tax;
  };
  const Row rows[] = {
      {"within the limit", "1", "9000000000", 1, "9000000000", "900000000"},
      {"goods and tax beyond it", "1", "9999999990", 1, "9999999999", "0"},
      {"a return beyond it", "-1", "-9999999990", 1, "-9999999999", "0"},
      {"mode 4 counts no tax toward it", "1", "9999999990", 4, "9999999990", "0"},
  };
  int32_t number = 710;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const int32_t estimate = Estimate({{"NMithDenno", L(++number)}});
    // The price is the same in every row. In the first row quantity times price would not give the
    // amount, so the expected 9000000000 also shows that the source's amount is taken over as
    // stored.
    EstimateLine(estimate, 1,
                 {{"NMitdSuryo", M(row.quantity)},
                  {"NMitdTanka", M("9999999990")},
                  {"NMitdKingaku", M(row.amount)}});
    const Proposal p = Take(90, number, {{"NDfhTax", S(row.mode)}});
    ASSERT_EQ(p.hr, com::S_OK) << p.Message();
    EXPECT_EQ(p.H("NDfhKingaku1").ToCy(), AmountOfText(row.goods));
    EXPECT_EQ(p.H("NDfhKingaku2").ToCy(), AmountOfText(row.tax));
    EXPECT_EQ(p.H("NDfhKingaku3").ToCy(), Currency());
  }
}

// Two columns of CompLast, one for orders received and one for purchase orders, decide whether
// rates follow the sales date or the date of the source slip.
TEST_F(FromSourceTax, RateBaseDateDecidesRatesAndTaxCodes) {
  // Slips of the old 8 % days, their lines taxed as they were then.
  const Values oldLine = {
      {"NJucdTaxRate", M("0.08")}, {"NJucdTaxRateShi", M("0.08")}, {"NJucdTaxCode", T("13")}};
  const int32_t order = Order(80, {{"NJuchDenno", L(721)}, {"NJuchYmd1", L(20190901)}});
  OrderLine(order, 80, 1, oldLine);
  OrderLine(order, 80, 2, {{"NJucdNSmsmOldID", L(sample::kProductJuice)}});
  // The code F0 stands beside rates of 0.08. The row for this line expects the code to win over
  // the sales rate, which becomes 0, while the purchase rate stays at 0.08.
  OrderLine(
      order, 80, 3,
      {{"NJucdTaxRate", M("0.08")}, {"NJucdTaxRateShi", M("0.08")}, {"NJucdTaxCode", T("F0")}});
  OrderLine(order, 80, 4, {{"NJucdMkbn", S(4)}});
  const int32_t purchase = Order(85, {{"NJuchDenno", L(722)}, {"NJuchYmd1", L(20190901)}});
  OrderLine(purchase, 85, 1, oldLine);

  struct Row {
    const char* name;
    const char* setting;  // the company column set to 1, or none
    int16_t kind;
    int32_t number;
    // The expected NDfhMotoDenpYmd: the source's date when the setting for its kind is on,
    // otherwise 0.
    int32_t baseDate;
    int32_t line;
    const char *rate, *purchaseRate, *code;
    int16_t codeKind;
  };
  // The codes made here are the sample company's: one per rate and scheme ("10", "18", "08").
  const Row rows[] = {
      {"setting 0: rates of the sales date", nullptr, 80, 721, 0, 0, "0.1", "0.1", "10", 2},
      {"setting 0: a reduced-rate product", nullptr, 80, 721, 0, 1, "0.08", "0.08", "18", 2},
      {"setting 1: the order line's own rates and code", "CompLastTaxRateBaseDateHan", 80, 721,
       20190901, 0, "0.08", "0.08", "13", 1},
      {"setting 1: a purchase order looks its rate up at its date", "CompLastTaxRateBaseDateShi",
       85, 722, 20190901, 0, "0.08", "0", "08", 1},
      {"setting 0: a purchase order has no purchase rate", nullptr, 85, 722, 0, 0, "0.1", "0", "10",
       2},
      {"setting 1: an exempt code taken over clears the rate", "CompLastTaxRateBaseDateHan", 80,
       721, 20190901, 2, "0", "0.08", "F0", 0},
      {"a line of kind 4 is untaxed", nullptr, 80, 721, 0, 3, "0", "0", "00", 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Both settings go back to 0 before each row, since the table keeps what a previous row wrote.
    Execute("UPDATE CompLast SET CompLastTaxRateBaseDateHan = 0, CompLastTaxRateBaseDateShi = 0");
    if (row.setting != nullptr)
      Execute("UPDATE CompLast SET " + std::string(row.setting) + " = 1");
    const Proposal p = Take(row.kind, row.number, {});
    ASSERT_EQ(p.hr, com::S_OK) << p.Message();
    EXPECT_EQ(p.H("NDfhMotoDenpYmd").ToI4(), row.baseDate);
    EXPECT_EQ(p.L(row.line, "NDfTaxRate").ToCy(), AmountOfText(row.rate));
    EXPECT_EQ(p.L(row.line, "NDfTaxRateShi").ToCy(), AmountOfText(row.purchaseRate));
    EXPECT_EQ(p.L(row.line, "NDfTaxCode").ToText(), row.code);
    EXPECT_EQ(p.L(row.line, "NDfTaxCodeKbn").ToI4(), row.codeKind);
    // An exempt code must also leave the line without tax. Comparing through string_view checks
    // the text, not the pointer.
    if (std::string_view(row.code) == "F0") {
      EXPECT_EQ(p.L(row.line, "NDfSotozei").ToCy(), Currency());
    }
  }
}

// Tax comes out of the prices only when the slip being made is untaxed and the source line is not
// exempt. At 10 % a price of 1100 becomes 1000 and a unit cost of 550 becomes 500.
TEST_F(FromSourceTax, IncludedPricesBecomeExclusiveForAnUntaxedSlip) {
  const Values included = {
      {"NMitdKomi", S(1)},         {"NMitdSuryo", M("2")},    {"NMitdTanka", M("1100")},
      {"NMitdKingaku", M("2200")}, {"NMitdGentan", M("550")}, {"NMitdGenka", M("1100")},
      {"NMitdBaitan", M("0")},     {"NMitdBaika", M("2200")}, {"NMitdHyo", M("1100")}};
  const int32_t estimate = Estimate({{"NMithDenno", L(731)}, {"NMithTax", S(1)}});
  EstimateLine(estimate, 1, included);
  const int32_t exempt = Estimate({{"NMithDenno", L(732)}, {"NMithTax", S(1)}});
  EstimateLine(exempt, 1, included);
  Execute("UPDATE NMitd SET NMitdTaxCode = 'F0' WHERE NMitdNMithID = ?", {L(exempt)});

  struct Row {
    const char* name;
    int32_t number;
    int16_t mode;
    int16_t komi;
    const char *price, *amount, *cost, *costAmount, *selling, *listPrice, *includedTax;
  };
  const Row rows[] = {
      {"an untaxed slip takes the tax out", 731, 0, 0, "1000", "2000", "500", "1000", "2000",
       "1000", "0"},
      {"an exempt source line keeps its prices", 732, 0, 1, "1100", "2200", "550", "1100", "2200",
       "1100", "0"},
      {"the source's own tax mode keeps them", 731, 1, 1, "1100", "2200", "550", "1100", "2200",
       "1100", "200"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const Proposal p = Take(90, row.number, {{"NDfhTax", S(row.mode)}});
    ASSERT_EQ(p.hr, com::S_OK) << p.Message();
    EXPECT_EQ(p.L(0, "NDfKomi").ToI4(), row.komi);
    EXPECT_EQ(p.L(0, "NDfTanka").ToCy(), AmountOfText(row.price));
    EXPECT_EQ(p.L(0, "NDfKingaku").ToCy(), AmountOfText(row.amount));
    EXPECT_EQ(p.L(0, "NDfGentan").ToCy(), AmountOfText(row.cost));
    EXPECT_EQ(p.L(0, "NDfGenka").ToCy(), AmountOfText(row.costAmount));
    EXPECT_EQ(p.L(0, "NDfBaika").ToCy(), AmountOfText(row.selling));
    EXPECT_EQ(p.L(0, "NDfHyo").ToCy(), AmountOfText(row.listPrice));
    // The tax within 2200 at 10 % is 2200 x 10 / 110 = 200. It shows only where the prices stay
    // inclusive and the line is taxed.
    EXPECT_EQ(p.L(0, "NDfUchizei").ToCy(), AmountOfText(row.includedTax));
    EXPECT_EQ(p.L(0, "NDfSotozei").ToCy(), Currency());
    EXPECT_EQ(p.H("NDfhKingaku3").ToCy(), AmountOfText(row.includedTax));
  }
}

TEST_F(FromSourceTax, OpenAmountsRoundByTheSourcesSide) {
  // Sales round up, purchases down: two thirds of 100 is 67 on a shipment, 66 on a purchase
  // order.
  Execute("UPDATE CompLast SET CompLastHasuuWayHanbai = 0, CompLastHasuuWayShiire = 1");
  const int32_t shipment = Shipment({{"NSykhDenno", L(741)}});
  // Price 0 leaves no unit price to multiply by, so the amount is scaled by the open share: of 3
  // one is delivered, 2 remain, and 100 x 2 / 3 = 66.67 must be rounded.
  ShipmentLine(shipment, 1,
               {{"NSykdSuryo", M("3")},
                {"NSykdTanka", M("0")},
                {"NSykdKingaku", M("100")},
                {"NSykdRuikei", M("1")}});
  const int32_t purchase = Order(85, {{"NJuchDenno", L(742)}});
  OrderLine(purchase, 85, 1,
            {{"NJucdSuryo", M("3")},
             {"NJucdTanka", M("0")},
             {"NJucdKingaku", M("100")},
             {"NJucdRuikei", M("1")}});
  const Proposal fromShipment = Take(25, 741, {});
  ASSERT_EQ(fromShipment.hr, com::S_OK) << fromShipment.Message();
  EXPECT_EQ(fromShipment.L(0, "NDfKingaku").ToCy(), AmountOfText("67"));
  const Proposal fromPurchase = Take(85, 742, {});
  ASSERT_EQ(fromPurchase.hr, com::S_OK) << fromPurchase.Message();
  EXPECT_EQ(fromPurchase.L(0, "NDfKingaku").ToCy(), AmountOfText("66"));
}

}  // namespace
