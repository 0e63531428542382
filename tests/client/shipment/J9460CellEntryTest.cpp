// Units of the detail cells' commits, on a free slip and on one taken over from an order, each set
// up by code, the cursor put on the cell by code and the value then typed with Enter (the clerk's
// own road from the header into the grid is J9460FreeSlipKeys and the clerk suite): a product code
// brings the product as the shipment server prices it, quantities, prices and amounts make the
// line's amounts, tax and the totals, and a refused value comes back with its message, the line as
// it was and the next key in the refused cell. The lines registered are stored as the screen shows
// them, and the books add up.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "client/common/NuvTbl2.h"
#include "client/common/ValueText.h"
#include "client/shipment/DetailCellCommit.h"
#include "client/shipment/DetailGridDisplay.h"
#include "client/shipment/J9460Doc.h"
#include "client/shipment/SlipTotals.h"
#include "host/BookCheck.h"
#include "host/SampleSlips.h"
#include "platform/sample/SampleCompany.h"
#include "server/order/NuvNJucRegistInterfaces.h"
#include "tests/client/shipment/ShipmentEntryFixture.h"

namespace {

using com::Currency;
using com::Variant;
using nuvo_test::ProcessEvents;
namespace sample = components::sample;

class J9460CellEntry : public shipment_test::ShipmentEntryFixture {
 protected:
  // A free slip's notebook line of 3 at 1,234 with a unit cost of 800.
  void PricedNotebook() {
    FreeSlip();
    TypeNotebook(0, "3");
    TypeCell("TANKA", 0, "1234");
    TypeCell("GENTANKA", 0, "800");
    TakeBoxes();
  }
};

TEST_F(J9460CellEntry, ATypedProductAndItsFiguresAreStoredAsTheServerComputesThem) {
  FreeSlip();
  TypeNotebook(0, "3");
  const Currency price = Line().NSykdTanka;
  EXPECT_GT(price, Currency());
  EXPECT_EQ(Line().NSykdKingaku, Currency::Int(3) * price);
  TypeCell("TANKA", 0, "1234");
  TypeCell("GENTANKA", 0, "800");
  EXPECT_EQ(Line().NSykdKingaku, Currency::Int(3702));
  EXPECT_EQ(Line().NSykdGenka, Currency::Int(2400));
  EXPECT_EQ(Line().NSykdArari, Currency::Int(3702 - 2400));
  EXPECT_EQ(Cell("URIAGE"), "3702");
  EXPECT_EQ(Total(1053), "3,702");
  EXPECT_EQ(Total(1051), "1");
  EXPECT_TRUE(TakeBoxes().empty());
  const j9460::ShipmentSlipLine shown = Line();
  SavePicture("j9460-typed-line.png");
  const int32_t id = doc_->QueueRegistration(true);
  ASSERT_GT(id, 0) << testing::PrintToString(TakeBoxes());
  ExpectStoredAsShown(id, shown, 0);
  ExpectBooksAddUp();
}

// Each column typed into a notebook line of 3 at 1,234 with a unit cost of 800: the line's
// figures after it.
TEST_F(J9460CellEntry, EachColumnRecomputesTheCellsThatFollowFromIt) {
  struct Case {
    const char* name;
    const char* key;
    const char* typed;
    int64_t quantity, price, amount, cost;
    const char* totalText;
  } cases[] = {
      {"quantity", "SURYO", "5", 5, 1234, 6170, 4000, "6,170"},
      {"unit price", "TANKA", "1000", 3, 1000, 3000, 2400, "3,000"},
      {"unit price 0 keeps the amount", "TANKA", "0", 3, 0, 3702, 2400, "3,702"},
      {"unit cost", "GENTANKA", "500", 3, 1234, 3702, 1500, "3,702"},
      {"amount", "URIAGE", "3600", 3, 1234, 3600, 2400, "3,600"},
      {"cost amount", "GENKA", "2000", 3, 1234, 3702, 2000, "3,702"},
      {"pieces per case without cases", "IRISU", "12", 3, 1234, 3702, 2400, "3,702"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PricedNotebook();
    TypeCell(c.key, 0, c.typed);
    EXPECT_TRUE(TakeBoxes().empty());
    EXPECT_EQ(Line().NSykdSuryo, Currency::Int(c.quantity));
    EXPECT_EQ(Line().NSykdTanka, Currency::Int(c.price));
    EXPECT_EQ(Line().NSykdKingaku, Currency::Int(c.amount));
    EXPECT_EQ(Line().NSykdGenka, Currency::Int(c.cost));
    EXPECT_EQ(Total(1053), c.totalText);
  }
}

TEST_F(J9460CellEntry, CasesTimesPiecesMakeTheQuantity) {
  FreeSlip();
  TypeNotebook(0, "3");
  TypeCell("TANKA", 0, "100");
  TypeCell("IRISU", 0, "12");
  TypeCell("HAKOSU", 0, "3");
  EXPECT_EQ(Line().NSykdIri, 12);
  EXPECT_EQ(Line().NSykdHako, 3);
  EXPECT_EQ(Line().NSykdSuryo, Currency::Int(36));
  EXPECT_EQ(Line().NSykdKingaku, Currency::Int(3600));
  EXPECT_EQ(Cell("SURYO"), "36");
  // No pieces per case: no cases either.
  TypeCell("IRISU", 0, "0");
  EXPECT_EQ(Line().NSykdHako, 0);
  EXPECT_EQ(Cell("HAKOSU"), "");
  EXPECT_TRUE(TakeBoxes().empty());
}

// Each refusal names its message, leaves the line as it was, puts the old value back and keeps
// the input in the refused cell.
TEST_F(J9460CellEntry, ARefusedValueComesBackWithTheNextKeyInItsCell) {
  Execute("UPDATE NSmsm SET NSmsmSyskbn = 2 WHERE NSmsmScd = 'P004'");
  Execute("UPDATE NSmsm SET NSmsmKbnRealEndDate1 = 20240101 WHERE NSmsmScd = 'P003'");
  struct Case {
    const char* name;
    const char* key;
    const char* typed;
    int32_t message;
    std::function<void(j9460::ShipmentSlipLine&)> prepare;
  } cases[] = {
      {"quantity 0 on a product line", "SURYO", "0", 1800, {}},
      {"quantity beyond its digits", "SURYO", "10000000", 1801, {}},
      {"unknown product", "SCODE", "ZZZ9", 1755, {}},
      {"product not for sale", "SCODE", "P004", 1775, {}},
      {"product class out of its term", "SCODE", "P003", 2183, {}},
      {"product of a line sales drew from", "SCODE", "P005", 6388,
       [](j9460::ShipmentSlipLine& l) { l.NSykdRuikei = Currency::Int(2); }},
      {"quantity below what was drawn", "SURYO", "1", 6389,
       [](j9460::ShipmentSlipLine& l) { l.NSykdRuikei = Currency::Int(2); }},
      {"amount beyond the bounds", "URIAGE", "10000000000", 1802, {}},
      {"a quantity that makes the amount beyond the bounds", "SURYO", "9999999", 1802, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreeSlip();
    TypeNotebook(0, "3");
    TypeCell("TANKA", 0, "5000");
    TakeBoxes();
    if (c.prepare)
      c.prepare(Line());
    const std::string before = Cell(c.key);
    const j9460::ShipmentSlipBlock kept = doc_->Slip();
    TypeCell(c.key, 0, c.typed);
    const auto boxes = TakeBoxes();
    if (c.message == 0) {
      EXPECT_TRUE(boxes.empty());
    } else {
      ASSERT_EQ(boxes.size(), 1u) << testing::PrintToString(boxes);
      EXPECT_EQ(boxes[0], j9460::CJ9460Doc::LoadMessageText(c.message));
    }
    EXPECT_EQ(Cell(c.key), before);
    EXPECT_TRUE(doc_->Slip() == kept);
    EXPECT_TRUE(FocusInGrid());
    EXPECT_EQ(CurrentCell(), std::string(c.key) + "@0");
  }
}

// The commits as the grid's commit event brings them, with values a clerk cannot type there (a
// unit price cell takes no sign, a profit over a quantity of 0 sits in a locked cell) or on
// lines the keys do not reach; the same columns typed by keys are J9460KeyEntry's.
TEST_F(J9460CellEntry, CommitsOfCellsTheClerkCannotTypeWorkAndRefuseAlike) {
  struct Case {
    const char* name;
    const char* key;
    int64_t value;
    int32_t message;
    int64_t price, amount;
    std::function<void(j9460::ShipmentSlipLine&)> prepare;
    // A text the commit gets in place of the number.
    const char* text = nullptr;
  } cases[] = {
      // A gross profit of 1,500 over a cost of 2,400: 3,900 ÷ 3 = 1,300 a piece.
      {"gross profit", "ARARI", 1500, 0, 1300, 3900, {}},
      // A profit rate of 20 % over a cost of 2,400: 3,000 ÷ 3 = 1,000 a piece.
      {"profit rate", "RIEKIRITSU", 20, 0, 1000, 3000, {}},
      // Without a unit price the profit goes into the amount.
      {"gross profit without a price", "ARARI", 300, 0, 0, 2700,
       [](j9460::ShipmentSlipLine& l) { l.NSykdTanka = Currency(); }},
      // The selling price (a cell of the wide layouts) makes the selling amount alone.
      {"selling unit price", "BAITANKA", 2000, 0, 1234, 3702, {}},
      {"profit rate 100", "RIEKIRITSU", 100, 1809, 1234, 3702, {}},
      {"profit over a quantity of 0", "ARARI", 500, j9460::LinePriceCommit::kZeroQuantity, 1234,
       3702, [](j9460::ShipmentSlipLine& l) { l.NSykdSuryo = Currency(); }},
      // A product of kind 0 (the parts an arrangement names) takes no price below 0, and its
      // amount keeps the quantity's sign.
      {"negative unit price", "TANKA", -5, 1806, 1234, 3702,
       [](j9460::ShipmentSlipLine& l) { l.NSykdNSmsmZkbn = 0; }},
      {"amount of the other sign", "URIAGE", -500, 1807, 1234, 3702,
       [](j9460::ShipmentSlipLine& l) { l.NSykdNSmsmZkbn = 0; }},
      // A value that is no number is refused like any other: the old value back, no word.
      {"quantity that is no number", "SURYO", 0, -1, 1234, 3702, {}, "abc"},
      {"unit price that is no number", "TANKA", 0, -1, 1234, 3702, {}, "1,2x"},
      {"cases that are no number", "HAKOSU", 0, -1, 1234, 3702, {}, "x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PricedNotebook();
    if (c.prepare)
      c.prepare(Line());
    const j9460::ShipmentSlipBlock kept = doc_->Slip();
    const Variant old = grid_->GetCellValue(0, c.key, 0);
    Variant value = c.text != nullptr ? Variant(c.text) : Variant(Currency::Int(c.value));
    grid_->SetCurCell(0, "SCODE", 0);
    view_->cellCommit().OnDetailCellCommit(c.key, 0, old, value, 13, false);
    ProcessEvents();
    const auto boxes = TakeBoxes();
    if (c.message == 0) {
      EXPECT_TRUE(boxes.empty()) << testing::PrintToString(boxes);
      EXPECT_EQ(Line().NSykdTanka, Currency::Int(c.price));
      EXPECT_EQ(Line().NSykdKingaku, Currency::Int(c.amount));
      EXPECT_EQ(Line().NSykdGenka, Currency::Int(2400));
      if (std::string_view(c.key) == "BAITANKA") {
        EXPECT_EQ(Line().NSykdBaika, Currency::Int(6000));
      }
      continue;
    }
    if (c.message > 0)
      EXPECT_EQ(boxes, std::vector<std::string>{j9460::CJ9460Doc::LoadMessageText(c.message)});
    else
      EXPECT_TRUE(boxes.empty()) << testing::PrintToString(boxes);
    EXPECT_TRUE(doc_->Slip() == kept);
    EXPECT_EQ(nuvclient::ValueText(value), nuvclient::ValueText(old));
    EXPECT_TRUE(FocusInGrid());
    EXPECT_EQ(CurrentCell(), std::string(c.key) + "@0");
  }
}

TEST_F(J9460CellEntry, ShiftHeldPutsAZeroQuantityBackWithoutAWord) {
  FreeSlip();
  TypeNotebook(0, "3");
  TakeBoxes();
  TypeCell("SURYO", 0, "0", Qt::ShiftModifier);
  EXPECT_TRUE(TakeBoxes().empty());
  EXPECT_EQ(Line().NSykdSuryo, Currency::Int(3));
  EXPECT_EQ(Cell("SURYO"), "3");
}

// A unit of the cell commit (the line taken over and its cells entered by code): more than an
// unapproved order has left is shipped only when the clerk says so.
TEST_F(J9460CellEntry, AnUnapprovedOrdersLineAsksBeforeItShipsMoreThanIsLeft) {
  OrderSlip(10);
  ASSERT_FALSE(doc_->orderApproved);
  TypeCell("SHUKKA", 0, "2");
  ASSERT_EQ(Line().NsykdSiji, 2);
  TakeBoxes();
  answers.answers = {ui::IDNO};
  TypeCell("SURYO", 0, "11");
  EXPECT_EQ(TakeBoxes(), std::vector<std::string>{j9460::DetailCellCommit::kRaiseOrderQuestion});
  EXPECT_EQ(Line().NSykdSuryo, Currency::Int(10));
  EXPECT_EQ(Cell("SURYO"), "10");
  EXPECT_EQ(CurrentCell(), "SURYO@0");
  answers.answers = {ui::IDYES};
  TypeCell("SURYO", 0, "11");
  EXPECT_EQ(TakeBoxes(), std::vector<std::string>{j9460::DetailCellCommit::kRaiseOrderQuestion});
  EXPECT_EQ(Line().NSykdSuryo, Currency::Int(11));
  // What is left is shipped without a word.
  TypeCell("SURYO", 0, "6");
  EXPECT_TRUE(TakeBoxes().empty());
  EXPECT_EQ(Line().NSykdSuryo, Currency::Int(6));
  doc_->slip().SaveSlip();
}

TEST_F(J9460CellEntry, LinesTakenOverFromAnOrderKeepTheirRules) {
  OrderSlip(10);
  ASSERT_NE(Line().NSykdNJucdID, 0);
  // Not shipped: the line leaves the totals and the count.
  TypeCell("SHUKKA", 0, "0");
  EXPECT_EQ(Line().NsykdSiji, 9);
  EXPECT_EQ(Cell("SIJI"), " 未");
  EXPECT_EQ(Total(1051), "0");
  TypeCell("SHUKKA", 0, "2");
  EXPECT_EQ(Line().NsykdSiji, 2);
  EXPECT_EQ(Total(1051), "1");
  // The sign of a line from an order stays.
  TakeBoxes();
  TypeCell("SURYO", 0, "-10");
  EXPECT_EQ(TakeBoxes(), std::vector<std::string>{j9460::CJ9460Doc::LoadMessageText(6714)});
  EXPECT_EQ(CurrentCell(), "SURYO@0");
  // An approved order's partial line cannot go above what was taken over; below it can.
  doc_->orderApproved = true;
  TypeCell("SURYO", 0, "11");
  EXPECT_EQ(TakeBoxes(), std::vector<std::string>{j9460::DetailCellCommit::kOverBacklogText});
  EXPECT_EQ(Line().NSykdSuryo, Currency::Int(10));
  EXPECT_EQ(Cell("SURYO"), "10");
  EXPECT_EQ(CurrentCell(), "SURYO@0");
  TypeCell("SURYO", 0, "4");
  EXPECT_TRUE(TakeBoxes().empty());
  EXPECT_EQ(Line().NSykdSuryo, Currency::Int(4));
  // No correction of an approved order's line.
  TypeCell("SHUKKA", 0, "3");
  EXPECT_EQ(TakeBoxes(),
            std::vector<std::string>{j9460::DetailCellCommit::kCorrectionApprovedText});
  EXPECT_TRUE(view_->cellCommit().correctionRefused());
  EXPECT_EQ(Line().NsykdSiji, 2);
  doc_->orderApproved = false;
  // A free line typed under the order's line, registered with it.
  TypeNotebook(1, "2");
  TypeCell("TANKA", 1, "150");
  TakeBoxes();
  const j9460::ShipmentSlipLine first = Line(0);
  const j9460::ShipmentSlipLine second = Line(1);
  SavePicture("j9460-order-lines.png");
  const int32_t id = doc_->QueueRegistration(true);
  ASSERT_GT(id, 0) << testing::PrintToString(TakeBoxes());
  ExpectStoredAsShown(id, first, 0);
  ExpectStoredAsShown(id, second, 1);
  ExpectBooksAddUp();
}

TEST_F(J9460CellEntry, APercentageLineDiscountsTheLinesAboveIt) {
  FreeSlip();
  TypeNotebook(0, "10");
  TypeCell("TANKA", 0, "5000");
  Line(1).NSykdMkbn = 3;
  Line(1).NSykdTaxRate = Line(0).NSykdTaxRate;
  Line(1).NSykdTaxCode = Line(0).NSykdTaxCode;
  view_->grid().ShowDetailLines(1);
  TypeCell("SURYO", 1, "10");
  EXPECT_EQ(Line(1).NSykdKingaku, Currency::Int(-5000));
  EXPECT_EQ(Line(1).NSykdTani.Utf8(), "％ﾚｽ");
  EXPECT_EQ(Total(1053), "45,000");
  EXPECT_TRUE(TakeBoxes().empty());
  SavePicture("j9460-percentage-line.png");
}

// A product whose expansion formula works the quantity out of the pieces and the cases: the
// formula's quantity is priced like a typed one, and one below what sales drew is undone.
TEST_F(J9460CellEntry, AFormulaLineTakesItsQuantityFromTheLineCalculator) {
  Execute(
      "INSERT INTO HanExph (HanExphID, HanExphName, HanExphSuryo) VALUES (7, '箱×入数', "
      "'IRISU * HAKOSU')");
  FreeSlip();
  TypeNotebook(0, "1");
  TypeCell("TANKA", 0, "100");
  Line().NSykdHanExphID = 7;
  TypeCell("IRISU", 0, "12");
  TypeCell("HAKOSU", 0, "3");
  EXPECT_TRUE(TakeBoxes().empty());
  EXPECT_EQ(Line().NSykdSuryo, Currency::Int(36));
  EXPECT_EQ(Line().NSykdKingaku, Currency::Int(3600));
  EXPECT_EQ(Cell("SURYO"), "36");
  EXPECT_EQ(Total(1053), "3,600");
  // A partial shipment cannot be asked of a formula line.
  TypeCell("SHUKKA", 0, "2");
  EXPECT_EQ(TakeBoxes(), std::vector<std::string>{j9460::DetailCellCommit::kPartialFormulaText});
  EXPECT_EQ(Line().NsykdSiji, 0);
  // Sales drew 30: two cases (24) would fall below it.
  Line().NSykdRuikei = Currency::Int(30);
  TypeCell("HAKOSU", 0, "2");
  EXPECT_EQ(TakeBoxes(), std::vector<std::string>{j9460::CJ9460Doc::LoadMessageText(6389)});
  EXPECT_EQ(Line().NSykdHako, 3);
  EXPECT_EQ(Line().NSykdSuryo, Currency::Int(36));
  EXPECT_EQ(Cell("HAKOSU"), "3");
  EXPECT_EQ(CurrentCell(), "HAKOSU@0");
  Line().NSykdRuikei = Currency();
  SavePicture("j9460-formula-line.png");
}

// A quantity-only line: cases make its quantity, with no amounts.
TEST_F(J9460CellEntry, CasesOfAQuantityOnlyLineMakeItsQuantityAlone) {
  FreeSlip();
  TypeNotebook(0, "1");
  Line().NSykdMkbn = 4;
  Line().NSykdKingaku = Currency();
  view_->grid().ShowDetailLines(0);
  view_->grid().ApplyLineCellFormats(0);
  TypeCell("IRISU", 0, "12");
  TypeCell("HAKOSU", 0, "3");
  EXPECT_TRUE(TakeBoxes().empty());
  EXPECT_EQ(Line().NSykdHako, 3);
  EXPECT_EQ(Line().NSykdSuryo, Currency::Int(36));
  EXPECT_EQ(Line().NSykdKingaku, Currency());
}

TEST_F(J9460CellEntry, TotalsBeyondTheBoundsShowTheClampedTexts) {
  FreeSlip();
  const struct {
    int64_t amount;
    const char* text;
    bool warned;
  } cases[] = {
      {9'999'999'999, "9,999,999,999", false},
      {10'000'000'000, "9,999,999,999", true},
      {-10'000'000'000, "-9,999,999,999", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.amount);
    Line().NSykdMkbn = 2;
    Line().NSykdKingaku = Currency::Int(c.amount);
    doc_->slip().SetLineUsed(0);
    const Currency stored = doc_->Slip().header.NSykhKingaku1;
    view_->totals().ShowTotals();
    EXPECT_EQ(Total(1053), c.text);
    const auto boxes = TakeBoxes();
    EXPECT_EQ(boxes.size(), c.warned ? 1u : 0u);
    if (c.warned) {
      EXPECT_EQ(boxes[0], j9460::CJ9460Doc::LoadMessageText(1805));
      EXPECT_EQ(doc_->Slip().header.NSykhKingaku1, stored);
    }
  }
}

}  // namespace
