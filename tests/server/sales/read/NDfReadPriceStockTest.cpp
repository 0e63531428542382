// The reference figures of a slip line: the prices of a party's latest earlier lines of the
// product, and the product's stock figures in a warehouse with the decimals to show them with.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NDfReadFixture.h"

namespace {

using namespace ndfread_test;
using namespace nuvndfregist;

// Slip() writes one-line slips and Prices() asks the reader for them, turning the answer into
// Price values that compare as a whole.
class PreviousPrices : public NDfReadTest {
 protected:
  // A slip of `kind` for `party` with one line of `product`; `values` set further line columns.
  static int32_t Slip(int16_t kind, int32_t date, int32_t party, int32_t product, Values line,
                      int16_t conditionClass = 1) {
    // The tests below rely on this class: slips with 1 or 0 are listed, a slip with 9 is not.
    auto header = NewHeader(kind, date, party, {{"NDfhConditionClass", S(conditionClass)}});
    auto lines = NewLines();
    AddLine(*lines, kind, product, line);
    return WriteSlip(*header, *lines);
  }

  // Figures are kept as text so that a NULL column ("-") stays distinct from a zero ("0").
  struct Price {
    int32_t date;
    std::string price, cost, mark, list, name;
    bool operator==(const Price&) const = default;
  };
  // GoogleTest finds this operator by argument lookup and prints readable rows on a mismatch
  // instead of raw bytes.
  friend std::ostream& operator<<(std::ostream& out, const Price& p) {
    return out << p.date << " " << p.price << " " << p.cost << " " << p.mark << " " << p.list << " "
               << p.name;
  }

  static std::string Text(const Variant& value) {
    return value.IsNull() || value.IsEmpty() ? "-" : value.ToText();
  }

  static std::vector<Price> Prices(int16_t kind, int32_t party, int32_t product,
                                   com::HRESULT expected = com::S_OK) {
    // Starts as a non-null pointer that is no object, so the reader has to overwrite it even when
    // it answers S_FALSE. Left untouched, it would be taken for a recordset below.
    com::IDispatch* out = reinterpret_cast<com::IDispatch*>(&expected);
    EXPECT_EQ(CreateReader()->GetNDfDispPrice(kind, party, product, &out), expected);
    std::vector<Price> prices;
    ado::RecordsetPtr rows = Adopt(out);
    if (!rows)
      return prices;
    // Rows are kept in the order the reader gave them, so comparing vectors checks the sorting
    // too.
    for (rows->MoveFirst(); !rows->IsEOF(); rows->MoveNext()) {
      prices.push_back({rows->GetValue("PriceUribi").ToI4(), Text(rows->GetValue("PriceBaika")),
                        Text(rows->GetValue("PriceGenka")), Text(rows->GetValue("PriceZei")),
                        Text(rows->GetValue("PriceHyo")), Text(rows->GetValue("PriceMei"))});
    }
    return prices;
  }
};

// Six slips qualify, dated 20240101 to 20240106, and the newest five come back with the latest
// first.
TEST_F(PreviousPrices, LatestFiveLinesOfThePartyAndProduct) {
  const int32_t osaka = sample::kCustomerOsaka;
  const int32_t juice = sample::kProductJuice;
  const Values goods = {{"NDfTanka", M("120")}, {"NDfGentan", M("80")}, {"NDfHyo", M("150")}};
  Slip(50, 20240101, osaka, juice, goods);  // the sixth: left out
  // With line kind 1 the price comes from the amount NDfKingaku and the cost from NDfGenka, hence
  // 500 and 300 in the expected row, not the unit columns.
  Slip(50, 20240102, osaka, juice,
       {{"NDfMkbn", S(1)}, {"NDfKingaku", M("500")}, {"NDfGenka", M("300")}});
  Slip(50, 20240103, osaka, juice, {{"NDfMkbn", S(3)}, {"NDfMei", T("値引")}});
  // The mark follows the line's tax columns: NDfTax 0 gives 非, NDfKomi 1 on the next slip gives 込,
  // and the lines setting neither give 抜.
  Slip(50, 20240104, osaka, juice, {{"NDfTax", S(0)}, {"NDfTanka", M("110")}});
  Slip(50, 20240105, osaka, juice, {{"NDfKomi", S(1)}, {"NDfTanka", M("132")}});
  Slip(50, 20240106, osaka, juice, goods, 0);
  // This slip and the three after it are newer than the qualifying ones, so any of them let
  // through by mistake would take a place at the top and push out an expected row.
  Slip(50, 20240107, osaka, juice, goods, 9);                // deleted: left out
  Slip(50, 20240108, sample::kCustomerTokyo, juice, goods);  // another party
  Slip(50, 20240109, osaka, sample::kProductTea, goods);     // another product
  Slip(10, 20240110, osaka, juice, goods);                   // the purchase side

  // Columns the line left NULL come as they are ("-"); line kind 3 writes no price or cost.
  const std::vector<Price> expected = {
      {20240106, "120", "80", "抜", "150", "品名"}, {20240105, "132", "-", "込", "-", "品名"},
      {20240104, "110", "-", "非", "-", "品名"},    {20240103, "-", "-", "抜", "-", "値引"},
      {20240102, "500", "300", "抜", "-", "品名"},
  };
  EXPECT_EQ(Prices(50, osaka, juice), expected);
}

// One purchase line of kind 10 is asked for under different slip kinds. Kinds 20, 30, 60 and 85
// find it as well, so the kind selects a side and need not match the slip's own. The sides are no
// plain number range: 85 finds the line, 80 and 90 do not.
TEST_F(PreviousPrices, TheSlipKindChoosesTheSide) {
  const int32_t party = sample::kSupplierHokkaido;
  Slip(10, 20240110, party, sample::kProductJuice, {{"NDfTanka", M("70")}});
  struct Row {
    int16_t kind;
    size_t lines;
  };
  const Row rows[] = {{10, 1}, {20, 1}, {30, 1}, {60, 1}, {85, 1},
                      {25, 0}, {50, 0}, {80, 0}, {90, 0}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.kind);
    // No lines means S_FALSE, so each row checks the return code inside Prices() as well as the
    // count.
    EXPECT_EQ(
        Prices(row.kind, party, sample::kProductJuice, row.lines == 0 ? com::S_FALSE : com::S_OK)
            .size(),
        row.lines);
  }
}

TEST_F(PreviousPrices, NoEarlierLineIsSFalseWithoutARecordset) {
  EXPECT_TRUE(Prices(50, sample::kCustomerOsaka, sample::kProductJuice, com::S_FALSE).empty());
}

// Stock() writes a stock row for the main warehouse and Read() fetches the figures. Asking for
// another warehouse is how the tests reach the case without a stock row.
class StockFigures : public NDfReadTest {
 protected:
  struct Figures {
    std::vector<std::string> values;
    int16_t decimals;
  };
  static Figures Read(int32_t product, int32_t warehouse, int32_t date) {
    com::IDispatch* out = nullptr;
    EXPECT_EQ(CreateReader()->GetNDfDispZaiko(product, warehouse, date, &out), com::S_OK);
    ado::RecordsetPtr row = Adopt(out);
    // The -1 stays when no recordset comes back, so that failure cannot pass for the valid answer
    // of 0 decimals.
    Figures figures{{}, -1};
    if (!row)
      return figures;
    // One row is expected even without a stock row; the figures are then zeros.
    EXPECT_EQ(row->RecordCount(), 1);
    row->MoveFirst();
    // This order fixes the positions in `values`. The shipment figure ZaikoSzan comes last,
    // although Stock() lists NZmsShip before NZmsZai2.
    for (const char* column : {"ZaikoZai", "ZaikoHzan", "ZaikoKzan", "ZaikoJzan", "ZaikoZai2",
                               "ZaikoHzan2", "ZaikoSzan"}) {
      const Variant value = row->GetValue(column);
      EXPECT_EQ(value.vt(), com::VT_CY) << column;
      figures.values.push_back(value.ToText());
    }
    const Variant decimals = row->GetValue("ZaikoSketa");
    EXPECT_EQ(decimals.vt(), com::VT_I2);
    figures.decimals = decimals.ToI2();
    return figures;
  }
  static void Stock(int32_t product, Values figures) {
    std::vector<std::pair<std::string_view, Variant>> row = {
        {"NZmsNSmsmOldID", L(product)},
        {"NZmsNEmsSoOldID", L(sample::kWarehouseMain)},
        {"NZmsZai", M("0")},
        {"NZmsHzan", M("0")},
        {"NZmsKzan", M("0")},
        {"NZmsJzan", M("0")},
        {"NZmsShip", M("0")},
        {"NZmsZai2", M("0")},
        {"NZmsHzan2", M("0")}};
    for (const auto& figure : figures) {
      for (auto& [column, value] : row) {
        // Figures are matched by column name, so a name that is not in the list above changes
        // nothing and its figure stays 0.
        if (column == figure.first)
          value = figure.second;
      }
    }
    const auto& catalogue = database::SchemaCatalogue::Instance();
    ado::RecordsetPtr rs = catalogue.EmptyRecordset("NZms");
    rs->AddNew();
    for (const auto& [column, value] : row)
      rs->SetValue(column, value);
    rs->Update();
    database::TableWriter(session(), catalogue.Table("NZms")).Insert(*rs);
  }
};

TEST_F(StockFigures, FiguresOfTheStockRowWithTheirDecimals) {
  // The seven figures all differ, so two columns swapped by the reader would show. The most places
  // among the counted figures is 2, from 0.25; 1.125 and 0.0005 have more but leave the result at
  // 2.
  Stock(sample::kProductJuice, {{"NZmsZai", M("12.5")},
                                {"NZmsHzan", M("3")},
                                {"NZmsKzan", M("1")},
                                {"NZmsJzan", M("2")},
                                {"NZmsShip", M("0.25")},
                                {"NZmsZai2", M("1.125")},
                                {"NZmsHzan2", M("0.0005")}});
  const Figures figures = Read(sample::kProductJuice, sample::kWarehouseMain, 20240215);
  EXPECT_EQ(figures.values,
            (std::vector<std::string>{"12.5", "3", "1", "2", "1.125", "0.0005", "0.25"}));
  // The shipment figure's two places count; the arrangement figures' do not.
  EXPECT_EQ(figures.decimals, 2);
}

// The result is the larger of the product's own decimals and the places in the figures: 1.5 needs
// one place, NSmsmSketa is 3, so 3 is returned. At 19000101 no version of the product is found, so
// its 3 does not apply and 0 remains.
TEST_F(StockFigures, TheProductsQuantityDecimalsAreTheLeast) {
  Execute("UPDATE NSmsm SET NSmsmSketa = 3 WHERE NSmsmOldID = ?", {L(sample::kProductTea)});
  struct Row {
    const char* name;
    int32_t product, warehouse, date;
    int16_t decimals;
  };
  Stock(sample::kProductTea, {{"NZmsZai", M("1.5")}});
  const Row rows[] = {
      {"stock row with fewer places", sample::kProductTea, sample::kWarehouseMain, 20240215, 3},
      {"no stock row in that warehouse", sample::kProductTea, sample::kWarehouseOsaka, 20240215, 3},
      {"product unknown at the date", sample::kProductTea, sample::kWarehouseOsaka, 19000101, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Read(row.product, row.warehouse, row.date).decimals, row.decimals);
  }
  // The stock row of 1.5 belongs to the main warehouse, so Osaka must show seven zeros and not
  // that figure.
  EXPECT_EQ(Read(sample::kProductTea, sample::kWarehouseOsaka, 20240215).values,
            std::vector<std::string>(7, "0"));
}

}  // namespace
