#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ado/Recordset.h"
#include "platform/com/Currency.h"
#include "platform/com/Variant.h"
#include "server/framework/RateTaxTotals.h"

namespace {

using com::Currency;
using framework::RateTaxTotal;

struct Line {
  int16_t lineKind = 0;  // …Mkbn
  int16_t included = 0;  // …Komi
  const char* rate = "0.1";
  const char* code = "14  ";  // a new-scheme code, padded as stored
  const char* tax = "0";      // …Sotozei
  const char* fraction = "0";
  int32_t product = 0;
  int16_t accountKind = 0;  // …Ko
};

ado::RecordsetPtr Lines(const std::vector<Line>& lines) {
  ado::RecordsetPtr rows = ado::MakeRecordset({{"NDfMkbn", ado::adSmallInt},
                                               {"NDfKomi", ado::adSmallInt},
                                               {"NDfTaxRate", ado::adCurrency},
                                               {"NDfTaxCode", ado::adBSTR},
                                               {"NDfSotozei", ado::adCurrency},
                                               {"NDfHasu", ado::adCurrency},
                                               {"NDfNSmsmOldID", ado::adInteger},
                                               {"NDfKo", ado::adSmallInt}});
  for (const Line& line : lines) {
    rows->AddNew();
    rows->SetValue("NDfMkbn", com::Variant(line.lineKind));
    rows->SetValue("NDfKomi", com::Variant(line.included));
    rows->SetValue("NDfTaxRate", com::Variant(Currency::Text(line.rate)));
    rows->SetValue("NDfTaxCode", com::Variant(line.code));
    rows->SetValue("NDfSotozei", com::Variant(Currency::Text(line.tax)));
    rows->SetValue("NDfHasu", com::Variant(Currency::Text(line.fraction)));
    rows->SetValue("NDfNSmsmOldID", com::Variant(line.product));
    rows->SetValue("NDfKo", com::Variant(line.accountKind));
    rows->Update();
  }
  return rows;
}

// The group of rate 10 per cent, new scheme, surveyed over `lines` and carried under `method`.
RateTaxTotal Surveyed(const std::vector<Line>& lines, int16_t method, bool accountKind) {
  RateTaxTotal total{.rate = Currency::Text("0.1"), .era = 2};
  const ado::RecordsetPtr rows = Lines(lines);
  framework::SurveyRateTaxTotal(total, *rows, framework::RateTaxColumnsOf("NDf", accountKind), {});
  framework::CarryTaxFraction(total, method);
  return total;
}

TEST(RateTaxTotals, GoodsLinesOfTheGroupSumAndNameTheirRepresentatives) {
  struct Case {
    const char* name;
    std::vector<Line> lines;
    int16_t method;
    const char* taxSum;
    const char* fractionSum;
    bool hasGoods;
    bool hasTaxLine;
    int32_t chosen;  // the chosen representative's product
  };
  const Case cases[] = {
      {"the highest tax, the first of equals",
       {{.tax = "30", .product = 1}, {.tax = "50", .product = 2}, {.tax = "50", .product = 3}},
       0,
       "130",
       "0",
       true,
       false,
       2},
      {"a negative sum takes the lowest tax",
       {{.tax = "-30", .product = 1}, {.tax = "-50", .product = 2}, {.tax = "20", .product = 3}},
       0,
       "-60",
       "0",
       true,
       false,
       2},
      {"a tax of 0 represents nothing", {{.tax = "0", .product = 1}}, 0, "0", "0", true, false, 0},
      {"tax lines, included lines, other rates and old-scheme codes are no goods lines",
       {{.lineKind = 7, .tax = "9", .product = 1},
        {.included = 1, .tax = "9", .product = 2},
        {.rate = "0.08", .tax = "9", .product = 3},
        {.code = "12", .tax = "9", .product = 4}},
       0,
       "0",
       "0",
       false,
       true,
       0},
      {"methods 1 and 2 carry the whole units of the fractions",
       {{.tax = "10", .fraction = "0.6", .product = 1},
        {.tax = "10", .fraction = "0.7", .product = 2}},
       2,
       "21",
       "0.3",
       true,
       false,
       1},
      {"other methods keep them",
       {{.tax = "10", .fraction = "0.6", .product = 1},
        {.tax = "10", .fraction = "0.7", .product = 2}},
       3,
       "20",
       "1.3",
       true,
       false,
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const RateTaxTotal total = Surveyed(c.lines, c.method, false);
    EXPECT_EQ(total.taxSum, Currency::Text(c.taxSum));
    EXPECT_EQ(total.fractionSum, Currency::Text(c.fractionSum));
    EXPECT_EQ(total.hasGoods, c.hasGoods);
    EXPECT_EQ(total.hasTaxLine, c.hasTaxLine);
    EXPECT_EQ(total.Chosen().product, c.chosen);
  }
}

TEST(RateTaxTotals, ARepresentativeKeepsItsTrimmedCodeAndTheAccountKindOnlyWhenRead) {
  const std::vector<Line> lines = {{.tax = "40", .product = 7, .accountKind = 3}};
  for (const bool accountKind : {false, true}) {
    SCOPED_TRACE(accountKind ? "read" : "not read");
    const RateTaxTotal total = Surveyed(lines, 0, accountKind);
    EXPECT_EQ(total.Chosen().code, "14");
    EXPECT_EQ(total.Chosen().product, 7);
    EXPECT_EQ(total.Chosen().accountKind, accountKind ? 3 : 0);
  }
}

}  // namespace
