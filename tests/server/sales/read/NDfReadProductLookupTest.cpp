// Whether a slip may use a product (the result code of GetNDfNSmsm's row) and the product row
// that the slip line takes: master values, warehouse, line kind and tax-included flag.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "NDfReadProductFixture.h"

namespace {

using namespace ndfread_test;
using namespace nuvndfregist;

using ProductCodes = ProductLookupTest;
using ProductRow = ProductLookupTest;

// Runs every case through the same Lookup and checks the code in the one row that comes back. Each
// case gets a product of its own, so the master values of one case cannot reach the next.
TEST_F(ProductCodes, EachKindAcceptsOrRefusesAsItsRulesSay) {
  struct Case {
    const char* name;
    int16_t kind;
    Columns product;
    Columns instruction;
    // An empty value builds the header with Instruction, a set one with OrderInstruction. The
    // difference matters: on kind 85, product kind 1 is accepted without the field but refused
    // with 101 when it is 3.
    std::optional<int16_t> hoho;  // the order entry screen's field
    int32_t code;
  };
  // kDate is 2024-05-15; classification 1 ends on it in "expired class".
  const Columns expiredClass = {{"NSmsmKbnRealEndDate1", L(kDate)}};
  // The end date lies after kDate, so the product is still valid on the slip date and only a
  // second date can bring code 106.
  const Columns endsInJune = {{"NSmsmRealEndDate", L(20240601)}};
  // An end date is the first day that no longer counts: a class ending on 20240515 already refuses
  // a slip of 20240515 with 105. The second date follows the same rule, so 20240601 against an end
  // of 20240601 gives 106, and 107 when the class has ended too. Dates of 0 or 20240631, a day
  // June does not have, count as no second date, and kind 25 does not look at it. A class expired
  // on the slip date gives 105 even when the second date falls before its end.
  const Case cases[] = {
      {"ordinary on a sale", 50, {}, {}, std::nullopt, 0},
      {"system class 2 on a sale", 50, {{"NSmsmSyskbn", S(2)}}, {}, std::nullopt, 102},
      {"system class 2 on an order", 80, {{"NSmsmSyskbn", S(2)}}, {}, std::nullopt, 102},
      {"system class 1 on a sale", 90, {{"NSmsmSyskbn", S(1)}}, {}, std::nullopt, 0},
      {"system class 1 on a purchase", 10, {{"NSmsmSyskbn", S(1)}}, {}, std::nullopt, 102},
      {"system class 1 on kind 30", 30, {{"NSmsmSyskbn", S(1)}}, {}, std::nullopt, 102},
      {"class ends on the date", 50, expiredClass, {}, std::nullopt, 105},
      {"kind 4 with an expired class",
       50,
       {{"NSmsmMkbn", S(4)}, expiredClass[0]},
       {},
       std::nullopt,
       0},
      {"kind 4 on kind 30", 30, {{"NSmsmMkbn", S(4)}}, {}, std::nullopt, 101},
      {"no second date", 50, endsInJune, {{"NDfhYmd3", L(0)}}, std::nullopt, 0},
      {"an invalid second date", 50, endsInJune, {{"NDfhYmd3", L(20240631)}}, std::nullopt, 0},
      {"product ends before the second date",
       50,
       endsInJune,
       {{"NDfhYmd3", L(20240601)}},
       std::nullopt,
       106},
      {"product and class end before it",
       50,
       {endsInJune[0], {"NSmsmKbnRealEndDate3", L(20240520)}},
       {{"NDfhYmd3", L(20240601)}},
       std::nullopt,
       107},
      {"expired class, second date inside",
       50,
       expiredClass,
       {{"NDfhYmd3", L(20240510)}},
       std::nullopt,
       105},
      {"second date on kind 25", 25, endsInJune, {{"NDfhYmd3", L(20240601)}}, std::nullopt, 0},
      {"kind 85, product kind 3", 85, {{"NSmsmMkbn", S(3)}}, {}, std::nullopt, 101},
      {"kind 85, product kind 1", 85, {{"NSmsmMkbn", S(1)}}, {}, std::nullopt, 0},
      {"kind 85, Hoho 3, product kind 1", 85, {{"NSmsmMkbn", S(1)}}, {}, int16_t{3}, 101},
      {"kind 85, Hoho 3, product kind 0", 85, {}, {}, int16_t{3}, 0},
      {"kind 85, Hoho 2, product kind 4", 85, {{"NSmsmMkbn", S(4)}}, {}, int16_t{2}, 0},
      {"kind 85, Hoho 2, product kind 3", 85, {{"NSmsmMkbn", S(3)}}, {}, int16_t{2}, 101},
      {"kind 30, stock class 1", 30, {{"NSmsmZkbn", S(1)}}, {}, std::nullopt, 103},
      {"kind 30, product kind 2", 30, {{"NSmsmMkbn", S(2)}}, {}, std::nullopt, 101},
      {"kind 30, ordinary", 30, {}, {}, std::nullopt, 0},
  };
  // Raised before use, so the first case gets product 5001.
  int32_t product = 5000;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Product(++product, c.product);
    // Both branches pass the case's extra header columns on, so a case can combine a Hoho value
    // with other settings.
    const auto instruction = c.hoho ? OrderInstruction(product, *c.hoho, c.instruction)
                                    : Instruction(product, c.instruction);
    ado::RecordsetPtr rows = Lookup(c.kind, instruction);
    // Fatal checks, because the lines below dereference the recordset and read its row.
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->RecordCount(), 1);
    EXPECT_EQ(rows->GetValue("NSmsmResult"), L(c.code));
    // Refused or not, the row says the product's purchase tax rate.
    EXPECT_EQ(rows->GetValue("NSmsmTaxRateShi"), M("0.1"));
    // Compares two truth values: the product code must be filled for code 0 and must read as "-"
    // for every refusal. A refused product therefore cannot slip into a line by its code.
    EXPECT_EQ(Text(*rows, "NSmsmScd") != "-", c.code == 0);
  }
}

// An unknown product still answers one row, so the code is read in the same way as for other
// refusals. Its purchase tax rate is null, while a product that is known but refused keeps its
// rate.
TEST_F(ProductCodes, UnknownProductIsCode100AndNothingElse) {
  ado::RecordsetPtr rows = Lookup(50, Instruction(4999));
  ASSERT_TRUE(rows);
  ASSERT_EQ(rows->RecordCount(), 1);
  EXPECT_EQ(rows->GetValue("NSmsmResult"), L(100));
  EXPECT_TRUE(rows->GetValue("NSmsmTaxRateShi").IsNull());
  EXPECT_TRUE(rows->GetValue("NSmsmOldID").IsNull());
}

TEST_F(ProductCodes, PurchaseTaxRateTakesTheReducedRateOnlyWhereBothSayReduced) {
  struct Case {
    int16_t reduced;
    // Goes into the header as NDfhYmd1, the date whose tax period decides the rate.
    int32_t slipDate;
    const char* rate;
  };
  // On kDate the product's flag alone moves the rate from 0.1 to 0.08. On 20190901 the flag is set
  // as well, but the period offers no reduced rate, so its ordinary 8% applies. A date before all
  // periods gives 0, not null.
  const Case cases[] = {{1, kDate, "0.08"},     // the period has a reduced rate
                        {0, kDate, "0.1"},      // the product does not take it
                        {1, 20190901, "0.08"},  // the 8% period has no reduced rate
                        {1, 19960101, "0"}};    // no period at all
  int32_t product = 5100;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slipDate);
    Product(++product, {{"NSmsmReducedTaxShi", S(c.reduced)}});
    ado::RecordsetPtr rows = Lookup(50, Instruction(product, {{"NDfhYmd1", L(c.slipDate)}}));
    EXPECT_EQ(rows->GetValue("NSmsmTaxRateShi"), M(c.rate));
  }
}

TEST_F(ProductCodes, MissingTaxRateComponentLeavesTheRateZeroAndSucceeds) {
  Product(5200);
  // A named local, so it lasts until the end of the test and still covers the Lookup below.
  Unavailable taxRates(components::kClsidTaxRatePeriodComponent);
  ado::RecordsetPtr rows = Lookup(50, Instruction(5200));
  ASSERT_TRUE(rows);
  // The product stays usable: a missing rate component costs only the rate, which reads 0 just as
  // it does for a date without a tax period.
  EXPECT_EQ(rows->GetValue("NSmsmResult"), L(0));
  EXPECT_EQ(rows->GetValue("NSmsmTaxRateShi"), M("0"));
}

TEST_F(ProductCodes, MissingInstructionIsEPointer) {
  com::IDispatch* out = nullptr;
  // Calls the reader directly, since the returned HRESULT is what counts here and Lookup hands
  // back only a recordset.
  EXPECT_EQ(CreateReader()->GetNDfNSmsm(50, nullptr, kDate, &out), com::E_POINTER);
  EXPECT_EQ(out, nullptr);
}

TEST_F(ProductRow, CopiesTheMasterAndTheLineDefaults) {
  // The three overridden columns get values that are easy to recognise again in the answer: 1, 7
  // and 1.5.
  Product(5300, {{"NSmsmKomi", S(1)}, {"NSmsmHExp", L(7)}, {"NSmsmSItem1", M("1.5")}});
  ado::RecordsetPtr row = Lookup(50, Instruction(5300));
  // The row joins product, warehouse and line columns. The single NSmsmKomi of the master arrives
  // twice, as NSmsmKomi and NSmsmKomi2, and NDfHako is null rather than 0.
  const std::pair<const char*, Variant> expected[] = {
      {"NSmsmResult", L(0)},
      {"NSmsmScd", T("T5300")},
      {"NSmsmOldID", L(5300)},
      {"NSmsmMkbn", S(0)},
      {"NSmsmSketa", S(0)},
      {"ObjectName1", T("商品5300")},
      {"NSmsmKikaku", T("規格")},
      {"NEmsOldID", L(sample::kWarehouseOsaka)},
      {"NEmsCode", T("0001")},
      {"NEmsMei", T("大阪倉庫")},
      {"NSmsmIri", S(12)},
      {"NSmsmTani", T("個")},
      {"NDfKu", S(0)},
      {"NSmsmKomi", S(1)},
      {"NSmsmKomi2", S(1)},
      {"NSmsmHExp", L(7)},
      {"NSmsmSItem1", M("1.5")},
      {"NDfHako", Variant::Null()},
  };
  for (const auto& [column, value] : expected) {
    SCOPED_TRACE(column);
    EXPECT_EQ(row->GetValue(column), value);
  }
}

TEST_F(ProductRow, WarehouseKindAndFlagByProductAndSlip) {
  struct Case {
    const char* name;
    int16_t kind;
    Columns product;
    Columns instruction;
    int32_t warehouse;
    // 9 for product kinds 1, 3 and 4, and 0 for ordinary products.
    int16_t lineKind;
    // Product kind 3 gives 1 whatever the master holds; one case stores 2 there and still expects
    // 1.
    int16_t sketa;
    // Follows the slip as well as the master: an untaxed product with 1 in the master gets 0 on a
    // purchase with tax setting 5, while Kan 1 on a sale turns it to 1 even for an untaxed
    // product.
    int16_t komi;
    // Depends on the slip kind: 1000 on kind 50, 700 on kind 10 and 650 on kind 20. Product kinds
    // 3 and 4 give 0 on either side.
    const char* price;
  };
  // Ends exactly on the slip date, which already counts as expired. An ordinary product then falls
  // back to the main warehouse, but product kind 1 keeps the one in its master.
  const Columns warehouseEnds = {{"NSmsmSoukoRealEndDate", L(kDate)}};
  const Case cases[] = {
      {"expired warehouse: 0000", 50, warehouseEnds, {}, sample::kWarehouseMain, 0, 0, 0, "1000"},
      {"kind 1 keeps its warehouse",
       50,
       {warehouseEnds[0], {"NSmsmMkbn", S(1)}},
       {},
       sample::kWarehouseOsaka,
       9,
       0,
       0,
       "1000"},
      {"kind 3: no price",
       50,
       {{"NSmsmMkbn", S(3)}, {"NSmsmSketa", S(2)}},
       {},
       sample::kWarehouseOsaka,
       9,
       1,
       0,
       "0"},
      {"kind 3 on a purchase",
       10,
       {{"NSmsmMkbn", S(3)}},
       {},
       sample::kWarehouseOsaka,
       9,
       1,
       0,
       "0"},
      {"kind 3, Kan 1",
       50,
       {{"NSmsmMkbn", S(3)}},
       {{"Kan", S(1)}},
       sample::kWarehouseOsaka,
       9,
       1,
       1,
       "0"},
      {"kind 20: stock unit price", 20, {}, {}, sample::kWarehouseOsaka, 0, 0, 0, "650"},
      {"untaxed, purchase, tax setting 5",
       10,
       {{"NSmsmTax", S(0)}, {"NSmsmKomi", S(1)}},
       {{"NDfhTax", S(5)}},
       sample::kWarehouseOsaka,
       0,
       0,
       0,
       "700"},
      {"untaxed, sale, Kan 1",
       50,
       {{"NSmsmTax", S(0)}},
       {{"Kan", S(1)}},
       sample::kWarehouseOsaka,
       0,
       0,
       1,
       "1000"},
      {"kind 4, tax setting 0",
       50,
       {{"NSmsmMkbn", S(4)}, {"NSmsmKomi", S(1)}},
       {{"NDfhTax", S(0)}},
       sample::kWarehouseOsaka,
       9,
       0,
       0,
       "0"},
  };
  // Raised before use, so the cases take 5401 onwards and stay clear of the products made by the
  // other tests.
  int32_t product = 5400;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Product(++product, c.product);
    ado::RecordsetPtr row = Lookup(c.kind, Instruction(product, c.instruction));
    ASSERT_TRUE(row);
    // Checked in every case, because an expired warehouse changes the line but must not refuse the
    // product.
    EXPECT_EQ(row->GetValue("NSmsmResult"), L(0));
    EXPECT_EQ(row->GetValue("NEmsOldID"), L(c.warehouse));
    EXPECT_EQ(row->GetValue("NDfKu"), S(c.lineKind));
    EXPECT_EQ(row->GetValue("NSmsmSketa"), S(c.sketa));
    EXPECT_EQ(row->GetValue("NSmsmKomi"), S(c.komi));
    EXPECT_EQ(row->GetValue("NSmsmBaika"), M(c.price));
  }
}

}  // namespace
