// The tax-included adjustment lines: the effective tax method the company's rule and the
// customer's tax method choose, the settled tax of each group under it, its rounding by the
// customer's fraction setting (any setting beyond 0, 1, 2 to the nearest), the representative
// line, and what the count and NSykhKingaku3 tell the line build.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RegistFixture.h"
#include "server/shipment/regist/NSykRegistInclusiveTax.h"
#include "server/shipment/regist/NSykRegistTaxLines.h"

namespace {

using com::HRESULT;
using nsyk_test::Column;
using nsyk_test::Cy;
using nsyk_test::I2;
using nsyk_test::I4;
using nsyk_test::Shown;
using nsyk_test::Text;
using namespace nuvnsykregist;

// A tax-included goods line of `amount` at 10 % carrying `tax` of its own.
std::vector<Column> Included(int32_t product, const char* amount, const char* tax,
                             std::vector<Column> more = {}) {
  // NSykdKomi 1 is what marks the line as tax-included. The amount already contains the tax;
  // NSykdUchizei is the line's own share, which tests deliberately set off from the exact figure
  // to see whether it is used.
  std::vector<Column> columns = {{"NSykdNSmsmOldID", I4(product)},
                                 {"NSykdKomi", I2(1)},
                                 {"NSykdKingaku", Cy(amount)},
                                 {"NSykdUchizei", Cy(tax)}};
  // Extra columns are appended, not merged, so a caller should pass only columns that are not
  // among the four above.
  for (Column& column : more)
    columns.push_back(std::move(column));
  return columns;
}

// Fixture for the adjustment lines: Settings stores the rules in the database, Make then runs one
// build and reduces its output to short strings. Settings has to come first, because the tests
// pass the customer's and company's rules in no other way.
class ShipmentInclusiveTax : public nsyk_test::RegistTest {
 protected:
  // The customer's tax method and fraction setting, the company's rule.
  static void Settings(int16_t customerTax, int16_t customerFraction, int16_t companyRule = 0) {
    // No WHERE clause here or below, so the customer and the company of the slip are covered
    // without naming them.
    Execute("UPDATE NTmsm SET NTmsmTax = " + std::to_string(customerTax) +
            ", NTmsmHasu = " + std::to_string(customerFraction));
    Execute("UPDATE CompLast SET CompLastUriageUchizeiTax = " + std::to_string(companyRule));
  }

  struct Made {
    int32_t count = 0;
    std::vector<std::string> lines;  // "<product>/<code>/<Uchizei>/<Hasu>/<Baitan>"
    std::string included;            // NSykhKingaku3 afterwards
  };
  Made Make(const std::vector<std::vector<Column>>& lineColumns, int32_t headerId = 0,
            int16_t slipMethod = 1) {
    // NSykhKingaku3 starts at -1, a value no case settles to. Reading -1 afterwards means the
    // header was left alone, while 0 means a settled sum of nothing was written.
    const ado::RecordsetPtr header = ClientHeader(
        {{"NSykhID", I4(headerId)}, {"NSykhTax", I2(slipMethod)}, {"NSykhKingaku3", Cy("-1")}});
    const ado::RecordsetPtr lines = ClientLines();
    for (const auto& columns : lineColumns)
      AddLine(*lines, columns);
    Made made;
    ado::RecordsetPtr out;
    EXPECT_EQ(Run([&](const ShipmentCall& call) {
                made.count = regist::MakeInclusiveTaxLines(call, *header, *lines, out,
                                                           taxRates_.Get(call), "J9460", 3);
              }),
              com::S_OK)
        << LastError();
    // Commits the header's pending edit before the total is read back from it.
    header->Update();
    made.included = Shown(header->GetValue("NSykhKingaku3"));
    // The output recordset may stay null when no line is made; the result then has an empty list
    // but still carries the count and the header's total.
    if (!out)
      return made;
    for (out->MoveFirst(); !out->IsEOF(); out->MoveNext()) {
      // A made line has kind 7 with NSykdKomi 1, the same marks as the old adjustment lines that
      // tests pass in. That is how a later save can recognise and replace them.
      EXPECT_EQ(Shown(out->GetValue("NSykdMkbn")) + "/" + Shown(out->GetValue("NSykdKomi")), "7/1");
      EXPECT_EQ(Shown(out->GetValue("NSykdProgramClass")), "J9460");
      made.lines.push_back(
          Shown(out->GetValue("NSykdNSmsmOldID")) + "/" + Shown(out->GetValue("NSykdTaxCode")) +
          "/" + Shown(out->GetValue("NSykdUchizei")) + "/" + Shown(out->GetValue("NSykdHasu")) +
          "/" + Shown(out->GetValue("NSykdBaitan")));
    }
    return made;
  }

  regist::TaxRateTable taxRates_;
};

TEST_F(ShipmentInclusiveTax, TheEffectiveTaxMethod) {
  struct Row {
    int16_t slip, customer, company, effective;
  };
  // Customer methods 0 and 4 pass straight through, and 3 stays 3 in both rows that try it. For
  // customer methods 1 and 2 the company's rule decides: rule 0 gives 3 whatever the slip says,
  // even for slip method 5, and rule 1 gives the slip's own method, as in {2, 1, 1} giving 2.
  const Row rows[] = {{1, 0, 0, 0}, {1, 4, 0, 4}, {2, 1, 0, 3}, {2, 3, 0, 3}, {5, 2, 0, 3},
                      {2, 1, 1, 2}, {3, 2, 1, 3}, {1, 0, 1, 0}, {1, 3, 1, 3}, {1, 4, 2, 4}};
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.slip) + " " + std::to_string(row.customer) + " " +
                 std::to_string(row.company));
    EXPECT_EQ(regist::EffectiveTaxMethod(row.slip, row.customer, row.company), row.effective);
  }
}

TEST_F(ShipmentInclusiveTax, MethodOneSettlesTheGroupsTaxFromItsAmounts) {
  Settings(1, 0, 1);  // the slip's own method 1
  // The group's amounts are 1100 + 550 = 1650, and 1650 x 10 / 110 = 150. The lines' own taxes add
  // up to only 99 + 49 = 148, so NSykdBaitan carries the difference of 2. One line stands for
  // both, under the first product, 501.
  const Made made = Make({Included(501, "1100", "99"), Included(502, "550", "49")});
  EXPECT_EQ(made.lines, std::vector<std::string>{"501/14/150/0/2"});
  EXPECT_EQ(made.included, "150");
  EXPECT_EQ(made.count, 1);
}

TEST_F(ShipmentInclusiveTax, TheCustomersFractionSettingRoundsTheSettledTax) {
  // 1,050 at 10 % includes 95.4545...
  struct Row {
    int16_t fraction;
    const char* line;
  };
  // NSykdHasu is the exact tax less the rounded one, and NSykdBaitan the rounded one less the
  // line's own 95. Setting 1 rounds up: 95.4545 - 96 = -0.5455 and 96 - 95 = 1. The other settings
  // reach 95 here, so this amount does not tell rounding down from rounding to the nearest.
  const Row rows[] = {{0, "501/14/95/0.4545/0"},
                      {1, "501/14/96/-0.5455/1"},
                      {2, "501/14/95/0.4545/0"},
                      {5, "501/14/95/0.4545/0"}};  // beyond 0, 1, 2: to the nearest
  for (const Row& row : rows) {
    SCOPED_TRACE(row.fraction);
    Settings(1, row.fraction, 1);
    EXPECT_EQ(Make({Included(501, "1050", "95")}).lines, std::vector<std::string>{row.line});
  }
}

TEST_F(ShipmentInclusiveTax, MethodThreeRoundsTheLinesOwnTaxAndMethodTwoAddsTheOutsideFractions) {
  struct Row {
    const char* name;
    int16_t slipMethod;
    int16_t companyRule;
    std::vector<std::vector<Column>> lines;
    std::vector<std::string> made;
  };
  // An outside-tax line of kind 7 that does not set NSykdKomi, unlike the old adjustment lines.
  // Only its fraction 0.6 can matter to the settled tax.
  const std::vector<Column> outsideTax = {
      {"NSykdMkbn", I2(7)}, {"NSykdSotozei", Cy("10")}, {"NSykdHasu", Cy("0.6")}};
  // Method 3: 45.5 + 45.4 = 90.9, rounded down to 90, leaves 0.9, and 90 - 90.9 = -0.9. Method 2:
  // 95.4545 + 0.6 = 96.0545, so 96 with 0.0545 left, 1 above the line's own 95. Method 1 ignores
  // the 0.6 and stays at 95.
  const Row rows[] = {
      {"method 3: the lines' own tax, rounded down",
       1,
       0,
       {Included(501, "500", "45.5"), Included(502, "500", "45.4")},
       {"501/14/90/0.9/-0.9"}},
      {"method 2 adds the fraction of the group's outside-tax line",
       2,
       1,
       {Included(501, "1050", "95"), outsideTax},
       {"501/14/96/0.0545/1"}},
      {"method 1 does not",
       1,
       1,
       {Included(501, "1050", "95"), outsideTax},
       {"501/14/95/0.4545/0"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Customer method 1 under rule 0 leads to method 3. Customer method 2 under rule 1 lets the
    // slip's own method through, which is how the last two rows reach methods 2 and 1.
    Settings(row.companyRule == 0 ? 1 : 2, 0, row.companyRule);
    EXPECT_EQ(Make(row.lines, 0, row.slipMethod).lines, row.made);
  }
}

TEST_F(ShipmentInclusiveTax, WhichLinesTakePartAndWhichRepresentsTheGroup) {
  Settings(1, 0, 1);
  // A line tied to an order but with NsykdSiji 0. It is dropped only while the slip is new, that
  // is, while NSykhID is 0.
  const std::vector<Column> untaken = {{"NSykdNJucdID", I4(77)}, {"NsykdSiji", I2(0)}};
  struct Row {
    const char* name;
    std::vector<std::vector<Column>> lines;
    int32_t headerId;
    std::vector<std::string> made;
    int32_t count;
    const char* included;
  };
  // In the negative group 550 - 2200 = -1650, and -2200 lies below that sum, so 502 represents it.
  // In the all-negative group the sum is -2750 and neither line lies below it, so 501 stays. The
  // count is lines made less old adjustment lines: 1 - 2 = -1 in the last row, whose old taxes of
  // 100 and 1 do not enter the new one.
  const Row rows[] = {
      {"a group of positive amounts keeps its first line",
       {Included(501, "550", "50"), Included(502, "1100", "100")},
       0,
       {"501/14/150/0/0"},
       1,
       "150"},
      {"a negative group takes a later line below its sum",
       {Included(501, "550", "50"), Included(502, "-2200", "-200")},
       0,
       {"502/14/-150/0/0"},
       1,
       "-150"},
      {"an all-negative group keeps its first line",
       {Included(501, "-550", "-50"), Included(502, "-2200", "-200")},
       0,
       {"501/14/-250/0/0"},
       1,
       "-250"},
      {"a line of kind 4 takes no part",
       {Included(501, "1100", "100"), Included(502, "1100", "100", {{"NSykdMkbn", I2(4)}})},
       0,
       {"501/14/100/0/0"},
       1,
       "100"},
      {"a new slip's untaken order line takes no part",
       {Included(501, "1100", "100"), Included(502, "1100", "100", untaken)},
       0,
       {"501/14/100/0/0"},
       1,
       "100"},
      {"an update's does",
       {Included(501, "1100", "100"), Included(502, "1100", "100", untaken)},
       40,
       {"501/14/200/0/0"},
       1,
       "200"},
      {"a group of nothing makes no line", {Included(501, "0", "0")}, 0, {}, 0, "0"},
      {"old adjustment lines are counted off",
       {Included(501, "1100", "100"),
        {{"NSykdMkbn", I2(7)}, {"NSykdKomi", I2(1)}, {"NSykdUchizei", Cy("100")}},
        {{"NSykdMkbn", I2(7)}, {"NSykdKomi", I2(1)}, {"NSykdUchizei", Cy("1")}}},
       0,
       {"501/14/100/0/0"},
       -1,
       "100"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const Made made = Make(row.lines, row.headerId);
    EXPECT_EQ(made.lines, row.made);
    EXPECT_EQ(made.count, row.count);
    EXPECT_EQ(made.included, row.included);
  }
}

TEST_F(ShipmentInclusiveTax, MethodsZeroAndFourSettleNothing) {
  const std::vector<Column> oldLine = {
      {"NSykdMkbn", I2(7)}, {"NSykdKomi", I2(1)}, {"NSykdUchizei", Cy("100")}};
  for (const int16_t customerTax : {0, 4}) {
    SCOPED_TRACE(customerTax);
    Settings(customerTax, 0, 0);
    const Made made = Make({Included(501, "1100", "100"), oldLine});
    EXPECT_EQ(made.lines, std::vector<std::string>{});
    // The old line is counted off even though nothing replaces it: 0 - 1 = -1.
    EXPECT_EQ(made.count, -1);
    EXPECT_EQ(made.included, "-1");  // as the header had it
  }
}

}  // namespace
