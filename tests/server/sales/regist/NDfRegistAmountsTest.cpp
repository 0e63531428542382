// Fraction-handling settings and the amounts of linked order and shipment lines.
//
// The company's settings here: sales side stored 1 (down, partner code 0), purchase side stored
// 0 (up, partner code 1); so a sales-side amount is cut and a purchase-side one rounded up.
// Customer 1001 rounds down, 1002 half up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NDfRegistFixture.h"
#include "platform/schema/EmptyLayouts.h"

namespace {

using com::Currency;
using ndfregist_test::Column;
using ndfregist_test::Cy;
using ndfregist_test::I2;
using ndfregist_test::I4;
using namespace nuvndfregist;

// The date the partner lookups are asked for. Partner 1005 becomes valid one day later, so this
// day and the next give different answers for a customer billed through it.
constexpr int32_t kAmountsDate = 20240510;

// Turns a case table's double into Currency, so that arguments and expected amounts meet as
// Currency values and not as doubles.
Currency AmountOfValue(double v) {
  return Currency::Double(v);
}

// A one-row recordset of a table layout with the columns given.
ado::RecordsetPtr Row(com::HRESULT (*make)(ado::RecordsetPtr&),
                      const std::vector<Column>& columns) {
  // The function returns a value, so gtest's ASSERT macros cannot be used in it; a failed make is
  // recorded with EXPECT instead.
  ado::RecordsetPtr rows;
  EXPECT_EQ(make(rows), com::S_OK);
  rows->AddNew();
  for (const Column& column : columns)
    rows->SetValue(column.first, column.second);
  // Update stores the new row. Callers pass the recordset on as it stands then, without moving the
  // cursor.
  rows->Update();
  return rows;
}

// Each test starts from one company row and a small net of customers (NTmsm) and suppliers
// (NRmsm). Where a partner is billed through another, the two have different rounding codes, so
// the answer shows whose row it came from. The tests call the step methods directly on recordsets
// built in memory and check the returned amount or the fields changed.
class Amounts : public ndfregist_test::RegistTest {
 protected:
  void SetUp() override {
    RegistTest::SetUp();
    InsertCompany(0, 1, 0);
    Partner("NTmsm", 1001, 1001, 0);
    Partner("NTmsm", 1002, 1002, 2);
    Partner("NTmsm", 1003, 1002, 0);  // billed through 1002
    // Customer 1004 has code 1 of its own and its billing customer code 2. Until 1005 is valid the
    // lookup has to fall back to 1; from its start date on it has to give 2.
    Partner("NTmsm", 1004, 1005, 1);  // billed through 1005, not valid yet
    Partner("NTmsm", 1005, 1005, 2, kAmountsDate + 1);
    Partner("NRmsm", 2001, 2001, 1);
    Partner("NRmsm", 2002, 2003, 0);  // paid through 2003
    Partner("NRmsm", 2003, 2003, 2);
    services_ = Services();
  }

  // The table name is also the prefix of its columns, so one helper fills both customers and
  // suppliers. A partner billed directly passes its own id as billing.
  static void Partner(const std::string& table, int32_t id, int32_t billing, int16_t hasu,
                      int32_t start = 20200101) {
    Insert(table, {{table + "ID", I4(id)},
                   {table + "OldID", I4(id)},
                   {table + "OcdOldID", I4(billing)},
                   {table + "Hasu", I2(hasu)},
                   {table + "RealStartDate", I4(start)},
                   {table + "RealEndDate", I4(99991231)}});
  }

  std::unique_ptr<ndfregist_test::RegistSteps> services_;
};

// The stored setting and the partner's code number the first two ways the other way round: stored
// 0 becomes 1, 1 becomes 0, and 2 stays 2. Kinds 50, 60, 80 and 90 take the sales setting, kinds
// 10, 20, 30 and 85 the purchase one.
TEST_F(Amounts, CompanySettingSpeaksThePartnersCode) {
  struct Row {
    int16_t sales;
    int16_t purchase;
    int16_t kind;
    int16_t code;
  };
  // The 9 stands in the setting the kind must not use, so that a value taken from the wrong side
  // stands out.
  const Row rows[] = {{0, 9, 50, 1}, {1, 9, 60, 0}, {2, 9, 80, 2}, {0, 9, 90, 1},
                      {9, 0, 10, 1}, {9, 1, 20, 0}, {9, 2, 30, 2}, {9, 1, 85, 0}};
  for (const Row& row : rows) {
    SCOPED_TRACE("kind " + std::to_string(row.kind));
    // The old row goes first, so that the new one is the only company row. The services object
    // stays the same, so a setting kept from the row before would give a wrong code, for example 1
    // instead of 0 for kind 60.
    session().Execute("DELETE FROM CompLast");
    InsertCompany(0, row.sales, row.purchase);
    EXPECT_EQ(services_->GetCompanyRounding(row.kind), row.code);
  }
}

// The code comes from the billing partner if that one is valid at the date, otherwise from the
// partner itself. The start date counts as valid, and an unknown partner gives 0.
TEST_F(Amounts, PartnerSettingFollowsTheBillingPartnerValidAtTheDate) {
  EXPECT_EQ(services_->GetCustomerRounding(1001, kAmountsDate), 0);
  EXPECT_EQ(services_->GetCustomerRounding(1002, kAmountsDate), 2);
  EXPECT_EQ(services_->GetCustomerRounding(1003, kAmountsDate), 2);  // its billing customer's
  EXPECT_EQ(services_->GetCustomerRounding(1004, kAmountsDate), 1);  // billing one not valid yet
  EXPECT_EQ(services_->GetCustomerRounding(1004, kAmountsDate + 1), 2);  // from the next day it is
  EXPECT_EQ(services_->GetCustomerRounding(1999, kAmountsDate), 0);      // unknown
  EXPECT_EQ(services_->GetSupplierRounding(2001, kAmountsDate), 1);
  // Supplier 2002 has code 0 itself, so the 2 can only come from 2003.
  EXPECT_EQ(services_->GetSupplierRounding(2002, kAmountsDate), 2);
  EXPECT_EQ(services_->GetSupplierRounding(2999, kAmountsDate), 0);
}

// The undelivered quantity is valued at the unit price or, when the price is 0, as a share of the
// line's amount. A done line is worth 0, and a line of kind 1 keeps its full amount until it is
// done, whatever was sold.
TEST_F(Amounts, OutstandingAmountOfAnOrderLine) {
  struct Case {
    const char* name;
    int16_t kind;
    int16_t lineKind;
    double quantity, sold, shipped, price, amount;
    int16_t done;
    double outstanding;
  };
  // With 10 ordered, 2 sold and 3 shipped, 5 are open for kind 80: 1001 * 5 / 10 = 500.5, cut to
  // 500, or 5 * 100.5 = 502.5, cut to 502. Kind 85 leaves the shipped quantity out, so 8 are open:
  // 1001 * 8 / 10 = 800.8, rounded up to 801. With an ordered quantity of 0 there is no share to
  // divide by and the amount stays.
  const Case cases[] = {
      {"nothing delivered", 80, 0, 10, 0, 0, 100, 1000, 0, 1000},
      {"nothing delivered, done", 80, 0, 10, 0, 0, 100, 1000, 1, 0},
      {"special line", 80, 1, 10, 2, 0, 100, 1000, 0, 1000},
      {"special line, done", 80, 1, 10, 2, 0, 100, 1000, 1, 0},
      {"order received counts shipped and sold, in proportion", 80, 0, 10, 2, 3, 0, 1001, 0, 500},
      {"at the unit price, cut", 80, 0, 10, 2, 3, 100.5, 1000, 0, 502},
      {"purchase order counts the sold only, rounded up", 85, 0, 10, 2, 3, 0, 1001, 0, 801},
      {"no ordered quantity leaves the amount", 80, 0, 0, 1, 0, 0, 500, 0, 500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ado::RecordsetPtr line =
        Row(&nuvschema::MakeNJucdRecordset, {{"NJucdDkbn", I2(c.kind)},
                                             {"NJucdMkbn", I2(c.lineKind)},
                                             {"NJucdSuryo", Cy(c.quantity)},
                                             {"NJucdRuikei", Cy(c.sold)},
                                             {"NJucdHaraiRuikei", Cy(c.shipped)},
                                             {"NJucdTanka", Cy(c.price)},
                                             {"NJucdKingaku", Cy(c.amount)},
                                             {"NJucdSumiFlg", I2(c.done)}});
    EXPECT_EQ(services_->CalcOrderLine(*line), AmountOfValue(c.outstanding));
  }
}

// Both sold quantities count against the shipped one, and the tax is added to the amount. With 10
// shipped, 2 and 1 sold, 7 are in transit: 1001 * 0.7 = 700.7 gives 701, and at the unit price 7 *
// 100.5 = 703.5 gives 704. The tax always goes in proportion, 81 * 0.7 = 56.7 giving 57, even when
// the amount uses the price.
TEST_F(Amounts, InTransitAmountOfAShipmentLine) {
  struct Case {
    const char* name;
    int16_t lineKind;
    double quantity, sold, sold2, price, amount, tax;
    int16_t done;
    double inTransit;
  };
  // Shipments (kind 25) round by the purchase side: up.
  const Case cases[] = {
      {"nothing sold", 0, 10, 0, 0, 100, 1000, 80, 0, 1080},
      {"nothing sold, done", 0, 10, 0, 0, 100, 1000, 80, 1, 0},
      {"special line", 1, 10, 2, 0, 100, 1000, 80, 0, 1080},
      {"in proportion", 0, 10, 2, 1, 0, 1001, 81, 0, 701 + 57},
      {"at the unit price", 0, 10, 2, 1, 100.5, 1001, 81, 0, 704 + 57},
      {"no shipped quantity leaves the amounts", 0, 0, 1, 0, 0, 1001, 81, 0, 1082},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ado::RecordsetPtr line =
        Row(&nuvschema::MakeNSykdRecordset, {{"NSykdDkbn", I2(25)},
                                             {"NSykdMkbn", I2(c.lineKind)},
                                             {"NSykdSuryo", Cy(c.quantity)},
                                             {"NSykdRuikei", Cy(c.sold)},
                                             {"NSykdRuikei2", Cy(c.sold2)},
                                             {"NSykdTanka", Cy(c.price)},
                                             {"NSykdKingaku", Cy(c.amount)},
                                             {"NSykdSotozei", Cy(c.tax)},
                                             {"NSykdSumiFlg", I2(c.done)}});
    EXPECT_EQ(services_->CalcShipmentLine(*line), AmountOfValue(c.inTransit));
  }
}

// A price other than 0 is used first: quantity times price, even when the reference quantity is 0.
// Without a price the reference amount is scaled by quantity over reference quantity: 1001 * 3 / 4
// = 750.75, cut to 750 for kind 50 and rounded up to 751 for kind 10.
TEST_F(Amounts, LineAmountOfAQuantity) {
  struct Case {
    const char* name;
    int16_t kind;
    double quantity, price, referenceQuantity, referenceAmount, amount;
  };
  // With neither a price nor a reference quantity, the size of the reference amount is kept and
  // takes the sign of the quantity, so -500 becomes 500 for a quantity of 2. A quantity of 0 has
  // no sign to give and leaves -500 alone. Results are held within plus and minus 9,999,999,999.
  const Case cases[] = {
      {"in proportion, cut", 50, 3, 0, 4, 1001, 750},
      {"at the unit price, cut", 50, 3, 333.5, 4, 1001, 1000},
      {"in proportion, rounded up", 10, 3, 0, 4, 1001, 751},
      {"zero reference quantity keeps the amount", 50, 2, 0, 0, 500, 500},
      {"zero reference quantity, a return takes the amount back", 50, -2, 0, 0, 500, -500},
      {"zero reference quantity, a return of a negative amount", 50, -2, 0, 0, -500, -500},
      {"zero reference quantity, a sale of a negative amount", 50, 2, 0, 0, -500, 500},
      {"no quantity at all keeps the amount as it is", 50, 0, 0, 0, -500, -500},
      {"zero reference quantity, capped", 50, 1, 0, 0, 12'000'000'000, 9'999'999'999},
      {"zero reference quantity, a return capped", 50, -1, 0, 0, 12'000'000'000, -9'999'999'999},
      {"just below the cap", 50, 1, 9'999'999'999, 0, 0, 9'999'999'999},
      {"at the cap", 50, 1, 10'000'000'000, 0, 0, 9'999'999'999},
      {"just above the negative cap", 50, -1, 9'999'999'999, 0, 0, -9'999'999'999},
      {"a negative amount is capped too", 50, -1, 10'000'000'000, 0, 0, -9'999'999'999},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(services_->CalcLineAmount(c.kind, AmountOfValue(c.quantity), AmountOfValue(c.price),
                                        AmountOfValue(c.referenceQuantity),
                                        AmountOfValue(c.referenceAmount)),
              AmountOfValue(c.amount));
  }
}

TEST_F(Amounts, OrderLineRecomputedForItsNewQuantity) {
  struct Case {
    const char* name;
    int16_t kind;
    int16_t slipTax;
    int16_t lineKind;
    int16_t included;
    // kingaku, genka, baika, sotozei, uchizei, hasu, arari
    double expected[7];
  };
  // Quantity 3 (was 4): unit price 1005, cost 600, selling price 1200, rate 10 %, purchase
  // rate 10 %, customer 1001 (down). The old amounts are 4 times the prices; tax fields 7.
  const Case cases[] = {
      {"purchase order: the amount only", 85, 1, 0, 0, {3015, 2400, 4800, 7, 7, 7, 7}},
      {"outer tax per slip", 80, 1, 0, 0, {3015, 1800, 3600, 301, 0, 0.5, 1215}},
      {"inner tax: the cost without its tax", 80, 1, 0, 1, {3015, 1800, 3600, 0, 274, 0, 1104}},
      {"no tax on the slip", 80, 0, 0, 0, {3015, 1800, 3600, 0, 0, 0, 1215}},
      {"line kind 3 profits without the cost", 80, 1, 3, 0, {3015, 1800, 3600, 301, 0, 0.5, 3015}},
      {"other line kinds have no profit", 80, 1, 5, 0, {3015, 1800, 3600, 301, 0, 0.5, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ado::RecordsetPtr header = Row(
        &nuvschema::MakeNJuchRecordset,
        {{"NJuchDkbn", I2(c.kind)}, {"NJuchTax", I2(c.slipTax)}, {"NJuchLink1OldID", I4(1001)}});
    // The line already holds the new quantity 3, while its amounts are still those of 4. The 7s in
    // the tax and profit fields show whether a field was written: a purchase order must leave
    // them, and the other cases must replace them, if only by 0.
    const ado::RecordsetPtr line =
        Row(&nuvschema::MakeNJucdRecordset, {{"NJucdDkbn", I2(c.kind)},
                                             {"NJucdMkbn", I2(c.lineKind)},
                                             {"NJucdSuryo", Cy(3)},
                                             {"NJucdTanka", Cy(1005)},
                                             {"NJucdKingaku", Cy(4020)},
                                             {"NJucdGentan", Cy(600)},
                                             {"NJucdGenka", Cy(2400)},
                                             {"NJucdBaitan", Cy(1200)},
                                             {"NJucdBaika", Cy(4800)},
                                             {"NJucdTax", I2(1)},
                                             {"NJucdKomi", I2(c.included)},
                                             {"NJucdTaxRate", Cy(0.1)},
                                             {"NJucdTaxRateShi", Cy(0.1)},
                                             {"NJucdTketa", I2(0)},
                                             {"NJucdSotozei", Cy(7)},
                                             {"NJucdUchizei", Cy(7)},
                                             {"NJucdHasu", Cy(7)},
                                             {"NJucdArari", Cy(7)}});
    // The old quantity has to be passed separately because the line no longer holds it.
    EXPECT_EQ(services_->RecalcOrderAmounts(c.kind, AmountOfValue(4), kAmountsDate, *header, *line),
              com::S_OK);
    // The order of these names must match the order of the values in expected.
    const char* columns[] = {"NJucdKingaku", "NJucdGenka", "NJucdBaika", "NJucdSotozei",
                             "NJucdUchizei", "NJucdHasu",  "NJucdArari"};
    for (int i = 0; i < 7; ++i)
      EXPECT_EQ(line->GetValue(columns[i]).cy(), AmountOfValue(c.expected[i])) << columns[i];
  }
}

// Line kind 7 marks a tax line. Its outer tax goes into the second total, while the outer tax on
// ordinary lines is ignored; otherwise the second case would count 200 instead of 100.
TEST_F(Amounts, OrderTotals) {
  struct LineSpec {
    int16_t lineKind;
    double amount;
    int16_t included;
    double outer, inner;
  };
  // The range is checked on goods and tax together: 9,999,999,990 fits alone, but with 10 tax it
  // reaches 10,000,000,000, so the goods total becomes the limit and the tax totals 0. A negative
  // total is limited in the same way and keeps its sign.
  struct Case {
    const char* name;
    int16_t kind;
    int16_t slipTax;
    std::vector<LineSpec> lines;
    double goods, outer, inner;
  };
  // The order's header totals are its lines', as every order's (framework/OrderTotals.h): the
  // amounts but the tax lines', the tax lines' tax, the other lines' included tax.
  const Case cases[] = {
      {"purchase order: its tax lines' tax",
       85,
       3,
       {{0, 1000, 0, 0, 0}, {7, 0, 0, 100, 0}},
       1000,
       100,
       0},
      {"order received: the lines' included tax too",
       80,
       1,
       {{0, 1000, 0, 100, 0}, {0, 550, 1, 0, 50}, {7, 0, 0, 100, 0}},
       1550,
       100,
       50},
      {"the lines' own tax without a tax line is no tax of the slip",
       80,
       3,
       {{0, 1000, 0, 100, 0}, {0, 550, 1, 0, 50}},
       1550,
       0,
       50},
      {"no tax worked out from the rates",
       80,
       1,
       {{0, 1004, 0, 0, 0}, {0, 1004, 0, 0, 0}},
       2008,
       0,
       0},
      {"totals without tax (method 4)", 80, 4, {{0, 1000, 0, 0, 0}, {7, 0, 0, 100, 0}}, 1000, 0, 0},
      {"beyond the range",
       80,
       1,
       {{0, 9'999'999'990, 0, 0, 0}, {7, 0, 0, 10, 0}},
       9'999'999'999,
       0,
       0},
      {"far below the range keeps its sign",
       80,
       0,
       {{0, -10'000'000'000, 0, 0, 0}},
       -9'999'999'999,
       0,
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ado::RecordsetPtr header =
        Row(&nuvschema::MakeNJuchRecordset, {{"NJuchDkbn", I2(c.kind)},
                                             {"NJuchTax", I2(c.slipTax)},
                                             {"NJuchLink1OldID", I4(1002)},
                                             {"NJuchYmd1", I4(kAmountsDate)}});
    ado::RecordsetPtr lines;
    ASSERT_EQ(nuvschema::MakeNJucdRecordset(lines), com::S_OK);
    for (const LineSpec& l : c.lines) {
      lines->AddNew();
      lines->SetValue("NJucdMkbn", I2(l.lineKind));
      lines->SetValue("NJucdKingaku", Cy(l.amount));
      lines->SetValue("NJucdKomi", I2(l.included));
      // Each line is taxable at 10 %, so a total worked out from the rates would differ from the
      // expected one: two lines of 1004 would bring about 200 of tax where 0 is expected.
      lines->SetValue("NJucdTax", I2(1));
      lines->SetValue("NJucdTaxRate", Cy(0.1));
      lines->SetValue("NJucdSotozei", Cy(l.outer));
      lines->SetValue("NJucdUchizei", Cy(l.inner));
      lines->Update();
    }
    // The cursor still stands where the last Update left it, so the sum must not depend on
    // starting at the first line.
    EXPECT_EQ(services_->CalcOrderTotals(*header, *lines), com::S_OK);
    EXPECT_EQ(header->GetValue("NJuchKingaku1").cy(), AmountOfValue(c.goods));
    EXPECT_EQ(header->GetValue("NJuchKingaku2").cy(), AmountOfValue(c.outer));
    EXPECT_EQ(header->GetValue("NJuchKingaku3").cy(), AmountOfValue(c.inner));
  }
}

}  // namespace
