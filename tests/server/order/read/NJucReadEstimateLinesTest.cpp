// The lines of an order slip built from an estimate: the masters, rates and tax codes valid at
// the slip date, the stops of the take-over, taxes taken out of tax-inclusive prices, the line
// taxes and the tax lines per tax group, and the header totals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EstimateFixture.h"
#include "platform/com/ErrorInfo.h"
#include "server/framework/ErrorText.h"
#include "server/order/common/OrderCall.h"
#include "server/order/read/NJucReadBuiltTax.h"
#include "server/order/read/NJucReadSlipTotals.h"

namespace {

using estimate_test::Text;
using njuc_test::Cy;
using njuc_test::I2;
using njuc_test::I4;
using njuc_test::kSlipDate;
using njuc_test::Txt;
using Strings = std::vector<std::string>;
using namespace nuvnjucregist;

// The values of `column` of the lines that are tax lines (kind 7), or of the others, through a
// clone, so the lines' own position is kept.
Strings Of(ado::Recordset& lines, std::string_view column, bool taxLines) {
  Strings values;
  const ado::RecordsetPtr walk = lines.Clone();
  for (walk->MoveFirst(); !walk->IsEOF(); walk->MoveNext()) {
    // Comparing the two bools lets one loop serve both callers: a line of kind 7 passes when
    // taxLines is true, a line of another kind when it is false.
    if ((walk->GetValue("NJucdMkbn").ToI4() == 7) == taxLines)
      values.push_back(Text(*walk, column));
  }
  return values;
}
// Lines of kinds 1 and 4 count here too, not just kind 0, in the order of the recordset, so the
// n-th value belongs to the n-th line taken over.
Strings GoodsColumn(ado::Recordset& lines, std::string_view column) {
  return Of(lines, column, false);
}
// An empty result means that no tax line was made, which is what the cases with {} expect.
Strings TaxLines(ado::Recordset& lines, std::string_view column) {
  return Of(lines, column, true);
}

class EstimateLines : public estimate_test::EstimateTest {
 protected:
  // In the order of the amount of the lines, the tax added on top by the tax lines, and the tax
  // contained in tax-inclusive lines.
  static Strings Totals(const ado::Recordset& header) {
    return {Text(header, "NJuchKingaku1"), Text(header, "NJuchKingaku2"),
            Text(header, "NJuchKingaku3")};
  }
};

// One estimate is built three times while only the company's setting changes, so a difference in
// the lines comes from the setting alone.
TEST_F(EstimateLines, RatesAndTaxCodesFollowTheCompanysBaseDateSetting) {
  Estimate(10, 700);
  EstimateLine(101, 10, 1, 501);
  // The stored code 13 tells the two sources apart: setting 1 hands it on, while setting 0
  // replaces it with 15, the code of the reduced-rate product at the slip date.
  EstimateLine(102, 10, 2, 502, {{"NMitdTaxCode", Txt("13")}});
  // The lists hold the line of product 501 first, then that of 502. Both amounts are 2,000, so 0.1
  // gives a tax of 200 and 0.08 gives 160.
  const struct {
    int16_t setting;
    const char* sourceDate;
    Strings rates, costRates, codes, kinds, taxes;
  } cases[] = {
      // The rates of the slip date: 10 %, and the reduced 8 % for the reduced-rate product.
      {0, "0", {"0.1", "0.08"}, {"0.1", "0.08"}, {"14", "15"}, {"2", "2"}, {"200", "160"}},
      // The estimate's rates and codes, of the old 8 %.
      {1, "20190901", {"0.08", "0.08"}, {"0.08", "0.08"}, {"13", "13"}, {"1", "1"}, {"160", "160"}},
      // Any other setting: the slip date's rates, the source date as the screen sent it.
      {2, "NULL", {"0.1", "0.08"}, {"0.1", "0.08"}, {"14", "15"}, {"2", "2"}, {"200", "160"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.setting);
    Company(c.setting);
    const Built built = Build(700, Screen().get());
    // The assertion has to be the fatal one, because the lines below dereference the header and
    // the lines. It leaves the whole test, so later cases do not run either.
    ASSERT_EQ(built.hr, com::S_OK) << LastError();
    EXPECT_EQ(Text(*built.header, "NJuchMotoDenpYmd"), c.sourceDate);
    EXPECT_EQ(GoodsColumn(*built.lines, "NJucdTaxRate"), c.rates);
    EXPECT_EQ(GoodsColumn(*built.lines, "NJucdTaxRateShi"), c.costRates);
    EXPECT_EQ(GoodsColumn(*built.lines, "NJucdTaxCode"), c.codes);
    EXPECT_EQ(GoodsColumn(*built.lines, "NJucdTaxCodeKbn"), c.kinds);
    EXPECT_EQ(GoodsColumn(*built.lines, "NJucdSotozei"), c.taxes);
  }
}

TEST_F(EstimateLines, LinesTakeTheMastersValidAtTheSlipDate) {
  Estimate(10, 700);
  EstimateLine(101, 10, 1, 501, {{"NMitdPj1ID", I4(1)}});
  // The tax line sits between goods lines on purpose: it must leave no gap in NJucdEda, and its 99
  // must not reach the slip's tax.
  EstimateLine(102, 10, 2, 0, {{"NMitdMkbn", I2(7)}, {"NMitdSotozei", Cy("99")}});
  // The warehouse is looked for in steps: the line's own, then the product's, then the default one
  // with code 0000. This line stops at the second step with 101, the next one reaches the default
  // with 100.
  EstimateLine(103, 10, 3, 501, {{"NMitdNEmsSoOldID", I4(102)}});  // warehouse closed
  EstimateLine(104, 10, 4, 505, {{"NMitdNEmsSoOldID", I4(102)}});  // the product's closed too
  // Kind 1 takes no part in that search: the closed warehouse 102 stays on the line, with an empty
  // code and no mark.
  EstimateLine(105, 10, 5, 501, {{"NMitdMkbn", I2(1)}, {"NMitdNEmsSoOldID", I4(102)}});
  // Code 00 goes with rate 0, so this line adds 2,000 to the slip's amount but nothing to its tax.
  EstimateLine(106, 10, 6, 504, {{"NMitdMkbn", I2(4)}, {"NMitdTaxCode", Txt("00")}});
  const Built built = Build(700, Screen().get());
  ASSERT_EQ(built.hr, com::S_OK) << LastError();
  ado::Recordset& lines = *built.lines;
  const struct {
    const char* column;
    Strings values;
  } expected[] = {
      {"NJucdEda", {"0", "1", "2", "3", "4"}},
      {"NJucdMkbn", {"0", "0", "0", "1", "4"}},
      {"NJucdNSmsmOldID", {"501", "501", "505", "501", "504"}},
      {"NJucdNSmsmScd", {"P501", "P501", "P505", "P501", "P504"}},
      {"NJucdNSmsmZkbn", {"1", "1", "1", "1", "1"}},
      {"NJucdNEmsSoOldID", {"101", "101", "100", "102", "101"}},
      {"NJucdNEmsCode", {"W1", "W1", "0000", "", ""}},
      {"NJucdMark", {"1", "1", "1", "0", "0"}},
      {"NJucdTaxRate", {"0.1", "0.1", "0.1", "0.1", "0"}},
      {"NJucdTaxRateShi", {"0.1", "0.1", "0.1", "0.1", "0"}},
      {"NJucdTaxCode", {"14", "14", "14", "14", "00"}},
      {"NJucdSotozei", {"200", "200", "200", "200", "0"}},
      {"NJucdHasu", {"0", "0", "0", "0", "0"}},
      {"NJucdPj1ID", {"1", "0", "0", "0", "0"}},
      {"NJucdPj1Code", {"PJ1", "", "", "", ""}},
      {"NJucdPj1Name", {"案件一", "", "", "", ""}},
      {"NJucdDkbn", {"80", "80", "80", "80", "80"}},
      {"NJucdID", {"0", "0", "0", "0", "0"}},
      {"NJucdNHedID", {"0", "0", "0", "0", "0"}},
      {"NJucdConditionClass", {"1", "1", "1", "1", "1"}},
      {"NJucdProgramClass", {"J5240", "J5240", "J5240", "J5240", "J5240"}},
      {"NJucdMei", {"品名", "品名", "品名", "品名", "品名"}},
      {"NJucdInt1", {"7", "7", "7", "7", "7"}},
      {"NJucdZan", {"2000", "2000", "2000", "2000", "2000"}},
      {"NJucdRuikei", {"0", "0", "0", "0", "0"}},
      {"NJucdLinkID", {"0", "0", "0", "0", "0"}},
  };
  for (const auto& e : expected) {
    SCOPED_TRACE(e.column);
    EXPECT_EQ(GoodsColumn(lines, e.column), e.values);
  }
  // The estimate's tax line is not taken; the slip's own carries the tax of the four lines.
  EXPECT_EQ(TaxLines(lines, "NJucdSotozei"), Strings{"800"});
  // All taxed lines have the same amount of 2,000, so the first of them gives the tax line its
  // product.
  EXPECT_EQ(TaxLines(lines, "NJucdNSmsmOldID"), Strings{"501"});
  EXPECT_EQ(TaxLines(lines, "NJucdTaxCode"), Strings{"14"});
  // The amount covers all five lines, 5 times 2,000, while only four of them carry a tax of 200.
  EXPECT_EQ(Totals(*built.header), (Strings{"10000", "800", "0"}));
}

// A mark of 1 needs both conditions, a line of kind 0 and a slip whose own mark is 0. The line of
// kind 1 stays at 0 in both cases.
TEST_F(EstimateLines, OnlyGoodsLinesOfAnUnmarkedSlipAreMarked) {
  Estimate(10, 700);
  EstimateLine(101, 10, 1, 501);
  EstimateLine(102, 10, 2, 501, {{"NMitdMkbn", I2(1)}});
  const struct {
    int16_t slipMark;
    Strings marks;
  } cases[] = {{0, {"1", "0"}}, {1, {"0", "0"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.slipMark);
    const Built built = Build(700, Screen({{"NJuchMark", I2(c.slipMark)}}).get());
    ASSERT_EQ(built.hr, com::S_OK) << LastError();
    EXPECT_EQ(GoodsColumn(*built.lines, "NJucdMark"), c.marks);
  }
}

TEST_F(EstimateLines, AProductOrLineProjectNotValidAtTheSlipDateStopsTheBuild) {
  // The cases fix the edges of a period: one that starts on the slip date is valid, one that ends
  // on it is not. An id that the master lacks counts like an invalid one.
  const struct {
    const char* name;
    int32_t product;
    std::vector<njuc_test::Column> more;
    int32_t result;
    size_t lines;
  } cases[] = {
      {"class period 2 ends on the slip date", 503, {}, 1, 1},
      {"product kind 4 with periods in the past", 504, {}, 0, 3},
      {"no product at the slip date", 999, {}, 1, 1},
      {"line project starts after the slip date", 501, {{"NMitdPj1ID", I4(2)}}, 1, 1},
      {"line project starts on the slip date", 501, {{"NMitdPj2ID", I4(3)}}, 0, 3},
      {"line project not in the master", 501, {{"NMitdPj3ID", I4(99)}}, 1, 1},
  };
  // Each case gets an estimate of its own, with the id doubling as its number. Line ids are ten
  // times that id plus 1 to 3, for example 111 to 113, so they do not collide between cases.
  int32_t id = 10;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ++id;
    Estimate(id, id);
    EstimateLine(id * 10 + 1, id, 1, 501);
    // The doubtful line stands between two good ones. A build that only skipped it would give two
    // lines, whereas one that stops gives one, and an accepted line gives three.
    EstimateLine(id * 10 + 2, id, 2, c.product, c.more);
    EstimateLine(id * 10 + 3, id, 3, 501);
    const Built built = Build(id, Screen().get());
    // A stop is no failure of the call: it returns S_OK, and only NJuchResult tells the screen
    // that the slip is incomplete.
    ASSERT_EQ(built.hr, com::S_OK) << LastError();
    EXPECT_EQ(Text(*built.header, "NJuchResult"), std::to_string(c.result));
    // The lines before the stop stay, with their tax line and totals.
    EXPECT_EQ(GoodsColumn(*built.lines, "NJucdEda").size(), c.lines);
    // The tax line is made from what was built before the stop: 200 for one line, 600 for three.
    EXPECT_EQ(TaxLines(*built.lines, "NJucdSotozei"), Strings{std::to_string(200 * c.lines)});
    EXPECT_EQ(Text(*built.header, "NJuchKingaku1"), std::to_string(2000 * c.lines));
  }
}

TEST_F(EstimateLines, TaxInclusivePricesLoseTheirTaxOnlyOnAnUntaxedSlipFromATaxedEstimate) {
  // 1.5 at 1,050 with the tax inside; cost 525; a selling amount without a unit price.
  const std::vector<njuc_test::Column> line = {
      {"NMitdKomi", I2(1)},         {"NMitdSuryo", Cy("1.5")},  {"NMitdTanka", Cy("1050")},
      {"NMitdKingaku", Cy("1575")}, {"NMitdGentan", Cy("525")}, {"NMitdGenka", Cy("787")},
      {"NMitdBaitan", Cy("0")},     {"NMitdBaika", Cy("2200")}, {"NMitdHyo", Cy("1050")},
      {"NMitdHyo2", Cy("0")}};
  // The cost loses its tax in the same way: 525 holds 47.72, rounded down to 47, which leaves 478,
  // and 1.5 at 478 is 717. The selling amount has no unit price to start from, so its own 200
  // comes off 2,200. Where a taxed line keeps its prices, 1,575 holds 143.18, which appears as 143
  // in NJucdUchizei.
  const struct {
    const char* name;
    int16_t slipTax, estimateTax;
    const char* estimateCode;
    int16_t salesFraction;
    Strings prices;  // Komi, Tanka, Kingaku, Gentan, Genka, Baika, Hyo, Zan, Uchizei
  } cases[] = {
      // 1,050 holds 95.45 of tax, rounded down by the customer's setting: 955; the amount of
      // 1.5 at 955 (1,432.5) rounded down by the company's setting.
      {"taken out", 0, 1, "14", 0, {"0", "955", "1432", "478", "717", "2000", "955", "1432", "0"}},
      {"taken out, the company rounding up",
       0,
       1,
       "14",
       1,
       {"0", "955", "1433", "478", "717", "2000", "955", "1433", "0"}},
      {"an exempt estimate line keeps its prices",
       0,
       1,
       "F0",
       0,
       {"1", "1050", "1575", "525", "787", "2200", "1050", "1575", "0"}},
      {"the estimate's tax kind is the slip's",
       1,
       1,
       "14",
       0,
       {"1", "1050", "1575", "525", "787", "2200", "1050", "1575", "143"}},
      {"a taxed slip",
       1,
       0,
       "14",
       0,
       {"1", "1050", "1575", "525", "787", "2200", "1050", "1575", "143"}},
  };
  int32_t id = 10;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ++id;
    // The second argument is the company's rounding of sales amounts. It decides between 1,432 and
    // 1,433 but leaves the unit price at 955, which follows the customer's setting.
    Company(0, c.salesFraction);
    Estimate(id, id, {{"NMithTax", I2(c.estimateTax)}});
    // The shared columns are copied because the tax code differs from case to case.
    std::vector<njuc_test::Column> more = line;
    more.emplace_back("NMitdTaxCode", Txt(c.estimateCode));
    EstimateLine(id * 10, id, 1, 501, more);
    const Built built = Build(id, Screen({{"NJuchTax", I2(c.slipTax)}}).get());
    ASSERT_EQ(built.hr, com::S_OK) << LastError();
    Strings prices;
    // The columns must be read in the order in which the cases list their prices. at(0) throws
    // when no line was built, so the test fails instead of reading beyond the end.
    for (const char* column : {"NJucdKomi", "NJucdTanka", "NJucdKingaku", "NJucdGentan",
                               "NJucdGenka", "NJucdBaika", "NJucdHyo", "NJucdZan", "NJucdUchizei"})
      prices.push_back(GoodsColumn(*built.lines, column).at(0));
    EXPECT_EQ(prices, c.prices);
  }
}

TEST_F(EstimateLines, LineTaxesAndTaxLinesFollowTheSlipsTaxKind) {
  // Taxes of 80.4 and 160.8 at 10 %.
  Estimate(10, 700);
  // The unit price is given together with a quantity of 1 so that price and amount agree. The tax
  // of 80.4 is split into 80 in NJucdSotozei and 0.4 in NJucdHasu.
  EstimateLine(101, 10, 1, 501,
               {{"NMitdTanka", Cy("804")}, {"NMitdSuryo", Cy("1")}, {"NMitdKingaku", Cy("804")}});
  EstimateLine(102, 10, 2, 505,
               {{"NMitdTanka", Cy("1608")}, {"NMitdSuryo", Cy("1")}, {"NMitdKingaku", Cy("1608")}});
  // Kind 3 leaves the fractions together, so its tax line holds 240 and 1.2. Kinds 4 and 5 still
  // put the tax on the lines but make no tax line, and the header's tax is then 0. Kind 0 puts no
  // tax on the lines at all.
  const struct {
    int16_t slipTax;
    Strings lineTax, lineFractions, taxLineTax, taxLineFraction;
    Strings totals;
  } cases[] = {
      {0, {"0", "0"}, {"0", "0"}, {}, {}, {"2412", "0", "0"}},
      // The fractions' whole yen (1 of 1.2) moves into the tax.
      {1, {"80", "160"}, {"0.4", "0.8"}, {"241"}, {"0.2"}, {"2412", "241", "0"}},
      {2, {"80", "160"}, {"0.4", "0.8"}, {"241"}, {"0.2"}, {"2412", "241", "0"}},
      {3, {"80", "160"}, {"0.4", "0.8"}, {"240"}, {"1.2"}, {"2412", "240", "0"}},
      {4, {"80", "160"}, {"0.4", "0.8"}, {}, {}, {"2412", "0", "0"}},
      {5, {"80", "160"}, {"0.4", "0.8"}, {}, {}, {"2412", "0", "0"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.slipTax);
    const Built built = Build(700, Screen({{"NJuchTax", I2(c.slipTax)}}).get());
    ASSERT_EQ(built.hr, com::S_OK) << LastError();
    EXPECT_EQ(GoodsColumn(*built.lines, "NJucdSotozei"), c.lineTax);
    EXPECT_EQ(GoodsColumn(*built.lines, "NJucdHasu"), c.lineFractions);
    EXPECT_EQ(TaxLines(*built.lines, "NJucdSotozei"), c.taxLineTax);
    EXPECT_EQ(TaxLines(*built.lines, "NJucdHasu"), c.taxLineFraction);
    // Kinds 0, 4 and 5 have no tax line, and comparing their empty lists with one value would
    // fail.
    if (!c.taxLineTax.empty()) {
      // The line of the largest amount gives the tax line its product and code.
      EXPECT_EQ(TaxLines(*built.lines, "NJucdNSmsmOldID"), Strings{"505"});
      EXPECT_EQ(TaxLines(*built.lines, "NJucdTaxCode"), Strings{"14"});
      // The tax line is numbered 0 like the first goods line, so NJucdEda alone does not identify
      // a line; the kind is needed as well.
      EXPECT_EQ(TaxLines(*built.lines, "NJucdEda"), Strings{"0"});
      EXPECT_EQ(TaxLines(*built.lines, "NJucdDkbn"), Strings{"80"});
    }
    EXPECT_EQ(Totals(*built.header), c.totals);
  }
}

TEST_F(EstimateLines, TaxLinesAreOnePerRateAndCodeKindInTheOrderFirstMet) {
  // The first and third lines share rate 0.1 and code kind 2, so their taxes of 200 and 300 make
  // one tax line of 500. The second line differs only in its rate, which is enough for a group of
  // its own.
  Estimate(10, 700);
  EstimateLine(101, 10, 1, 501);
  EstimateLine(102, 10, 2, 502);  // reduced 8 %
  EstimateLine(103, 10, 3, 501, {{"NMitdKingaku", Cy("3000")}});
  EstimateLine(104, 10, 4, 501, {{"NMitdKomi", I2(1)}});  // tax inside: in no group
  const Built built = Build(700, Screen().get());
  ASSERT_EQ(built.hr, com::S_OK) << LastError();
  // The group of 0.1 keeps its place at the front although its second member comes after the
  // reduced-rate line.
  EXPECT_EQ(TaxLines(*built.lines, "NJucdTaxRate"), (Strings{"0.1", "0.08"}));
  EXPECT_EQ(TaxLines(*built.lines, "NJucdTaxCodeKbn"), (Strings{"2", "2"}));
  EXPECT_EQ(TaxLines(*built.lines, "NJucdTaxCode"), (Strings{"14", "15"}));
  EXPECT_EQ(TaxLines(*built.lines, "NJucdSotozei"), (Strings{"500", "160"}));
  EXPECT_EQ(TaxLines(*built.lines, "NJucdNSmsmOldID"), (Strings{"501", "502"}));
  // 2,000 + 2,000 + 3,000 + 2,000; the included tax of the last line (181.81 down).
  EXPECT_EQ(Totals(*built.header), (Strings{"9000", "660", "181"}));
}

// A missing rate fails the whole call with an error code and a message, unlike an invalid product,
// which ends the build early with S_OK and NJuchResult 1.
TEST_F(EstimateLines, NoRateValidAtTheSlipDateIsAClearFailure) {
  Estimate(10, 700);
  EstimateLine(101, 10, 1, 501);
  // The first line is valid, so the failure shows that the rate is looked up for each line by its
  // own tax kind.
  EstimateLine(102, 10, 2, 501, {{"NMitdTax", I2(2)}});  // tax kind 2 has no rate period
  const Built built = Build(700, Screen().get());
  EXPECT_EQ(built.hr, NJUCREG_E_MST_NOT_EXIST);
  EXPECT_EQ(LastError(),
            "伝票日付に有効な税率がマスターにありません。(税率区分:2, 伝票日付:20240510)");
  // The failure reaches the caller through the error info only; the error log stays empty.
  EXPECT_EQ(ErrorLog(), "");

  // The estimate's own rates need no period; nor does a line without tax.
  Company(1);
  EXPECT_EQ(Build(700, Screen().get()).hr, com::S_OK) << LastError();
  // The setting must go back to 0 here. With 1 the rates would come from the estimate, and the
  // line below would pass without proving anything about untaxed lines.
  Company(0);
  Estimate(11, 701);
  // This line has the same tax kind 2 without a period, but it is of kind 4 and ends with code 00,
  // so no rate is needed for it.
  EstimateLine(111, 11, 1, 504, {{"NMitdTax", I2(2)}, {"NMitdMkbn", I2(4)}});
  const Built untaxed = Build(701, Screen().get());
  ASSERT_EQ(untaxed.hr, com::S_OK) << LastError();
  EXPECT_EQ(GoodsColumn(*untaxed.lines, "NJucdTaxCode"), Strings{"00"});
}

TEST_F(EstimateLines, NoDefaultWarehouseForAGoodsLineIsAClearFailure) {
  // The default warehouse has to be gone before the build, as it is the last step of the search.
  session().Prepare("DELETE FROM NEms WHERE NEmsOldID = 100").Execute();
  Estimate(10, 700);
  // Product 505 is needed because its own warehouse is closed too. With 501 the search would end
  // at that product's warehouse and not miss the default.
  EstimateLine(101, 10, 1, 505, {{"NMitdNEmsSoOldID", I4(102)}});
  EXPECT_EQ(Build(700, Screen().get()).hr, NJUCREG_E_MST_NOT_EXIST);
  EXPECT_EQ(LastError(),
            "伝票日付に有効な倉庫がマスターにありません。(倉庫コード:0000, 伝票日付:20240510)");
}

// A slip holds 200 lines besides its tax lines. A longer estimate keeps its first 200 and reports
// 1, with S_OK as for the other stops.
TEST_F(EstimateLines, AnEstimateWithMoreLinesThanASlipHoldsIsNotTakenOver) {
  const struct {
    const char* name;
    int goodsLines;
    int32_t result;
    size_t built;
  } cases[] = {
      {"as many as a slip holds, and a tax line", 200, 0, 200},
      {"one more", 201, 1, 200},
      {"far more", 230, 1, 200},
  };
  int32_t id = 10;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ++id;
    Estimate(id, id);
    int eda = 0;
    for (int i = 0; i < c.goodsLines; ++i) {
      // Placed before the 101st goods line, the tax line would push out the last goods line if it
      // were counted. The first case has 201 estimate lines and still gives result 0. Its id ends
      // in 999, beyond the highest loop index of 229.
      if (i == 100)  // the estimate's own tax line takes no place of the slip
        EstimateLine(id * 1000 + 999, id, ++eda, 0, {{"NMitdMkbn", I2(7)}});
      EstimateLine(id * 1000 + i, id, ++eda, 501);
    }
    const Built built = Build(id, Screen().get());
    ASSERT_EQ(built.hr, com::S_OK) << LastError();
    EXPECT_EQ(Text(*built.header, "NJuchResult"), std::to_string(c.result));
    const Strings numbers = GoodsColumn(*built.lines, "NJucdEda");
    ASSERT_EQ(numbers.size(), c.built);
    // Numbering starts at 0, so the 200th line has number 199.
    EXPECT_EQ(numbers.back(), "199");
    // The surplus lines leave no trace in the sums: 200 lines with a tax of 200 each make 40,000,
    // and 200 amounts of 2,000 make 400,000.
    EXPECT_EQ(TaxLines(*built.lines, "NJucdSotozei"), Strings{"40000"});
    EXPECT_EQ(Text(*built.header, "NJuchKingaku1"), "400000");
  }
}

// The tax lines and totals on recordsets of their own: which line represents a group.
class BuiltTax : public estimate_test::EstimateTest {
 protected:
  static ado::RecordsetPtr Header(int16_t slipTax) { return Screen({{"NJuchTax", I2(slipTax)}}); }
  // Each row starts from defaults that let it join a tax group, and states only what differs. The
  // amount and the outside tax have no default.
  static ado::RecordsetPtr Lines(const std::vector<std::vector<njuc_test::Column>>& rows) {
    ado::RecordsetPtr lines;
    // A fatal assertion cannot be used here, since it returns without a value and this function
    // returns a recordset.
    EXPECT_EQ(nuvschema::MakeEmptyRecordset("NJucdID", lines), com::S_OK);
    for (const auto& row : rows) {
      lines->AddNew();
      std::vector<njuc_test::Column> columns = {
          {"NJucdMkbn", I2(0)},       {"NJucdKomi", I2(0)},        {"NJucdTaxRate", Cy("0.1")},
          {"NJucdTaxCodeKbn", I2(2)}, {"NJucdTaxCode", Txt("14")}, {"NJucdHasu", Cy("0")},
          {"NJucdUchizei", Cy("0")}};
      // The row's own columns go over the defaults, which is how a test turns a line into kind 4,
      // 7 or rate 0.
      Merge(columns, row);
      for (const auto& column : columns)
        lines->SetValue(column.first, column.second);
      lines->Update();
    }
    return lines;
  }
  static std::vector<njuc_test::Column> Line(int32_t product, const char* amount, const char* tax) {
    return {
        {"NJucdNSmsmOldID", I4(product)}, {"NJucdKingaku", Cy(amount)}, {"NJucdSotozei", Cy(tax)}};
  }
};

// The sign of the group's tax decides which line represents it, not the sign of the amounts, which
// are positive in both cases. With 500, 900 and 900, a positive tax picks product 2, the earlier
// of the two largest, and a negative one picks product 1.
TEST_F(BuiltTax, TheLargestLineRepresentsAPositiveTaxAndTheSmallestAnyOther) {
  const struct {
    const char* name;
    const char* tax;
    const char* product;
  } cases[] = {{"positive: the first of the largest", "10", "2"},
               {"negative: the smallest", "-10", "1"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ado::RecordsetPtr header = Header(3);
    const ado::RecordsetPtr lines =
        Lines({Line(1, "500", c.tax), Line(2, "900", c.tax), Line(3, "900", c.tax)});
    // The position is set to a middle row so that a walk through the lines or an added row would
    // show as a changed position.
    lines->SetAbsolutePosition(2);
    read::AddSlipTaxLines(*header, *lines);
    EXPECT_EQ(lines->AbsolutePosition(), 2);  // the caller's position is kept
    EXPECT_EQ(TaxLines(*lines, "NJucdNSmsmOldID"), Strings{c.product});
  }
  // A group whose tax and fraction are both 0 makes no tax line; lines of kind 4, of rate 0 or
  // with the tax inside take part in no group.
  const ado::RecordsetPtr header = Header(1);
  // The last three rows each carry a tax of 10, so a row wrongly let into a group would bring a
  // fifth record.
  const ado::RecordsetPtr lines =
      Lines({Line(1, "500", "0"),
             {{"NJucdMkbn", I2(4)}, {"NJucdKingaku", Cy("100")}, {"NJucdSotozei", Cy("10")}},
             {{"NJucdTaxRate", Cy("0")}, {"NJucdKingaku", Cy("100")}, {"NJucdSotozei", Cy("10")}},
             {{"NJucdKomi", I2(1)}, {"NJucdKingaku", Cy("100")}, {"NJucdSotozei", Cy("10")}}});
  read::AddSlipTaxLines(*header, *lines);
  EXPECT_EQ(lines->RecordCount(), 4);
}

TEST_F(BuiltTax, TotalsBeyondTheWidestAmountReadAsTheWidestWithoutTax) {
  // The limit applies to amount and tax together: 9,999,999,000 plus 999 just fits, one more does
  // not. The included tax of 5 is not added, or the first case would be over the limit as well.
  // Beyond the limit both taxes read 0.
  const struct {
    const char* name;
    int16_t slipTax;
    const char* amount;
    Strings totals;
  } cases[] = {
      {"within", 1, "9999999000", {"9999999000", "999", "5"}},
      {"beyond", 1, "9999999001", {"9999999999", "0", "0"}},
      {"tax kind 4 counts no tax", 4, "9999999001", {"9999999001", "0", "5"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ado::RecordsetPtr header = Header(c.slipTax);
    // The second row is a tax line, and its 999 is the tax that the sum takes in, except under tax
    // kind 4.
    const ado::RecordsetPtr lines =
        Lines({{{"NJucdKingaku", Cy(c.amount)}, {"NJucdUchizei", Cy("5")}},
               {{"NJucdMkbn", I2(7)}, {"NJucdSotozei", Cy("999")}}});
    read::SetSlipTotals(*header, *lines);
    EXPECT_EQ((Strings{Text(*header, "NJuchKingaku1"), Text(*header, "NJuchKingaku2"),
                       Text(*header, "NJuchKingaku3")}),
              c.totals);
  }
}

TEST_F(BuiltTax, RoundingModeIsTheCompanysSettingOfTheSlipKindsSide) {
  std::string context;
  framework::ErrorText errorText;
  const OrderCall call{context, errorText};
  // Kind 90 follows the sales setting with 0 and 1 exchanged. Kind 80 hands on the sales setting
  // as it is, even a 7, and kind 85 does the same with the purchase setting.
  const struct {
    int16_t sales, purchase, kind, mode;
  } cases[] = {{0, 2, 90, 1}, {1, 2, 90, 0}, {7, 2, 80, 7}, {0, 2, 85, 2}, {0, 1, 10, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + "/" + std::to_string(c.sales));
    // The table is emptied first, so that the row of this case is the only company row when the
    // mode is read.
    session().Prepare("DELETE FROM CompLast").Execute();
    Insert("CompLast", {{"CompLastID", I4(1)},
                        {"CompLastHasuuWayHanbai", I2(c.sales)},
                        {"CompLastHasuuWayShiire", I2(c.purchase)}});
    EXPECT_EQ(read::GetRoundingMode(call, c.kind), c.mode);
  }
}

}  // namespace
