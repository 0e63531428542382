// The prices of a product row: the selling price by price master, rank and rate with the tax
// convention, the cost by the cost switch and valuation method, the purchase price, the party's
// latest line, and the digit rules that keep every price within what its decimals can show.
#include <gtest/gtest.h>

#include <string>

#include "NDfReadProductFixture.h"

namespace {

using namespace ndfread_test;
using namespace nuvndfregist;

// These values select the side on which price master and rate rows are stored. A row written for
// the wrong side would not belong to the party being looked up.
constexpr int16_t kCustomers = 2;
constexpr int16_t kSuppliers = 0;

class UnitPrices : public ProductLookupTest {
 protected:
  // Expected amounts are text, so a comparison also covers the decimals, as in "5.3" or
  // "999999.99". An empty product or instruction list means that the fixture's defaults apply.
  struct Case {
    const char* name;
    Columns product;
    Columns instruction;
    const char* agreed;  // the price master's price, or null for no row
    int16_t groupRate;   // the party's rate for the product's rate group, 0 for no row
    const char* price;
    const char* cost;
    const char* standard;
    int16_t komi;
  };

  // Each case gets a product and a rate group of its own.
  static void Check(int16_t kind, int32_t party, const Case& c, int32_t product) {
    SCOPED_TRACE(c.name);
    Columns product_columns = c.product;
    // The product id doubles as its rate group id. A rate stored for one case, such as 80 for
    // product 6005, therefore cannot reach the product of another case.
    product_columns.push_back({"NSmsmKakeGroupOldID", L(product)});
    Product(product, product_columns);
    // Kinds 10 and 85 deal with suppliers and every other kind is treated as a customer's. A new
    // purchase-side kind has to be added here, or its agreed prices and rates land on the wrong
    // side.
    const int16_t side = kind == 10 || kind == 85 ? kSuppliers : kCustomers;
    // Null and "0" are different cases: null stores no price master row, while "0" stores one
    // whose price has to be passed over.
    if (c.agreed != nullptr)
      AgreedPrice(side, party, product, c.agreed);
    if (c.groupRate != 0)
      GroupRate(side, party, product, c.groupRate);
    Columns instruction = c.instruction;
    instruction.push_back({"NTmsmOldID", L(party)});
    ado::RecordsetPtr row = Lookup(kind, Instruction(product, instruction));
    // A failed ASSERT leaves this function but not the loop that called it, so the remaining cases
    // still run.
    ASSERT_TRUE(row);
    ASSERT_EQ(row->GetValue("NSmsmResult"), L(0));
    EXPECT_EQ(Text(*row, "NSmsmBaika"), c.price);
    EXPECT_EQ(Text(*row, "NSmsmGen"), c.cost);
    EXPECT_EQ(Text(*row, "NSmsmHyo"), c.standard);
    EXPECT_EQ(row->GetValue("NSmsmKomi"), S(c.komi));
  }
};

// The default product has standard price 1000 and cost 600. A nonzero price master price comes
// first, then the group rate on the standard price, then the rank's price times the party rate.
// With 880 agreed the rates are ignored; without it a group rate of 80 gives 1000 x 80% = 800,
// even at rank 3; with neither, rank 1 at rate 90 gives 950 x 90% = 855.
TEST_F(UnitPrices, SellingPriceByPriceMasterRankRateAndTaxConvention) {
  // The same prices as the default product with 10% tax already inside: 1000 becomes 1100 and 600
  // becomes 660. Taking the tax out must lead back to exactly the default figures.
  const Columns taxIncluded = {
      {"NSmsmKomi", S(1)}, {"NSmsmHyo", M("1100")}, {"NSmsmGen", M("660")}};
  // The tax step runs after the price is chosen, so an agreed 500 becomes 550. NSmsmReducedTaxHan
  // lowers the rate for the selling and standard price to 8% (1080) but leaves the cost at 10%
  // (660). With tax setting 0 the amounts lose their tax while NSmsmKomi still reports 1, so the
  // flag alone does not tell whether tax is inside.
  const Case cases[] = {
      {"rank 0: standard price", {}, {}, nullptr, 0, "1000", "600", "1000", 0},
      {"rank 3", {}, {{"Bno", S(3)}}, nullptr, 0, "850", "600", "1000", 0},
      {"rank 6: the cost", {}, {{"Bno", S(6)}}, nullptr, 0, "600", "600", "1000", 0},
      {"rank 7: nothing", {}, {{"Bno", S(7)}}, nullptr, 0, "0", "600", "1000", 0},
      {"price master wins",
       {},
       {{"Bno", S(3)}, {"Kake", S(50)}},
       "880",
       80,
       "880",
       "600",
       "1000",
       0},
      {"price master 0 is no price", {}, {{"Bno", S(3)}}, "0", 0, "850", "600", "1000", 0},
      {"group rate on the standard price",
       {},
       {{"Bno", S(3)}, {"Kake", S(50)}},
       nullptr,
       80,
       "800",
       "600",
       "1000",
       0},
      {"party rate", {}, {{"Bno", S(1)}, {"Kake", S(90)}}, nullptr, 0, "855", "600", "1000", 0},
      {"Kan 1 adds the tax", {}, {{"Kan", S(1)}}, nullptr, 0, "1100", "660", "1100", 1},
      {"Kan 1, reduced product",
       {{"NSmsmReducedTaxHan", S(1)}},
       {{"Kan", S(1)}},
       nullptr,
       0,
       "1080",
       "660",
       "1080",
       1},
      {"Kan 2 takes it out", taxIncluded, {{"Kan", S(2)}}, nullptr, 0, "1000", "600", "1000", 0},
      {"Kan 1 and already included",
       taxIncluded,
       {{"Kan", S(1)}},
       nullptr,
       0,
       "1100",
       "660",
       "1100",
       1},
      {"tax setting 0 takes it out, flag kept",
       taxIncluded,
       {{"NDfhTax", S(0)}, {"Kan", S(1)}},
       nullptr,
       0,
       "1000",
       "600",
       "1000",
       1},
      {"untaxed product: no conversion",
       {{"NSmsmTax", S(0)}},
       {{"Kan", S(1)}},
       nullptr,
       0,
       "1000",
       "600",
       "1000",
       1},
      {"agreed price gets the tax too", {}, {{"Kan", S(1)}}, "500", 0, "550", "660", "1100", 1},
  };
  // The counter is raised before use, so the first product is 6001. Each test starts at a
  // different base, which keeps its products apart from those of the other tests.
  int32_t product = 6000;
  for (const Case& c : cases)
    Check(50, sample::kCustomerOsaka, c, ++product);
}

// Three separate rules are covered: the party's fraction handling for tax, rounding halves away
// from zero for rates, and amounts that become 0 once they exceed what their decimals allow.
TEST_F(UnitPrices, RoundingOfTaxAndRateAtHalvesNegativesAndTheLargestAmounts) {
  // The cost is set to 0 so that the cost column stays "0" through tax and rounding, and a failing
  // case points to the price alone.
  const auto price = [](const char* amount) {
    return Columns{{"NSmsmHyo", M(amount)}, {"NSmsmGen", M("0")}};
  };
  // NSmsmTketa is the number of decimals of the product's price; it decides both where rounding
  // happens and how large an amount may be.
  const auto digits = [](int16_t places, const char* amount) {
    return Columns{{"NSmsmTketa", S(places)}, {"NSmsmHyo", M(amount)}, {"NSmsmGen", M("0")}};
  };
  // Fractions are cut towards zero, so -105 with tax -10.5 gives -115, while rounding gives -116.
  // At two decimals, 1.05 has tax 0.105, rounded to 0.11, hence 1.16. A rated price has a tighter
  // bound than a plain one at one decimal: 1,000,000 is already 0 when rated, though it still
  // stands as the standard price. The rank 1 cases return 950 beside a standard price of 0, which
  // shows that the standard price is bounded on its own.
  const Case cases[] = {
      // Tax 10.5 on 105 by the party's fraction handling: 0 down, 1 up, 2 halves up.
      {"half, cut",
       price("105"),
       {{"Kan", S(1)}, {"Hasu", S(0)}},
       nullptr,
       0,
       "115",
       "0",
       "115",
       1},
      {"half, up", price("105"), {{"Kan", S(1)}, {"Hasu", S(1)}}, nullptr, 0, "116", "0", "116", 1},
      {"half, rounded",
       price("105"),
       {{"Kan", S(1)}, {"Hasu", S(2)}},
       nullptr,
       0,
       "116",
       "0",
       "116",
       1},
      {"negative half, cut",
       price("-105"),
       {{"Kan", S(1)}, {"Hasu", S(0)}},
       nullptr,
       0,
       "-115",
       "0",
       "-115",
       1},
      {"negative half, rounded",
       price("-105"),
       {{"Kan", S(1)}, {"Hasu", S(2)}},
       nullptr,
       0,
       "-116",
       "0",
       "-116",
       1},
      {"two decimals",
       digits(2, "1.05"),
       {{"Kan", S(1)}, {"Hasu", S(2)}},
       nullptr,
       0,
       "1.16",
       "0",
       "1.16",
       1},
      {"tax setting 0, included price",
       {{"NSmsmKomi", S(1)}, {"NSmsmHyo", M("1100")}, {"NSmsmGen", M("0")}},
       {{"NDfhTax", S(0)}},
       nullptr,
       0,
       "1000",
       "0",
       "1000",
       1},
      // Rates: 52.5 and -52.5 round away from zero.
      {"rated half", price("105"), {{"Kake", S(50)}}, nullptr, 0, "53", "0", "105", 0},
      {"rated negative half", price("-105"), {{"Kake", S(50)}}, nullptr, 0, "-53", "0", "-105", 0},
      {"rated at one decimal",
       digits(1, "10.5"),
       {{"Kake", S(50)}},
       nullptr,
       0,
       "5.3",
       "0",
       "10.5",
       0},
      {"rated at two decimals",
       digits(2, "10.01"),
       {{"Kake", S(50)}},
       nullptr,
       0,
       "5.01",
       "0",
       "10.01",
       0},
      {"rated 999,999.9 stays",
       digits(1, "999999.9"),
       {{"Kake", S(100)}},
       nullptr,
       0,
       "999999.9",
       "0",
       "999999.9",
       0},
      {"rated 1,000,000.0 is 0",
       digits(1, "1000000"),
       {{"Kake", S(100)}},
       nullptr,
       0,
       "0",
       "0",
       "1000000",
       0},
      {"rated 999,999,999 stays",
       price("999999999"),
       {{"Kake", S(100)}},
       nullptr,
       0,
       "999999999",
       "0",
       "999999999",
       0},
      {"rated 1,000,000,000 is 0",
       price("1000000000"),
       {{"Kake", S(100)}},
       nullptr,
       0,
       "0",
       "0",
       "0",
       0},
      {"the largest amount rated is 0",
       price("922337203685477.5807"),
       {{"Kake", S(80)}},
       nullptr,
       0,
       "0",
       "0",
       "0",
       0},
      // The price bounds of the finished row and the standard price's own.
      {"two decimals: 999,999.99 stays",
       digits(2, "0"),
       {},
       "999999.99",
       0,
       "999999.99",
       "0",
       "0",
       0},
      {"two decimals: 1,000,000.00 is 0", digits(2, "0"), {}, "1000000", 0, "0", "0", "0", 0},
      {"two decimals: -1,000,000.00 is 0", digits(2, "0"), {}, "-1000000", 0, "0", "0", "0", 0},
      {"one decimal: 10,000,000.0 is 0", digits(1, "0"), {}, "10000000", 0, "0", "0", "0", 0},
      {"standard 100,000,000 at one decimal",
       digits(1, "100000000"),
       {{"Bno", S(1)}},
       nullptr,
       0,
       "950",
       "0",
       "0",
       0},
      {"standard 100,000,000 at no decimals",
       digits(0, "100000000"),
       {{"Bno", S(1)}},
       nullptr,
       0,
       "950",
       "0",
       "100000000",
       0},
      // A price master price is fitted to the digits: 120.5 rounds at none, stays at two.
      {"fitted to no decimals", digits(0, "0"), {}, "120.5", 0, "121", "0", "0", 0},
      {"kept at two decimals", digits(2, "0"), {}, "120.5", 0, "120.5", "0", "0", 0},
  };
  int32_t product = 6100;
  for (const Case& c : cases)
    Check(50, sample::kCustomerOsaka, c, ++product);
}

TEST_F(UnitPrices, TaxOfTheLargestAmountOverflowsAsAClearError) {
  // This amount still fits the currency type, whose maximum is 922337203685477.5807, but 10% more
  // does not. The overflow therefore arises in the tax step and not when the product is stored.
  Product(6200, {{"NSmsmHyo", M("922337203685477")}});
  com::IDispatch* out = nullptr;
  // The reader is called directly because the result code itself is under test. An overflow must
  // surface as an error and not as a price of 0, which is what the digit bounds produce.
  EXPECT_EQ(CreateReader()->GetNDfNSmsm(50, Instruction(6200, {{"Kan", S(1)}}).get(), kDate, &out),
            com::DISP_E_OVERFLOW);
  EXPECT_EQ(out, nullptr);
}

// Switch 1 takes the master cost, 3 the valuation figure, and 2 or 9 the standard cost of the
// stock row. When the chosen source has nothing usable, the cost falls back to the master's 600.
TEST_F(UnitPrices, CostBySwitchAndValuationMethod) {
  struct Case {
    const char* name;
    int16_t costSwitch;
    Columns product;
    const char* valuation;  // NZkkn2MAtan, null: no valuation row
    const char* standard;   // NZkknStan, null: no stock row
    const char* cost;
  };
  // The two sources treat negatives differently: a valuation figure of -5 falls back to 600, but a
  // standard cost of -5 is kept, and just 0 or a missing row falls back. A product of kind 1 gets
  // the standard cost 300 even under switch 3, although a valuation row exists.
  const Case cases[] = {
      {"switch 1: master cost", 1, {}, "120.5", "300", "600"},
      {"switch 3, moving average", 3, {{"NSmsmHyoka", S(3)}}, "120.5", "300", "120.5"},
      {"switch 3, figure 0", 3, {{"NSmsmHyoka", S(3)}}, "0", "300", "600"},
      {"switch 3, negative figure", 3, {{"NSmsmHyoka", S(3)}}, "-5", "300", "600"},
      {"switch 3, method 7", 3, {{"NSmsmHyoka", S(7)}}, "120.5", "300", "600"},
      {"switch 3, no valuation row", 3, {{"NSmsmHyoka", S(3)}}, nullptr, "300", "600"},
      {"switch 3, product kind 1: standard cost", 3, {{"NSmsmMkbn", S(1)}}, "120.5", "300", "300"},
      {"switch 2: standard cost", 2, {}, "120.5", "300", "300"},
      {"switch 2, negative standard cost", 2, {}, nullptr, "-5", "-5"},
      {"switch 2, standard cost 0", 2, {}, nullptr, "0", "600"},
      {"switch 2, no stock row", 2, {}, nullptr, nullptr, "600"},
      {"switch 9: standard cost", 9, {}, nullptr, "310", "310"},
  };
  int32_t product = 6300;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Product(++product, c.product);
    if (c.valuation != nullptr) {
      // The three figures beside NZkkn2MAtan hold 1, 2 and 3, so reading the wrong column for the
      // moving average would show up as one of these costs.
      Insert("NZkkn2",
             {{"NZkkn2NSmsmOldID", L(product)},
              {"NZkkn2Stan", M("1")},
              {"NZkkn2Sou", M("2")},
              {"NZkkn2Ztan", M("3")},
              {"NZkkn2MAtan", M(c.valuation)}},
             {});
    }
    if (c.standard != nullptr) {
      // The stock row is stored with NZkknDkbn 0 and NZkknNEmsSoOldID 0; the cases vary nothing
      // but its standard cost or leave the row out.
      Insert("NZkkn",
             {{"NZkknDkbn", S(0)},
              {"NZkknNSmsmOldID", L(product)},
              {"NZkknNEmsSoOldID", L(0)},
              {"NZkknStan", M(c.standard)}},
             {});
    }
    ado::RecordsetPtr row = Lookup(50, Instruction(product, {{"Genka", S(c.costSwitch)}}));
    ASSERT_TRUE(row);
    EXPECT_EQ(Text(*row, "NSmsmGen"), c.cost);
  }
}

// This mirrors the selling price case with NSmsmReducedTaxHan. Here NSmsmReducedTaxShi is set, so
// the cost takes 8% while the price keeps 10%, and mixing up the two flags would give 1080 and
// 660.
TEST_F(UnitPrices, CostFollowsTheLineFlagWithThePurchaseReducedRate) {
  // Kan 1 makes the line tax-included: the cost 600 gains 8% (the purchase side's reduced rate).
  Product(6400, {{"NSmsmReducedTaxShi", S(1)}});
  ado::RecordsetPtr row = Lookup(50, Instruction(6400, {{"Kan", S(1)}}));
  EXPECT_EQ(Text(*row, "NSmsmBaika"), "1100");
  EXPECT_EQ(Text(*row, "NSmsmGen"), "648");
}

// The standard purchase price is 700. An agreed 650 wins even with a group rate of 80 present, and
// without it the rate gives 700 x 80% = 560. Unlike on the selling side, the party's own Kake has
// no effect. The cost column is 0 in each purchase case.
TEST_F(UnitPrices, PurchasePriceByPriceMasterStandardPriceAndRate) {
  // 770 is the default 700 with 10% tax inside, so removing the tax must give 700 again.
  const Columns included = {{"NSmsmKomi", S(1)}, {"NSmsmStan", M("770")}};
  // The last three cases separate two conversions. Tax setting 5 converts the price and the
  // standard price together, whereas Kan changes the price alone: Kan 2 yields 700 beside an
  // unchanged 770, and Kan 1 yields 770 beside an unchanged 700.
  const Case cases[] = {
      {"standard purchase price", {}, {}, nullptr, 0, "700", "0", "700", 0},
      {"price master", {}, {}, "650", 80, "650", "0", "700", 0},
      {"group rate", {}, {}, nullptr, 80, "560", "0", "700", 0},
      {"party rate not used", {}, {{"Kake", S(50)}}, nullptr, 0, "700", "0", "700", 0},
      {"tax setting 5 takes the tax out of both",
       included,
       {{"NDfhTax", S(5)}},
       nullptr,
       0,
       "700",
       "0",
       "700",
       0},
      {"Kan 2 takes it out of the price only",
       included,
       {{"Kan", S(2)}},
       nullptr,
       0,
       "700",
       "0",
       "770",
       0},
      {"Kan 1 adds it to the price only", {}, {{"Kan", S(1)}}, nullptr, 0, "770", "0", "700", 1},
  };
  int32_t product = 6500;
  for (const Case& c : cases)
    Check(10, sample::kSupplierHokkaido, c, ++product);
}

// These tests store a real earlier slip for the customer and then look the product up, so they
// cover both finding the party's last line and deciding whether it still suits the current
// instruction.
class LatestLine : public ProductLookupTest {
 protected:
  // A sales slip of Osaka's with one line of `product` at 333 (cost 222, name "前回品名");
  // `header` and `line` set further columns.
  static void EarlierSlip(int32_t product, const Columns& header, const Columns& line) {
    auto slip = NewHeader(50, 20240401, sample::kCustomerOsaka);
    for (const auto& [column, value] : header)
      slip->SetValue(column, value);
    slip->Update();
    auto lines = NewLines();
    AddLine(*lines, 50, product,
            {{"NDfTanka", M("333")}, {"NDfGentan", M("222")}, {"NDfMei", T("前回品名")}});
    // The case's columns are set after AddLine has filled the line, so they replace its values.
    // With AddLine later, the deliberate mismatches in digits, product kind or tax flag could be
    // lost.
    lines->MoveFirst();
    for (const auto& [column, value] : line)
      lines->SetValue(column, value);
    lines->Update();
    WriteSlip(*slip, *lines);
  }
};

// The earlier line is used as a whole or not at all: if its digits, product kind or tax convention
// no longer fit, the name, price and cost all come from the product master.
TEST_F(LatestLine, TakenWhereAskedAndWhereItStillFits) {
  struct Case {
    const char* name;
    Columns header;
    Columns line;
    Columns instruction;
    // A dash stands for the product master's name, which contains the product id and is therefore
    // known only inside the loop.
    const char* objectName;
    const char* price;
    const char* cost;
    int16_t komi;
  };
  // A value of 0 in each of these three asks for that figure from the earlier line. They work
  // independently: with Name alone, the name is the line's while 1000 and 600 still come from the
  // master.
  const Columns all = {{"Name", S(0)}, {"Tanka", S(0)}, {"Genka", S(0)}};
  // A slip made under tax setting 0 does not suit setting 2, but one made under setting 1 does.
  // Under Kan 1 the line must itself be tax-included. If it is not, its 333 is dropped rather than
  // converted, and the master prices gain the tax: 1100 and 660.
  const Case cases[] = {
      {"everything from the line", {}, {}, all, "前回品名", "333", "222", 0},
      {"the name only", {}, {}, {{"Name", S(0)}}, "前回品名", "1000", "600", 0},
      {"other digits: not used", {}, {{"NDfTketa", S(1)}}, all, "-", "1000", "600", 0},
      {"other product kind: not used", {}, {{"NDfMkbn", S(1)}}, all, "-", "1000", "600", 0},
      {"tax setting 0 then, 2 now: not used",
       {{"NDfhTax", S(0)}},
       {},
       {all[0], all[1], all[2], {"NDfhTax", S(2)}},
       "-",
       "1000",
       "600",
       0},
      {"tax setting 1 then, 2 now: used",
       {},
       {},
       {all[0], all[1], all[2], {"NDfhTax", S(2)}},
       "前回品名",
       "333",
       "222",
       0},
      {"Kan 1, line included: used",
       {},
       {{"NDfKomi", S(1)}},
       {all[0], all[1], all[2], {"Kan", S(1)}},
       "前回品名",
       "333",
       "222",
       1},
      {"Kan 1, line excluded: not used",
       {},
       {},
       {all[0], all[1], all[2], {"Kan", S(1)}},
       "-",
       "1100",
       "660",
       1},
  };
  int32_t product = 6600;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Product(++product);
    // The slip must be stored before the lookup. As every case has its own product, the line
    // written here is the one candidate for it.
    EarlierSlip(product, c.header, c.line);
    ado::RecordsetPtr row = Lookup(50, Instruction(product, c.instruction));
    ASSERT_TRUE(row);
    const std::string master = "商品" + std::to_string(product);
    EXPECT_EQ(Text(*row, "ObjectName1"), std::string(c.objectName) == "-" ? master : c.objectName);
    EXPECT_EQ(Text(*row, "NSmsmBaika"), c.price);
    EXPECT_EQ(Text(*row, "NSmsmGen"), c.cost);
    EXPECT_EQ(row->GetValue("NSmsmKomi"), S(c.komi));
  }
}

}  // namespace
