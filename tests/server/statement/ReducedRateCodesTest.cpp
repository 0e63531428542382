// The reduced rate as the company's tax code master names it: a statement of a sale at 10 % and
// at the reduced 8 % prints the same labels, totals, rate table and print rows whether the
// reduced lines carry the company's own code ("18" in the sample company's master) or a code of
// the reduced rate class that the master does not hold ("15").
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FixtureMonth.h"
#include "PrintPaging.h"
#include "platform/rs/CWrapRs.h"

namespace statement_test {
namespace {

// The sample company's tax code master.
void InsertCompanyTaxCodes() {
  struct Code {
    const char* code;
    const char* rate;
    int16_t kind;
    int16_t reduced;
    int32_t from;
    int32_t to;
  };
  int32_t id = 1;
  for (const Code& c :
       {Code{"00", "0", 0, 0, 19970401, kOpen}, Code{"05", "0.05", 1, 0, 19970401, 20140401},
        Code{"08", "0.08", 1, 0, 20140401, 20191001}, Code{"10", "0.10", 2, 0, 20191001, kOpen},
        Code{"18", "0.08", 2, 1, 20191001, kOpen}}) {
    Insert("TaxRate", {{"TaxRateID", Variant(id++)},
                       {"TaxRateCode", Variant(c.code)},
                       {"TaxRateName", Variant(c.code)},
                       {"TaxRateRate", Variant(Cy(c.rate))},
                       {"TaxRateCodeKbn", Variant(c.kind)},
                       {"TaxRateReducedFlg", Variant(c.reduced)},
                       {"TaxRateStartDate", Variant(c.from)},
                       {"TaxRateEndDate", Variant(c.to)}});
  }
}

struct ReducedCode {
  const char* name;
  const char* code;
};

class ReducedRateCodes : public StatementTest, public testing::WithParamInterface<ReducedCode> {
 protected:
  void SetUp() override {
    StatementTest::SetUp();
    if (HasFatalFailure())
      return;
    InsertTaxRates();
    InsertCompanyTaxCodes();
    InsertParty({true, 1, 101, "C101", 101, 31, 2, 0, "東京商店"});
    const char* reduced = GetParam().code;
    InsertSlip({1,
                50,
                101,
                20240405,
                20240405,
                "15000",
                "1400",
                "0",
                {Goods("0.10", "10", "10000"), Goods("0.08", reduced, "5000"),
                 TaxLine("0.10", "10", "1000", "0"), TaxLine("0.08", reduced, "400", "0")},
                0,
                2});
  }

  // Every line of the Ex run of `c`: kind, text, rate label and the third amount.
  static Texts Lines(const Condition& c) {
    auto making = Making();
    const ado::RecordsetPtr record = c.Record();
    EXPECT_EQ(making->CreateNSstDitlEx(2, 0, record.get()), com::S_OK) << LastError();
    Variant statements, lines;
    EXPECT_EQ(making->GetNextNSstDitlEx(100, &statements, &lines), com::S_OK) << LastError();
    Texts shown;
    nuvrs::CWrapRs rows(lines);
    for (rows.first(); !rows.is_eof(); rows.next()) {
      shown.push_back(TextOf(rows.get_value(c.out == 15 ? "NDfKey2" : "NSstNo")) + " [" +
                      TextOf(rows.get_value(c.out == 15 ? "NDfMei" : "NSstMei")) + "] [" +
                      (c.out == 15 ? std::string() : TextOf(rows.get_value("NSstTaxRate"))) + "] " +
                      TextOf(rows.get_value(c.out == 15 ? "NDfKingaku" : "NSstKingaku3")));
    }
    return shown;
  }

  // A page of the form engine's item lines: the per-rate summary in the header's titles, then
  // each body row's reduced-rate mark, amount and tax.
  static std::string ItemPage(nuvnsstmaking::INUVOOutputImage& print) {
    ado::RecordsetPtr header;
    EXPECT_EQ(print.GetPageHeader(&header), com::S_OK);
    std::string text;
    for (int n = 1; n <= 5; ++n)
      text += "[" + TextOf(header->GetValue("PrNColTitle1" + std::to_string(n))) + "] ";
    ado::RecordsetPtr body;
    EXPECT_EQ(print.GetPageBody(&body), com::S_OK);
    for (body->MoveFirst(); !body->IsEOF(); body->MoveNext()) {
      text += TextOf(body->GetValue("PrNTaxFlg")) + " " + TextOf(body->GetValue("PrNKingaku1")) +
              " " + TextOf(body->GetValue("PrTax0")) + "; ";
    }
    return text;
  }
};

Condition LineForm(int16_t jyoken3) {
  Condition c;
  c.out = 0;
  c.extra = {{"SH_Jyoken3", Variant(jyoken3)}};
  return c;
}

// Tax method 2 prints each slip's tax lines; SH_Jyoken3 1 the totals by rate, 2 the rate table
// in their place, which the slip-row form (SH_Out 15) hands out as rows of kind 99 and the form
// engine prints in the page header's titles.
TEST_P(ReducedRateCodes, PrintAsTheReducedRate) {
  const Texts lines = {"4 [] [10.0%  ] 10000", "4 [] [ 8.0%※] 5000", "11 [  消費税等 10%] [] 1000",
                       "11 [  消費税等  8%※] [] 400"};
  Texts totals = lines;
  totals.insert(totals.end(),
                {"16 [【税別御買上計】 10%課税] [] 10000", "16 [  消費税等 10%] [] 1000",
                 "16 [【税別御買上計】  8%※課税] [] 5000", "16 [  消費税等  8%※] [] 400",
                 "16 [【合　　　　計】] [] 16400"});
  EXPECT_EQ(Lines(LineForm(1)), totals);

  const Texts rateTable = {"[税率       課税対象額         消費税] [] ",
                           "[10.0          \\10,000         \\1,000] [] ",
                           "[8.0※          \\5,000           \\400] [] "};
  Texts table = lines;
  table.insert(table.end(),
               {"16 [【消 費  税 等】] [] 1400", "16 [【合　　　　計】] [] 16400", "21 [] [] "});
  for (const std::string& row : rateTable)
    table.push_back("21 " + row);
  EXPECT_EQ(Lines(LineForm(2)), table);

  Condition slipRows;
  slipRows.out = 15;
  Texts rows = {"50 [] [] 10000", "50 [] [] 5000", "50 [] [] 0", "50 [] [] 0", "99 [] [] "};
  for (const std::string& row : rateTable)
    rows.push_back("99 " + row);
  EXPECT_EQ(Lines(slipRows), rows);

  Condition items;
  items.keitai = 1;
  items.out = 15;
  EXPECT_EQ(PagesOf(items, 20, ItemPage),
            Texts{"[] [10.0          \\10,000         \\1,000] [8.0※          \\5,000           "
                  "\\400] [] [] 0 10000 0; 1 5000 0; 0 0 1000; 1 0 400;   ;   ;   ;   ; "});
}

INSTANTIATE_TEST_SUITE_P(Codes, ReducedRateCodes,
                         testing::Values(ReducedCode{"TheCompanysReducedCode", "18"},
                                         ReducedCode{"ACodeOfTheReducedRateClass", "15"}),
                         [](const testing::TestParamInfo<ReducedCode>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace statement_test
