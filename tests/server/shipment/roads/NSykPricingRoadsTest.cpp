// One order line priced on the three roads that take its open quantity at its unit price: the
// order's open amount booked when a shipment is registered from it, a shipment slip built from
// the order, and a sales slip built from the order by the sales slip reader. Under each company
// fraction setting the three give one amount.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "RoadsFixture.h"
#include "server/sales/NDfReadInterface.h"

namespace {

using com::HRESULT;
using nsyk_test::Cy;
using nsyk_test::I2;
using nsyk_test::I4;
using nsyk_test::LastError;
using nsyk_test::Shown;

// Both builds are boiled down to a string of goods amounts such as "334|335", so recordsets with
// different column names can be held against one expected text. Both callers name order 900, so a
// test has to insert that order before it asks for a build.
class ShipmentPricingRoads : public nsyk_test::RoadsTest {
 protected:
  void SetUp() override {
    RoadsTest::SetUp();
    // The inserted rate is 10 % from 20191001 on, so it covers the slip date. The tax-included
    // prices of the second test rely on it: 110 / 1.1 = 100 and 110.55 / 1.1 = 100.5.
    Execute("UPDATE NTaxRate SET NTaxRateEndDate = 99991231");
    Insert("NTaxRate", {{"NTaxRateKbn", I2(2)},
                        {"NTaxRateRate", Cy("0.1")},
                        {"NTaxRateStartDate", I4(20191001)},
                        {"NTaxRateEndDate", I4(99991231)},
                        {"NTaxRateReducedTaxFlg", I2(1)},
                        {"NTaxRateReducedTaxRate", Cy("0.08")}});
    Execute("UPDATE NSmsm SET NSmsmNEmsSoOldID = 101, NSmsmSoukoCode = 'W1'");
  }

  // The goods lines' amounts of a recordset, joined by "|".
  static std::string Amounts(ado::Recordset& lines, const char* kind, const char* amount) {
    std::string out;
    for (lines.MoveFirst(); !lines.IsEOF(); lines.MoveNext()) {
      // Lines of another kind, such as tax lines, must not shift the string. Without goods lines
      // the result is empty, which differs from the "none" of a build that returned no lines at
      // all.
      if (lines.GetValue(kind).ToI4() == 0)
        out += (out.empty() ? "" : "|") + Shown(lines.GetValue(amount));
    }
    return out;
  }

  // A shipment slip of 1 of each order line, registered.
  static void ShipOneOfEach() {
    ado::RecordsetPtr header, lines;
    // Instruction 2 takes 1 from the order line and leaves the rest open: 4.333 - 1 = 3.333, the
    // quantity both builds then price.
    ShipFromOrder(header, lines, "1", 1, 2, {{"NSykdSketa", I2(3)}});
    AddLine(*lines, {{"NSykdSuryo", Cy("1")},
                     {"NSykdNJucdID", I4(2)},
                     {"NsykdSiji", I2(2)},
                     {"NSykdSketa", I2(3)},
                     {"NSykdTketa", I2(1)},
                     {"NSykdTanka", Cy("100.5")}});
    header->MoveFirst();
    lines->MoveFirst();
    HRESULT hr = com::S_OK;
    InsertSlip(*header, *lines, &hr);
    ASSERT_EQ(hr, com::S_OK) << LastError();
  }

  static std::string ShipmentBuilt(int16_t tax = 1) {
    const ado::RecordsetPtr caller =
        ClientHeader({{"NSykhNJuchID", I4(900)}, {"NSykhTax", I2(tax)}});
    com::Variant h, l;
    // An ASSERT cannot stand in a function that returns a string, so a failed call is recorded
    // here and the text is still compared by the test.
    EXPECT_EQ(Reader()->GetNSykNJucNMit(80, caller.get(), &h, &l), com::S_OK) << LastError();
    if (l.IsEmpty())
      return "none";
    return Amounts(*ado::Recordset::FromVariant(l), "NSykdMkbn", "NSykdKingaku");
  }

  static std::string SaleBuilt(int16_t tax = 1) {
    ado::RecordsetPtr caller;
    EXPECT_EQ(nuvschema::MakeEmptyRecordset("NDfhResult", caller), com::S_OK);
    // Of the ids that could name a source slip only NDfhNJuchID is filled, so the lines come from
    // the order and not from the shipment registered before.
    AddRow(*caller, {{"NDfhResult", I4(0)},
                     {"NDfhDkbn", I2(50)},
                     {"NDfhDenku", I2(0)},
                     {"NDfhYmd1", I4(nsyk_test::kSlipDate)},
                     {"NDfhYmd2", I4(nsyk_test::kSlipDate)},
                     {"NDfhLink1OldID", I4(1001)},
                     {"NDfhNTmsmHasu", I2(0)},
                     {"NDfhTax", I2(tax)},
                     {"NDfhNJuchID", I4(900)},
                     {"NDfhNMithID", I4(0)},
                     {"NDfhNSykhID", I4(0)},
                     {"NDfhTanOldID", I4(1)},
                     {"NDfhBmnOldID", I4(101)},
                     {"NDfhCykOldID", I4(0)}});
    const auto sales = Make<nuvndfregist::INUVONDfRead>(nuvndfregist::kProgIdNUVONDfRead);
    com::Variant h, l;
    EXPECT_EQ(sales->GetNDfNMitNJuc(80, 0, caller.get(), &h, &l), com::S_OK) << LastError();
    if (l.IsEmpty())
      return "none";
    return Amounts(*ado::Recordset::FromVariant(l), "NDfMkbn", "NDfKingaku");
  }
};

TEST_F(ShipmentPricingRoads, OneLineGivesOneAmountOnEveryRoadUnderEachFractionSetting) {
  struct Case {
    int16_t stored;        // CompLastHasuuWayHanbai
    const char* expected;  // 3.333 at 100 (333.3) | 3.333 at 100.5 (334.9665)
  };
  // It takes both amounts to tell the settings apart: 333.3 gives 333 under 1 and 2 alike, and
  // 334.9665 gives 335 under 0 and 2 alike. Only the pair differs in every row.
  const Case cases[] = {
      {0, "334|335"},  // up
      {1, "333|334"},  // down
      {2, "333|335"},  // to the nearest
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    for (const char* table : {"NSykh", "NSykd", "NJuch", "NJucd"})
      Execute(std::string("DELETE FROM ") + table);
    StockRow();
    // This has to come before the shipment: the order's open amount is rounded and stored when the
    // slip is registered, while the two builds round when they are asked.
    Execute("UPDATE CompLast SET CompLastHasuuWayHanbai = " + std::to_string(c.stored));
    InsertOrder();
    // The stored 433 cannot lead to the expected amount by subtraction: 433 - 100 = 333, but
    // rounding up has to give 334. The open amount must be priced anew from 3.333 at 100.
    InsertOrderLine(1, 0,
                    {{"NJucdSuryo", Cy("4.333")},
                     {"NJucdSketa", I2(3)},
                     {"NJucdKingaku", Cy("433")},
                     {"NJucdZan", Cy("433")}});
    InsertOrderLine(2, 1,
                    {{"NJucdSuryo", Cy("4.333")},
                     {"NJucdSketa", I2(3)},
                     {"NJucdTketa", I2(1)},
                     {"NJucdTanka", Cy("100.5")},
                     {"NJucdKingaku", Cy("435")},
                     {"NJucdZan", Cy("435")}});
    ShipOneOfEach();
    std::string open = Query("SELECT NJucdZan FROM NJucd ORDER BY NJucdEda");
    // Query ends each row with a line break, so "334\n335\n" becomes "334|335|"; hence the extra
    // "|" on the expected side.
    std::replace(open.begin(), open.end(), '\n', '|');
    EXPECT_EQ(open, std::string(c.expected) + "|");
    EXPECT_EQ(ShipmentBuilt(), c.expected);
    EXPECT_EQ(SaleBuilt(), c.expected);
  }
}

TEST_F(ShipmentPricingRoads, ATaxIncludedLineTakenOverWithoutTaxGivesOneAmountOnBothBuilds) {
  struct Case {
    int16_t stored;        // CompLastHasuuWayHanbai
    const char* expected;  // 3.333 at 110 less its tax (100) | at 110.55 less its tax (100.5)
  };
  const Case cases[] = {{0, "334|335"}, {1, "333|334"}, {2, "333|335"}};
  InsertOrder();
  InsertOrderLine(1, 0,
                  {{"NJucdSuryo", Cy("3.333")},
                   {"NJucdSketa", I2(3)},
                   {"NJucdKomi", I2(1)},
                   {"NJucdTanka", Cy("110")},
                   {"NJucdKingaku", Cy("367")}});
  InsertOrderLine(2, 1,
                  {{"NJucdSuryo", Cy("3.333")},
                   {"NJucdSketa", I2(3)},
                   {"NJucdTketa", I2(2)},
                   {"NJucdKomi", I2(1)},
                   {"NJucdTanka", Cy("110.55")},
                   {"NJucdKingaku", Cy("368")}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    Execute("UPDATE CompLast SET CompLastHasuuWayHanbai = " + std::to_string(c.stored));
    // Tax 0 on the caller's header is what makes the builds take the tax out of the price. Nothing
    // is shipped here, so the order is inserted once and only the setting changes between rounds.
    EXPECT_EQ(ShipmentBuilt(0), c.expected);
    EXPECT_EQ(SaleBuilt(0), c.expected);
  }
}

}  // namespace
