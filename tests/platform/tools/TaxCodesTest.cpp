/*
 * Pins down how nuvtools builds two-character tax codes and reads them back. The building tests
 * pass a rate and flags, with or without a date, and compare the whole code. The reading tests go
 * from a code, looked up in master rows where there are some, to its kind, rate class and reduced
 * flag. The last test joins both directions: codes built for two neighbouring dates must be
 * recognised as belonging to different schemes.
 */
#include "platform/tools/TaxCodes.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/com/Currency.h"

namespace {

using com::Currency;

// Takes the rate as decimal text, so that no binary floating-point literal comes between the table
// and the Currency.
Currency Rate(const char* text) {
  return Currency::Text(text);
}

// The second digit follows rate and scheme, the first the line class: 10 % gives 14 in class 0 and
// 24 in class 1. A zero rate overrides both, so even a reduced return gives 00.
TEST(TaxCodes, SalesCodesFollowTheDateRateReducedFlagAndReturns) {
  struct Row {
    const char* name;
    // Written as year, month, day in one integer. With 0 for undated, the reduced flag alone
    // splits 8 % into 13 and 15.
    int32_t date;
    const char* rate;
    int16_t reduced;
    int16_t lineClass;
    const char* expected;
  };
  const Row rows[] = {
      {"10 % sale", 20240401, "0.1", 0, 0, "14"},
      {"reduced 8 % sale", 20240401, "0.08", 1, 0, "15"},
      {"8 % in the new scheme is the reduced rate", 20240401, "0.08", 0, 0, "15"},
      {"8 % the day before the reform", 20190930, "0.08", 0, 0, "13"},
      {"8 % on the day of the reform", 20191001, "0.08", 0, 0, "15"},
      {"5 %", 20100401, "0.05", 0, 0, "12"},
      {"3 %", 19950401, "0.03", 0, 0, "11"},
      {"no tax before the reform", 20190401, "0", 0, 0, "00"},
      {"no tax after the reform", 20240401, "0", 1, 1, "00"},
      {"return", 20240401, "0.1", 0, 1, "24"},
      {"discount", 20240401, "0.08", 1, 2, "25"},
      {"tax line class 9 is no return", 20240401, "0.1", 0, 9, "14"},
      {"undated 10 % follows the rate", 0, "0.1", 0, 0, "14"},
      {"undated 8 % without reduced flag is the old rate", 0, "0.08", 0, 0, "13"},
      {"undated reduced 8 %", 0, "0.08", 1, 0, "15"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The second and fourth arguments stay at 1 and 0, so differences between rows come only from
    // the columns of the table.
    EXPECT_EQ(nuvtools::SalesTaxCode(row.date, 1, Rate(row.rate), 0, row.reduced, row.lineClass),
              row.expected);
  }
}

TEST(TaxCodes, PurchaseCodesTakeImportsAndReturns) {
  EXPECT_EQ(nuvtools::PurchaseTaxCode(20240401, 1, Rate("0.1"), 0, 0, 0, 0), "34");
  EXPECT_EQ(nuvtools::PurchaseTaxCode(20240401, 1, Rate("0.1"), 3, 0, 0, 1), "44");
  EXPECT_EQ(nuvtools::PurchaseTaxCode(20190930, 2, Rate("0.08"), 0, 0, 0, 0), "33");
  // The last argument is 1 here as in the 44 case above, yet the first digit is 5: the import is
  // decided before the return.
  EXPECT_EQ(nuvtools::PurchaseTaxCode(20240401, 5, Rate("0.1"), 0, 0, 0, 1), "54")
      << "tax method 5 is an import, returned or not";
  // A zero rate is decided even before the import, so method 5 does not show in the code.
  EXPECT_EQ(nuvtools::PurchaseTaxCode(20240401, 5, Rate("0"), 0, 0, 0, 0), "00");
}

// No date is passed, so 8 % without the reduced flag is 13 and with it 15. Slip kinds 50 and 60
// lead to first digit 1, kinds 10 and 20 to 3. A negative amount raises that digit by one, as from
// 34 to 44 in kind, here 35 to 45; method 5 gives 5.
TEST(TaxCodes, TaxLineCodesFollowTheSlipSideRateAndSign) {
  struct Row {
    const char* name;
    int16_t slipKind;
    int16_t taxMethod;
    const char* rate;
    int16_t reduced;
    int16_t negative;
    const char* expected;
  };
  const Row rows[] = {
      {"sales 10 %", 50, 1, "0.1", 0, 0, "14"},
      {"sales reduced 8 %", 50, 1, "0.08", 1, 0, "15"},
      {"sales old 8 %", 50, 1, "0.08", 0, 0, "13"},
      {"sales negative", 50, 1, "0.1", 0, 1, "24"},
      {"purchase", 10, 1, "0.1", 0, 0, "34"},
      {"purchase negative", 10, 2, "0.08", 1, 1, "45"},
      {"import", 10, 5, "0.1", 0, 0, "54"},
      {"payment side", 20, 1, "0.05", 0, 0, "32"},
      {"deposit side", 60, 1, "0.05", 0, 0, "12"},
      {"no rate", 50, 1, "0", 0, 1, "00"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::string code = nuvtools::TaxLineTaxCode(row.slipKind, row.taxMethod, Rate(row.rate),
                                                      row.reduced, 0, row.negative);
    EXPECT_EQ(code, row.expected);
    // EXPECT_EQ does not end the row, so a wrong code also reports whether it outgrew two
    // characters.
    EXPECT_LE(code.size(), 2u);
  }
}

// A record with a nonzero kind wins over the form: 14 gives 1 with this table and 2 with an empty
// one. Kind 0 in a record, as for B1, counts as no answer.
TEST(TaxCodes, KindComesFromTheMasterThenFromTheCodesForm) {
  std::vector<nuvtools::TaxCodeRecord> table(3);
  table[0].TaxRateCode = "A1";
  table[0].TaxRateCodeKbn = 2;
  table[1].TaxRateCode = "14";
  table[1].TaxRateCodeKbn = 1;  // the master overrides the form
  table[2].TaxRateCode = "B1";
  table[2].TaxRateCodeKbn = 0;  // left to the form, which does not know it

  struct Row {
    const char* code;
    int16_t expected;
  };
  // A trailing blank does not hide a record, so "A1 " finds A1. Codes of the wrong length, such as
  // 9 and 144, and two-digit codes ending in 0, 6 or 7 have no kind and give 0.
  const Row rows[] = {
      {"A1", 2}, {"A1 ", 2}, {"14", 1}, {"B1", 0}, {"15", 2}, {"13", 1},
      {"54", 2}, {"21", 1},  {"", 0},   {"9", 0},  {"17", 0}, {"144", 0},
      {"00", 0}, {"F0", 0},  {"H0", 0}, {"10", 0}, {"16", 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.code);
    EXPECT_EQ(nuvtools::TaxCodeKind(table, row.code), row.expected);
  }
  EXPECT_EQ(nuvtools::TaxCodeKind({}, "14"), 2) << "an empty table leaves it to the form";
}

// The sample company's master names its codes by rate, not by the form: its reduced 8 % is "18",
// its old 5 % "05" (which ends as the form's reduced class does).
TEST(TaxCodes, RateClassAndReducedRateComeFromTheMasterThenFromTheCodesForm) {
  struct Record {
    const char* code;
    const char* rate;
    int16_t reduced;
  };
  std::vector<nuvtools::TaxCodeRecord> master;
  for (const Record& r : {Record{"00", "0", 0}, Record{"05", "0.05", 0}, Record{"08", "0.08", 0},
                          Record{"10", "0.1", 0}, Record{"18", "0.08", 1}, Record{"X3", "0.03", 0},
                          Record{"X7", "0.07", 0}}) {
    // The reference is used up within this turn; the next emplace_back may move the elements and
    // leave it dangling.
    nuvtools::TaxCodeRecord& record = master.emplace_back();
    record.TaxRateCode = r.code;
    record.TaxRateRate = Rate(r.rate);
    record.TaxRateReducedFlg = r.reduced;
  }
  struct Row {
    const char* code;
    const char* rateClass;
    bool reduced;
  };
  // Code 10 shows that the record's rate decides: its last character is 0, but rate 0.1 gives
  // class 4. Code 08 and code 18 share the rate 0.08 and differ by the reduced flag, giving
  // classes 3 and 5. Code 65 shows that class and reduced flag are separate answers, since it has
  // class 5 without being reduced.
  const Row rows[] = {
      {"18", "5", true},
      {"18 ", "5", true},
      {"10", "4", false},
      {"08", "3", false},
      {"05", "2", false},
      {"X3", "1", false},
      {"00", "0", false},
      // A rate no class has keeps the code's last character.
      {"X7", "7", false},
      // Codes the master does not hold go by their form.
      {"15", "5", true},
      {"25", "5", true},
      {"14", "4", false},
      {"65", "5", false},
      {"F0", "0", false},
      {"", "", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.code);
    EXPECT_EQ(nuvtools::TaxRateClass(master, row.code), row.rateClass);
    EXPECT_EQ(nuvtools::IsReducedRateTaxCode(master, row.code), row.reduced);
  }
  // The same code gave true and class 5 with the master above. By form alone its last character 8
  // becomes the class.
  EXPECT_FALSE(nuvtools::IsReducedRateTaxCode({}, "18")) << "without a master, by the form";
  EXPECT_EQ(nuvtools::TaxRateClass({}, "18"), "8");
}

// The reduced flag stays 0 throughout, so the date has to choose the scheme: 8 % gives 13 for the
// first date and 15 for the second. Line class 1 repeats the check for return codes.
TEST(TaxCodes, CodesMadeForADateBelongToThatDatesScheme) {
  for (const char* rate : {"0.03", "0.05", "0.08", "0.1", "0.12"}) {
    SCOPED_TRACE(rate);
    for (int16_t lineClass : {0, 1}) {
      const std::string before = nuvtools::SalesTaxCode(20190930, 1, Rate(rate), 0, 0, lineClass);
      const std::string after = nuvtools::SalesTaxCode(20191001, 1, Rate(rate), 0, 0, lineClass);
      EXPECT_FALSE(nuvtools::IsNewSchemeTaxCode(before)) << before;
      EXPECT_TRUE(nuvtools::IsNewSchemeTaxCode(after)) << after;
      EXPECT_EQ(nuvtools::TaxCodeKind({}, before), 1);
      EXPECT_EQ(nuvtools::TaxCodeKind({}, after), 2);
    }
  }
  // Codes outside both schemes must answer false, the empty one included.
  for (const char* code : {"", "X4", "00", "F0", "H0", "144"}) {
    SCOPED_TRACE(code);
    EXPECT_FALSE(nuvtools::IsNewSchemeTaxCode(code));
  }
}

}  // namespace
