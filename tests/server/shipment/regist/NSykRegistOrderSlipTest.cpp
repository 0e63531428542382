// The order-received slip a shipment ships from: the open amount of a line, a line's amounts, tax
// split and gross profit after its quantity changed (a quantity of 0 never divides), the header
// totals with their cap, and the header written back after its lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RegistFixture.h"
#include "server/shipment/regist/NSykRegistOrderSlip.h"

namespace {

using com::HRESULT;
using nsyk_test::Column;
using nsyk_test::Cy;
using nsyk_test::I2;
using nsyk_test::I4;
using nsyk_test::Shown;
using nsyk_test::Text;
using namespace nuvnsykregist;

class OrderSlipWriteBack : public nsyk_test::RegistTest {
 protected:
  void SetUp() override {
    RegistTest::SetUp();
    Execute("UPDATE CompLast SET CompLastHasuuWayHanbai = 1");  // amounts round down
  }

  // An order header (kind 80, customer 1001, tax method `taxMethod`) in memory, on its row.
  static ado::RecordsetPtr OrderHeader(int16_t taxMethod, int16_t kind = 80) {
    ado::RecordsetPtr header;
    EXPECT_EQ(nuvschema::MakeNJuchRecordset(header), com::S_OK);
    AddRow(*header, {{"NJuchID", I4(900)},
                     {"NJuchDkbn", I2(kind)},
                     {"NJuchYmd1", I4(20240501)},
                     {"NJuchLink1OldID", I4(1001)},
                     {"NJuchTax", I2(taxMethod)}});
    return header;
  }
  static ado::RecordsetPtr OrderLines(const std::vector<std::vector<Column>>& rows) {
    ado::RecordsetPtr lines;
    EXPECT_EQ(nuvschema::MakeNJucdRecordset(lines), com::S_OK);
    for (const auto& row : rows) {
      std::vector<Column> columns = {{"NJucdMkbn", I2(0)},
                                     {"NJucdKomi", I2(0)},
                                     {"NJucdTax", I2(1)},
                                     {"NJucdTaxRate", Cy("0.1")},
                                     {"NJucdSumiFlg", I2(0)}};
      Merge(columns, row);
      AddRow(*lines, columns);
    }
    return lines;
  }
};

TEST_F(OrderSlipWriteBack, TheOpenAmountOfAnOrderLine) {
  struct Row {
    const char* name;
    std::vector<Column> line;
    int16_t companySide;
    const char* open;
  };
  const Row rows[] = {
      {"nothing delivered, open", {{"NJucdKingaku", Cy("1000")}}, 1, "1000"},
      {"nothing delivered, finished",
       {{"NJucdKingaku", Cy("1000")}, {"NJucdSumiFlg", I2(1)}},
       1,
       "0"},
      {"delivered and finished",
       {{"NJucdKingaku", Cy("1000")}, {"NJucdRuikei", Cy("1")}, {"NJucdSumiFlg", I2(1)}},
       1,
       "0"},
      {"5 of 10 open at 100",
       {{"NJucdSuryo", Cy("10")},
        {"NJucdRuikei", Cy("3")},
        {"NJucdHaraiRuikei", Cy("2")},
        {"NJucdTanka", Cy("100")},
        {"NJucdKingaku", Cy("1000")}},
       1,
       "500"},
      {"2 of 3 open without a unit price, rounded down",
       {{"NJucdSuryo", Cy("3")}, {"NJucdHaraiRuikei", Cy("1")}, {"NJucdKingaku", Cy("1000")}},
       1,
       "666"},
      {"the same rounded up",
       {{"NJucdSuryo", Cy("3")}, {"NJucdHaraiRuikei", Cy("1")}, {"NJucdKingaku", Cy("1000")}},
       0,
       "667"},
      {"ordered 0: nothing to prorate by",
       {{"NJucdSuryo", Cy("0")}, {"NJucdHaraiRuikei", Cy("1")}, {"NJucdKingaku", Cy("1000")}},
       1,
       "1000"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Execute("UPDATE CompLast SET CompLastHasuuWayHanbai = " + std::to_string(row.companySide));
    const ado::RecordsetPtr lines = OrderLines({row.line});
    com::Currency open;
    EXPECT_EQ(
        Run([&](const ShipmentCall& call) { open = regist::CalcOrderRemainder(call, *lines); }),
        com::S_OK);
    EXPECT_EQ(Shown(com::Variant(open)), row.open);
  }
}

TEST_F(OrderSlipWriteBack, ALinesAmountsTaxAndProfitAfterItsQuantityChanged) {
  struct Row {
    const char* name;
    int16_t slipTax;
    const char* oldQuantity;
    std::vector<Column> line;
    const char* after;  // Kingaku|Genka|Baika|Sotozei|Uchizei|Hasu|Arari
  };
  const Row rows[] = {
      {"without unit values the amounts are prorated",
       1,
       "10",
       {{"NJucdSuryo", Cy("4")},
        {"NJucdKingaku", Cy("1000")},
        {"NJucdGenka", Cy("600")},
        {"NJucdBaika", Cy("1200")}},
       "400|240|480|40|0|0|160"},
      {"an old quantity of 0 keeps them",
       1,
       "0",
       {{"NJucdSuryo", Cy("4")},
        {"NJucdKingaku", Cy("1000")},
        {"NJucdGenka", Cy("600")},
        {"NJucdBaika", Cy("1200")}},
       "1000|600|1200|100|0|0|400"},
      {"priced at the unit values; the tax's fraction stays apart",
       1,
       "10",
       {{"NJucdSuryo", Cy("4")},
        {"NJucdTanka", Cy("101.25")},
        {"NJucdGentan", Cy("60")},
        {"NJucdKingaku", Cy("1")}},
       "405|240|0|40|0|0.5|165"},
      {"tax included: the cost loses its purchase tax",
       1,
       "10",
       {{"NJucdSuryo", Cy("10")},
        {"NJucdKomi", I2(1)},
        {"NJucdKingaku", Cy("440")},
        {"NJucdGenka", Cy("300")},
        {"NJucdTaxRateShi", Cy("0.1")}},
       "440|300|0|0|40|0|127"},
      {"a slip without tax",
       0,
       "10",
       {{"NJucdSuryo", Cy("10")}, {"NJucdKingaku", Cy("400")}},
       "400|0|0|0|0|0|400"},
      {"kind 3: no cost in the profit",
       1,
       "10",
       {{"NJucdMkbn", I2(3)},
        {"NJucdSuryo", Cy("10")},
        {"NJucdKingaku", Cy("400")},
        {"NJucdGenka", Cy("100")}},
       "400|100|0|40|0|0|400"},
      {"kind 2: no profit",
       1,
       "10",
       {{"NJucdMkbn", I2(2)}, {"NJucdSuryo", Cy("10")}, {"NJucdKingaku", Cy("400")}},
       "400|0|0|40|0|0|0"},
      {"capped",
       0,
       "10",
       {{"NJucdSuryo", Cy("20")}, {"NJucdTanka", Cy("1000000000")}},
       "9999999999|0|0|0|0|0|9999999999"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const ado::RecordsetPtr header = OrderHeader(row.slipTax);
    const ado::RecordsetPtr lines = OrderLines({row.line});
    EXPECT_EQ(Run([&](const ShipmentCall& call) {
                regist::RecalcOrderAmounts(call, com::Currency::Text(row.oldQuantity), 20240501,
                                           *header, *lines);
              }),
              com::S_OK)
        << LastError();
    std::string after;
    for (const char* column : {"NJucdKingaku", "NJucdGenka", "NJucdBaika", "NJucdSotozei",
                               "NJucdUchizei", "NJucdHasu", "NJucdArari"}) {
      after += (after.empty() ? "" : "|") + Shown(lines->GetValue(column));
    }
    EXPECT_EQ(after, row.after);
  }
}

TEST_F(OrderSlipWriteBack, HeaderTotalsByTaxMethodAndTheirCap) {
  const std::vector<std::vector<Column>> mixed = {
      {{"NJucdKingaku", Cy("1000")}, {"NJucdSotozei", Cy("99")}},
      {{"NJucdKomi", I2(1)}, {"NJucdKingaku", Cy("550")}, {"NJucdUchizei", Cy("50")}},
      {{"NJucdMkbn", I2(7)}, {"NJucdKingaku", Cy("5")}, {"NJucdSotozei", Cy("7")}}};
  struct Row {
    const char* name;
    int16_t taxMethod;
    int16_t kind;
    int16_t customerFraction;
    std::vector<std::vector<Column>> lines;
    const char* totals;  // Kingaku1|Kingaku2|Kingaku3
  };
  // The order's header totals are its lines', as every order's (framework/OrderTotals.h): the
  // amounts but the tax lines', the tax lines' tax, the other lines' included tax.
  const Row rows[] = {
      {"method 1: the tax lines' tax", 1, 80, 0, mixed, "1550|7|50"},
      {"method 3: the same, not the lines' own tax", 3, 80, 0, mixed, "1550|7|50"},
      {"method 0: the same", 0, 80, 0, mixed, "1550|7|50"},
      {"purchase orders: the same", 1, 85, 0, mixed, "1550|7|50"},
      {"totals without tax (method 4)", 4, 80, 0, mixed, "1550|0|50"},
      {"no tax worked out from the rates, whatever the customer's rounding",
       1,
       80,
       1,
       {{{"NJucdKingaku", Cy("1005")}}},
       "1005|0|0"},
      {"up to the cap as it is",
       0,
       80,
       0,
       {{{"NJucdKingaku", Cy("9999999999")}}},
       "9999999999|0|0"},
      {"beyond it",
       1,
       80,
       0,
       {{{"NJucdKingaku", Cy("9999999990")}},
        {{"NJucdKomi", I2(1)}, {"NJucdUchizei", Cy("3")}},
        {{"NJucdMkbn", I2(7)}, {"NJucdSotozei", Cy("10")}}},
       "9999999999|0|0"},
      {"beyond it below zero keeps the sign",
       0,
       80,
       0,
       {{{"NJucdKingaku", Cy("-10000000000")}}},
       "-9999999999|0|0"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Execute("UPDATE NTmsm SET NTmsmHasu = " + std::to_string(row.customerFraction));
    const ado::RecordsetPtr header = OrderHeader(row.taxMethod, row.kind);
    const ado::RecordsetPtr lines = OrderLines(row.lines);
    EXPECT_EQ(
        Run([&](const ShipmentCall& call) { regist::RecalcOrderTotals(call, *header, *lines); }),
        com::S_OK)
        << LastError();
    EXPECT_EQ(Shown(header->GetValue("NJuchKingaku1")) + "|" +
                  Shown(header->GetValue("NJuchKingaku2")) + "|" +
                  Shown(header->GetValue("NJuchKingaku3")),
              row.totals);
  }
}

TEST_F(OrderSlipWriteBack, TheHeaderIsWrittenBackAfterItsLines) {
  const auto order = [](int16_t denku) {
    Execute("DELETE FROM NJuch");
    Execute("DELETE FROM NJucd");
    Insert("NJuch", {{"NJuchID", I4(900)},
                     {"NJuchDkbn", I2(80)},
                     {"NJuchYmd1", I4(20240501)},
                     {"NJuchLink1OldID", I4(1001)},
                     {"NJuchTax", I2(0)},
                     {"NJuchDenku", I2(denku)},
                     {"NJuchKingaku1", Cy("1")},
                     {"NJuchProgramClass", Text("J5240")},
                     {"NJuchVendorType", I2(0)}});
  };
  const auto line = [](int32_t id, int16_t kind, int16_t done) {
    Insert("NJucd", {{"NJucdID", I4(id)},
                     {"NJucdNHedID", I4(900)},
                     {"NJucdDkbn", I2(80)},
                     {"NJucdEda", I2(static_cast<int16_t>(id % 100))},
                     {"NJucdMkbn", I2(kind)},
                     {"NJucdSumiFlg", I2(done)},
                     {"NJucdKingaku", Cy("100")}});
  };
  struct Row {
    const char* name;
    std::vector<std::tuple<int32_t, int16_t, int16_t>> lines;  // id, kind, done
    bool totals;
    const char* stored;  // Denku|ProgramClass|VendorType|Kingaku1, "" when deleted
  };
  const Row rows[] = {
      {"an open goods line", {{901, 0, 0}, {902, 7, 0}}, false, "0|J9460|3|1"},
      {"only a tax line is open", {{901, 0, 1}, {902, 7, 0}}, false, "1|J9460|3|1"},
      {"totals recomputed", {{901, 0, 1}, {902, 1, 1}}, true, "1|J9460|3|200"},
      {"no lines left: the header goes", {}, false, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    order(0);
    for (const auto& [id, kind, done] : row.lines)
      line(id, kind, done);
    ado::RecordsetPtr out;
    ASSERT_EQ(nuvschema::MakeNJuchRecordset(out), com::S_OK);
    ASSERT_EQ(Run([&](const ShipmentCall& call) {
                regist::UpdateOrderSlip(call, "J9460", 3, row.totals, 900, *out);
              }),
              com::S_OK)
        << LastError();
    EXPECT_EQ(out->RecordCount(), 1);
    const com::Variant stored =
        Value("SELECT NJuchDenku || '|' || NJuchProgramClass || '|' || NJuchVendorType FROM NJuch");
    const std::string kingaku =
        stored.IsEmpty() ? "" : "|" + Shown(Value("SELECT NJuchKingaku1 FROM NJuch"));
    EXPECT_EQ(stored.IsEmpty() ? "" : Shown(stored) + kingaku, row.stored);
    if (!row.lines.empty()) {
      EXPECT_EQ(Shown(out->GetValue("NJuchDenku")), std::string(row.stored).substr(0, 1));
    }
  }
  // An order without its header: nothing written, nothing handed back.
  Execute("DELETE FROM NJuch");
  ado::RecordsetPtr out;
  ASSERT_EQ(nuvschema::MakeNJuchRecordset(out), com::S_OK);
  EXPECT_EQ(Run([&](const ShipmentCall& call) {
              regist::UpdateOrderSlip(call, "J9460", 3, true, 900, *out);
            }),
            com::S_OK);
  EXPECT_EQ(out->RecordCount(), 0);
}

}  // namespace
