// The detail cells typed as a clerk types them, in both modes: a quantity and a unit price make
// the line's amount, tax and the slip's totals; a refused value comes back with its message and
// the input stays in the refused cell.
#include <gtest/gtest.h>

#include <string>

#include "client/common/NuvTbl2.h"
#include "client/common/ValueText.h"
#include "client/order/J5240Doc.h"
#include "client/order/J5240View.h"
#include "client/order/SlipDisplay.h"
#include "client/order/TotalsDisplay.h"
#include "tests/client/order/OrderSlips.h"
#include "tests/client/order/OrderViewFixture.h"

namespace {

using nuvo_test::ProcessEvents;

class J5240CellEntryTest : public order_test::OrderViewFixture,
                           public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    OrderViewFixture::SetUp();
    view_ = OpenForm(GetParam());
    ASSERT_NE(view_, nullptr);
    doc_ = view_->GetDocument();
    grid_ = view_->detailGrid();
    // A notebook line, one at 150, as a product code brings it onto the form.
    order_test::FillSlip(*doc_, {{}});
    view_->slipDisplay().ShowLine(-1);
    view_->totals().ShowTotals();
    TakeBoxes();
  }
  bool FocusInGrid() const {
    QWidget* focus = QApplication::focusWidget();
    return focus != nullptr && (focus == grid_->widget() || grid_->widget()->isAncestorOf(focus));
  }
  // The clerk on (`key`, row 0) types `text` and Enter.
  void TypeCell(const char* key, const std::string& text) {
    grid_->SetFocus();
    grid_->SetCurCell(0, key, 0);
    ProcessEvents();
    ASSERT_TRUE(FocusInGrid());
    nuvo_test::TypeText(QApplication::focusWidget(), text);
    ProcessEvents();
    Key(Qt::Key_Return);
  }
  std::string Cell(const char* key) const {
    return nuvclient::ValueText(grid_->GetCellValue(0, key, 0));
  }
  std::string Text(int32_t id) const { return view_->GetDlgItemText(id); }
  const j5240::OrderSlipLine& Line() const { return doc_->working().lines[0]; }
  bool orderReceived() const { return std::string(GetParam()) == "J5240"; }

  j5240::CJ5240View* view_ = nullptr;
  j5240::CJ5240Doc* doc_ = nullptr;
  nuvclient::CNuvTbl2* grid_ = nullptr;
};

TEST_P(J5240CellEntryTest, QuantityAndUnitPriceMakeTheAmountTaxAndTotals) {
  TypeCell("SURYO", "3");
  EXPECT_TRUE(FocusInGrid());
  EXPECT_EQ(Line().NJucdSuryo, com::Currency::Int(3));
  EXPECT_EQ(Line().NJucdKingaku, com::Currency::Int(450));
  EXPECT_EQ(Cell("URIAGE"), "450");
  TypeCell("TANKA", "1200");
  EXPECT_TRUE(FocusInGrid());
  EXPECT_EQ(Line().NJucdTanka, com::Currency::Int(1200));
  EXPECT_EQ(Line().NJucdKingaku, com::Currency::Int(3600));
  EXPECT_EQ(Cell("URIAGE"), "3600");
  EXPECT_EQ(doc_->working().header.NJuchKingaku1, com::Currency::Int(3600));
  EXPECT_EQ(Text(19033), "3,600");
  EXPECT_EQ(Text(19031), "1");
  if (orderReceived()) {
    // Tax outside the price at 10 %.
    EXPECT_EQ(Text(19035), "360");
    EXPECT_EQ(Text(19037), "3,960");
  }
  EXPECT_TRUE(TakeBoxes().empty());
  SavePicture(*view_->GetTopLevelFrame()->widget(), std::string("typed-") + GetParam() + ".png");
}

// Each refusal names its message, puts the old value back and keeps the input in the cell.
TEST_P(J5240CellEntryTest, ARefusedCellComesBackWithTheInputInIt) {
  // Eleven of them: a unit price within its limit can take the amount beyond its bounds.
  order_test::FillSlip(*doc_, {{.quantity = 11}});
  view_->slipDisplay().ShowLine(-1);
  struct Case {
    const char* name;
    const char* key;
    const char* typed;
    int32_t message;
  } cases[] = {
      {"zero quantity", "SURYO", "0", 1800},
      {"quantity at the limit", "SURYO", "10000000", 1801},
      {"amount beyond the bounds", "TANKA", "999999999", 1802},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string before = Cell(c.key);
    const j5240::OrderSlipLine kept = Line();
    TypeCell(c.key, c.typed);
    ProcessEvents();
    const auto boxes = TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], j5240::CJ5240Doc::GetMessageText(c.message));
    EXPECT_EQ(Cell(c.key), before);
    EXPECT_EQ(Line().NJucdSuryo, kept.NJucdSuryo);
    EXPECT_EQ(Line().NJucdTanka, kept.NJucdTanka);
    EXPECT_EQ(Line().NJucdKingaku, kept.NJucdKingaku);
    EXPECT_TRUE(FocusInGrid());
    EXPECT_EQ(CurrentCell(*grid_), std::string(c.key) + "@0");
  }
}

// A product code typed on an empty line brings the product as the order server prices it for
// this slip; an unknown code is refused with the old code back and the input in the cell.
TEST_P(J5240CellEntryTest, AProductCodeBringsTheProduct) {
  order_test::FillSlip(*doc_, {});
  view_->slipDisplay().ShowLine(-1);
  TypeCell("SCODE", "ZZZZ");
  ProcessEvents();
  EXPECT_EQ(TakeBoxes(), std::vector<std::string>{j5240::CJ5240Doc::GetMessageText(1755)});
  EXPECT_EQ(Cell("SCODE"), "");
  EXPECT_EQ(Line().NJucdNSmsmOldID, 0);
  EXPECT_EQ(CurrentCell(*grid_), "SCODE@0");
  EXPECT_TRUE(FocusInGrid());

  TypeCell("SCODE", "P006");
  for (const std::string& box : TakeBoxes())
    ADD_FAILURE() << box;
  EXPECT_EQ(Line().NJucdNSmsmOldID, components::sample::kProductNotebook);
  EXPECT_EQ(Cell("SCODE"), "P006");
  EXPECT_EQ(Line().NJucdMei.Utf8(), "ノート A4");
  EXPECT_EQ(Cell("HINMEI"), "ノート A4");
  EXPECT_GT(Line().NJucdTaxRate, com::Currency());
  TypeCell("SURYO", "2");
  TypeCell("TANKA", "500");
  EXPECT_EQ(Line().NJucdKingaku, com::Currency::Int(1000));
  EXPECT_EQ(Text(19033), "1,000");
  EXPECT_TRUE(TakeBoxes().empty());
}

// A purchase order takes no product of kind 3: the code is refused (2255) as it is typed, the
// line keeps no product and the input stays in the cell. An order received takes it.
TEST_P(J5240CellEntryTest, AProductOfAKindTheSlipCannotTakeIsRefused) {
  session().Execute("UPDATE NSmsm SET NSmsmMkbn = 3 WHERE NSmsmScd = 'P006'");
  order_test::FillSlip(*doc_, {});
  view_->slipDisplay().ShowLine(-1);
  TypeCell("SCODE", "P006");
  ProcessEvents();
  if (orderReceived()) {
    EXPECT_TRUE(TakeBoxes().empty());
    EXPECT_EQ(Line().NJucdNSmsmOldID, components::sample::kProductNotebook);
    return;
  }
  EXPECT_EQ(TakeBoxes(), std::vector<std::string>{j5240::CJ5240Doc::GetMessageText(2255)});
  EXPECT_EQ(Cell("SCODE"), "");
  EXPECT_EQ(Line().NJucdNSmsmOldID, 0);
  EXPECT_EQ(CurrentCell(*grid_), "SCODE@0");
  EXPECT_TRUE(FocusInGrid());
}

INSTANTIATE_TEST_SUITE_P(BothModes, J5240CellEntryTest, ::testing::Values("J5240", "P5240"));

// The amount total is capped strictly, the tax-included total inclusively.
TEST(TotalsCapTest, AmountCapStrictTaxIncludedCapInclusive) {
  using j5240::TotalsDisplay;
  const com::Currency bound = com::Currency::Int(TotalsDisplay::kTotalBound);
  const com::Currency one = com::Currency::Int(1);
  struct Case {
    com::Currency value;
    bool inclusive;
    std::string text;
  } cases[] = {
      {bound - one, false, "9,999,999,999"},
      {bound, false, "10,000,000,000"},
      {bound + one, false, "9,999,999,999"},
      {com::Currency() - bound, false, "-10,000,000,000"},
      {bound - one, true, "9,999,999,999"},
      {bound, true, "9,999,999,999"},
      {com::Currency() - bound, true, "-9,999,999,999"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value.ToText() + (c.inclusive ? " inclusive" : " strict"));
    EXPECT_EQ(TotalsDisplay::CappedText(c.value, c.inclusive), c.text);
  }
}

}  // namespace
