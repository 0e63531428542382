// The detail grid's line operations after an entry: a line written again after its product was
// set, its tax code from the product's kept settings at the slip date, the profit and tax after an
// amount changed, the project removed and a cell read as text.
#include <gtest/gtest.h>

#include <string>

#include "client/shipment/DetailGridDisplay.h"
#include "client/shipment/J9460Doc.h"
#include "platform/com/Variant.h"
#include "tests/client/shipment/ShipmentEntryFixture.h"

namespace {

using com::Currency;

// An empty variant and an empty text both come back as "", so a check through this helper cannot
// tell them apart; a test that needs the difference asks IsEmpty() on the cell value itself.
std::string CellText(nuvclient::CNuvTbl2& grid, const char* key, int32_t row) {
  const com::Variant value = grid.GetCellValue(0, key, row);
  return value.IsEmpty() ? std::string() : value.ToText();
}

// Each case writes a slip line straight into the document, calls one operation of view_->grid(),
// then compares the line, the grid cells or both. Writing the line alone does not refresh its
// cells; that is left to the operation under test.
class ShipmentGridLineTest : public shipment_test::ShipmentEntryFixture {
 protected:
  void SetUp() override {
    ShipmentEntryFixture::SetUp();
    // On this date the standard rate is 10 % and the reduced one 8 %. The tax code test sets its
    // own date for each case.
    doc_->Slip().header.NSykhYmd1 = 20240510;
    // Units of the grid's line display: the customer's check that lets lines show is set by code.
    view_->grid().SetCustomerValid(true);
  }
  void TearDown() override {
    // What a case typed is not the clerk's: the screen closes without asking.
    doc_->slip().SaveSlip();
    // Comes last because the base destroys the main frame that opened the screen; view_ and doc_
    // must not be used after it.
    ShipmentEntryFixture::TearDown();
  }
  // The cell table itself, the control the base also keeps in grid_. view_->grid() is another
  // object: the display logic that fills these cells.
  nuvclient::CNuvTbl2& grid() { return view_->controls().gridDetail; }
  // A goods line with a product, quantity 5 at 200, cost 120 a piece.
  j9460::ShipmentSlipLine& Goods(int row) {
    j9460::ShipmentSlipLine& line = doc_->Slip().lines[row];
    // Clears what an earlier case left in the line, such as its kind, mark or project. The grid
    // cells and the tax class and reduced flag stored per row are not reset here.
    line = j9460::ShipmentSlipLine{};
    line.NSykdNSmsmOldID = 31;
    line.NSykdNSmsmScd.AssignUtf8("C-300");
    line.NSykdMei.AssignUtf8("ノート A5");
    line.NSykdSuryo = Currency::Text("5");
    line.NSykdTanka = Currency::Text("200");
    line.NSykdGentan = Currency::Text("120");
    // 5 x 200 = 1000, and the cost below is 5 x 120 = 600.
    line.NSykdKingaku = Currency::Text("1000");
    line.NSykdGenka = Currency::Text("600");
    line.NSykdBaika = Currency::Text("1100");
    // Not the 1000 - 600 = 400 the other amounts give, so a profit of 400 seen later was computed
    // and not copied from here.
    line.NSykdArari = Currency::Text("999");
    // The two list prices differ so that the cell shows which one was taken: 220 for goods and
    // cost lines, 180 for an amount line (kind 2).
    line.NSykdHyo = Currency::Text("180");
    line.NSykdHyo2 = Currency::Text("220");
    line.NSykdTaxCode.AssignUtf8("10");
    line.NSykdTaxRate = Currency::Text("0.1");
    return line;
  }
};

// Every case changes at most one thing about the goods line and reads one cell. The profit rate is
// 400 / 1000 = 40 %; with no quantity the amount, cost, sale, profit and rate cells all show 0,
// although Goods filled in the amounts.
TEST_F(ShipmentGridLineTest, ALineWrittenAgainAfterItsProductShowsItsKindsCellsAndTax) {
  const struct {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    void (*setUp)(j9460::ShipmentSlipLine&);
    int16_t productSystemKind;
    const char* key;
    const char* text;
  } cases[] = {
      {"goods list price", [](auto&) {}, 0, "HKAKAKU", "220"},
      {"goods amount", [](auto&) {}, 0, "URIAGE", "1000"},
      {"goods profit from the document", [](auto&) {}, 0, "ARARI", "400"},
      {"goods profit rate", [](auto&) {}, 0, "RIEKIRITSU", "40"},
      {"goods without quantity amount", [](auto& l) { l.NSykdSuryo = Currency(); }, 0, "URIAGE",
       "0"},
      {"goods without quantity cost", [](auto& l) { l.NSykdSuryo = Currency(); }, 0, "GENKA", "0"},
      {"goods without quantity sale", [](auto& l) { l.NSykdSuryo = Currency(); }, 0, "BAIKA", "0"},
      {"goods without quantity profit", [](auto& l) { l.NSykdSuryo = Currency(); }, 0, "ARARI",
       "0"},
      {"goods without quantity rate", [](auto& l) { l.NSykdSuryo = Currency(); }, 0, "RIEKIRITSU",
       "0"},
      {"cost line list price", [](auto& l) { l.NSykdMkbn = 1; }, 0, "HKAKAKU", "220"},
      {"amount line first list price", [](auto& l) { l.NSykdMkbn = 2; }, 0, "HKAKAKU", "180"},
      {"discount amount emptied", [](auto& l) { l.NSykdMkbn = 3; }, 0, "URIAGE", "0"},
      {"stock goods arrive marked", [](auto&) {}, 0, "NYUKA", "*"},
      {"set goods arrive marked", [](auto&) {}, 2, "NYUKA", "*"},
      {"other goods carry no mark", [](auto&) {}, 1, "NYUKA", ""},
      {"exempt", [](auto& l) { l.NSykdTaxCode.AssignUtf8("H0"); }, 0, "ZEI", "免税"},
      {"no tax", [](auto& l) { l.NSykdTaxRate = Currency(); }, 0, "ZEI", "非課税"},
      {"tax code", [](auto&) {}, 0, "ZEIKUBUN", "10"},
      {"no product still written", [](auto& l) { l.NSykdNSmsmOldID = 0; }, 0, "SCODE", "C-300"},
      {"old cells emptied", [](auto& l) { l.NSykdMkbn = 2; }, 0, "SURYO", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    j9460::ShipmentSlipLine& line = Goods(6);
    c.setUp(line);
    // The product record belongs to the document and not to the line, so it is set for every case
    // before the redisplay, which decides the arrival mark by it.
    doc_->product().NSmsmSyskbn = c.productSystemKind;
    // A leftover that matches no value of the line. For the amount line the quantity cell must end
    // up empty, showing neither this 77 nor the line's own 5.
    grid().SetCellValue(0, "SURYO", 6, com::Variant(Currency::Text("77")));
    view_->grid().RedisplayLine(6);
    EXPECT_EQ(CellText(grid(), c.key, 6), c.text);
  }
}

TEST_F(ShipmentGridLineTest, TheTaxFieldsAndTheArrivalMarkAreDecidedAgain) {
  j9460::ShipmentSlipLine& line = Goods(2);
  doc_->slip().StoreLineTaxClass(2, 1);
  line.NSykdTaxCode.AssignUtf8("F0");
  line.NSykdTaxRate = Currency::Text("0.1");
  // The tax kind, rate and mark all start away from the expected 1, 0 and 0, so a redisplay that
  // left them alone would fail.
  line.NSykdTax = 3;
  line.NSykdMark = 1;
  doc_->product().NSmsmSyskbn = 1;
  view_->grid().RedisplayLine(2);
  // An exempt line takes the product's tax kind and no rate; goods not kept in stock no mark.
  EXPECT_EQ(line.NSykdTax, 1);
  EXPECT_EQ(line.NSykdTaxRate, Currency());
  EXPECT_EQ(line.NSykdMark, 0);

  // The opposite case: a taxable code and a stock product. Goods has reset both fields, so the 3
  // and the mark come from the redisplay.
  Goods(3);
  doc_->product().NSmsmSyskbn = 0;
  view_->grid().RedisplayLine(3);
  EXPECT_EQ(doc_->Slip().lines[3].NSykdTax, 3);
  EXPECT_EQ(doc_->Slip().lines[3].NSykdMark, 1);
}

// The old 8 % and the reduced 8 % share the rate 0.08; only the code (13 or 15) and the code class
// (1 or 2) tell them apart.
TEST_F(ShipmentGridLineTest, TheTaxCodeComesFromTheProductsSettingsAtTheSlipDate) {
  const struct {
    const char* name;
    int16_t kind, taxClass, reduced;
    int32_t date;
    const char* code;
    const char* rate;
    int16_t codeClass;
  } cases[] = {
      {"standard 10 %", 0, 1, 0, 20240510, "14", "0.1", 2},
      {"reduced 8 %", 0, 1, 1, 20240510, "15", "0.08", 2},
      {"old scheme 8 %", 0, 1, 0, 20190901, "13", "0.08", 1},
      {"product without tax", 0, 0, 0, 20240510, "00", "0", 0},
      {"amount line", 1, 1, 0, 20240510, "14", "0.1", 2},
      {"goods without prices", 4, 1, 0, 20240510, "00", "0", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    j9460::ShipmentSlipLine& line = Goods(4);
    line.NSykdMkbn = c.kind;
    // "99" goes into both the line and the cell, so a different value afterwards was written by
    // the refresh. For kind 4 the two part: the line gets "00" while the cell keeps "99".
    line.NSykdTaxCode.AssignUtf8("99");
    grid().SetCellValue(0, "ZEIKUBUN", 4, com::Variant(std::string("99")));
    doc_->Slip().header.NSykhYmd1 = c.date;
    // Tax class and reduced flag are kept per row beside the line, so they have to be stored
    // before the refresh that reads them.
    doc_->slip().StoreLineTaxClass(4, c.taxClass);
    doc_->slip().StoreLineReducedTax(4, c.reduced, c.reduced);
    view_->grid().RefreshLineTaxCode(4);
    EXPECT_EQ(line.NSykdTaxCode.Utf8(), c.code);
    EXPECT_EQ(line.NSykdTaxRate, Currency::Text(c.rate));
    // Goods without prices keep their purchase rate as it was.
    EXPECT_EQ(line.NSykdTaxRateShi, c.kind == 4 ? Currency() : Currency::Text(c.rate));
    EXPECT_EQ(line.NSykdTaxCodeKbn, c.codeClass);
    // Goods without prices keep their cell: no tax code is shown for them.
    EXPECT_EQ(CellText(grid(), "ZEIKUBUN", 4), c.kind == 4 ? "99" : c.code);
  }
}

TEST_F(ShipmentGridLineTest, AnAmountChangeRecomputesTaxAndProfitOfALineWithAProduct) {
  j9460::ShipmentSlipLine& line = Goods(8);
  // Tax per line on top of the amount.
  doc_->Slip().header.NSykhTax = 3;
  line.NSykdTax = 3;
  doc_->slip().StoreLineTaxClass(8, 1);
  doc_->slip().StoreLineReducedTax(8, 0, 0);
  // Class 1 without the reduced flag gives code 14 at 0.1, so the tax on top is 1000 x 0.1 = 100.
  // The profit goes from 999 to 1000 - 600 = 400, a rate of 40 %.
  view_->grid().RefreshLineAfterAmountChange(8);
  EXPECT_EQ(line.NSykdTaxCode.Utf8(), "14");
  EXPECT_EQ(line.NSykdSotozei, Currency::Text("100"));
  EXPECT_EQ(line.NSykdArari, Currency::Text("400"));
  EXPECT_EQ(CellText(grid(), "ARARI", 8), "400");
  EXPECT_EQ(CellText(grid(), "RIEKIRITSU", 8), "40");

  // Without a product, and for goods without prices, nothing changes.
  for (const bool noProduct : {true, false}) {
    SCOPED_TRACE(noProduct ? "no product" : "kind 4");
    j9460::ShipmentSlipLine& other = Goods(9);
    if (noProduct)
      other.NSykdNSmsmOldID = 0;
    else
      other.NSykdMkbn = 4;
    // A copy, since a reference would compare the line with itself. The stored profit of 999 has
    // to survive too, although the amounts would give 400.
    const j9460::ShipmentSlipLine before = other;
    view_->grid().RefreshLineAfterAmountChange(9);
    EXPECT_TRUE(other == before);
  }
}

TEST_F(ShipmentGridLineTest, TheProjectIsRemovedAndAnEmptyCellReadsAsAnEmptyText) {
  j9460::ShipmentSlipLine& line = Goods(1);
  line.NSykdPj1ID = 7;
  line.NSykdPj1Code.AssignUtf8("P-0007");
  line.NSykdPj1Name.AssignUtf8("新店舗");
  // Filled first, so that the empty cell read below is the work of ClearLineProject.
  grid().SetCellValue(0, "PROJECT", 1, com::Variant(std::string("P-0007")));
  view_->grid().ClearLineProject(1);
  EXPECT_EQ(line.NSykdPj1ID, 0);
  EXPECT_EQ(line.NSykdPj1Code.Utf8(), "");
  EXPECT_EQ(line.NSykdPj1Name.Utf8(), "");
  EXPECT_EQ(CellText(grid(), "PROJECT", 1), "");

  grid().SetCellValue(0, "BIKOU", 1, com::Variant());
  // An empty variant in the cell is returned as a text of no characters, and the cell read
  // directly afterwards is no empty variant either. A cell that has text returns it unchanged.
  const com::Variant empty = view_->grid().GetCellValueOrEmpty("BIKOU", 1);
  EXPECT_FALSE(empty.IsEmpty());
  EXPECT_EQ(empty.ToText(), "");
  EXPECT_FALSE(grid().GetCellValue(0, "BIKOU", 1).IsEmpty());
  grid().SetCellValue(0, "BIKOU", 1, com::Variant(std::string("至急")));
  EXPECT_EQ(view_->grid().GetCellValueOrEmpty("BIKOU", 1).ToText(), "至急");
}

}  // namespace
