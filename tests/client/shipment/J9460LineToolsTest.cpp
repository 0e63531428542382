// The shipment form's own dialogs driven by keys, on a slip set up by code with the cursor put on
// its line by code (a unit of each dialog's road, not the clerk's walk to the line): the rate
// calculation, the discount back-calculation and the set products, each opened from the 操作 menu
// by its mnemonic, answered by keys, the focused widget checked after each step, the line compared
// with what typing it would have made.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <string>
#include <utility>
#include <vector>

#include "client/common/AreaProfile.h"
#include "client/common/NebikiDlg.h"
#include "client/common/SetProductDlg.h"
#include "client/common/TankakeDlg.h"
#include "client/common/Utility.h"
#include "client/shipment/SetProductEntry.h"
#include "client/shipment/SlipArithmetic.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/tools/Rounding.h"
#include "platform/win/Profile.h"
#include "server/sales/NDfRegistWrapInterface.h"
#include "tests/client/shipment/ShipmentEntryFixture.h"
#include "tests/support/ModalSteps.h"

namespace {

using com::Currency;
using com::Variant;
using nuvo_test::ProcessEvents;
namespace sample = components::sample;

class J9460LineTools : public shipment_test::ShipmentEntryFixture {
 protected:
  // The id of the dialog control that has the focus (an edit's inner widget counts as the
  // edit); 0 when the focus is outside `dialog` or nowhere.
  static int32_t FocusedId(QWidget* dialog) {
    QWidget* focus = QApplication::focusWidget();
    return focus != nullptr && dialog->isAncestorOf(focus) ? ShipmentFormFixture::FocusedId() : 0;
  }
  static void KeyOnFocus(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    QTest::keyClick(target, key, mods);
    ProcessEvents();
  }
  // The clerk's Tab presses until the input stands on `cell` ("TANKA@0"), each in the grid.
  void TabTo(const std::string& cell) {
    for (int k = 0; k < 30 && CurrentCell() != cell; ++k) {
      Key(Qt::Key_Tab);
      ASSERT_TRUE(FocusInGrid()) << CurrentCell();
    }
    ASSERT_EQ(CurrentCell(), cell);
  }
  // A step that failed leaves no dialog behind to hang the test.
  static void CloseIfOpen(QWidget* modal) {
    if (QApplication::activeModalWidget() == modal) {
      ADD_FAILURE() << "the dialog stayed open";
      QTest::keyClick(modal, Qt::Key_Escape);
      ProcessEvents();
    }
  }
  // A discount product (kind 3) in the master, a copy of the notebook's row as P099.
  static void StoreDiscountProduct() {
    Execute("CREATE TEMP TABLE discount AS SELECT * FROM NSmsm WHERE NSmsmOldID = " +
            std::to_string(sample::kProductNotebook));
    Execute(
        "UPDATE discount SET NSmsmID = (SELECT MAX(NSmsmID) + 1 FROM NSmsm), NSmsmOldID = 3099, "
        "NSmsmScd = 'P099', NSmsmCode = 'P099', NSmsmMkbn = 3, NSmsmName1 = '値引'");
    Execute("INSERT INTO NSmsm SELECT * FROM discount");
    Execute("DROP TABLE discount");
  }
  void ExpectNoBoxes() {
    for (const std::string& box : TakeBoxes())
      ADD_FAILURE() << box;
  }
};

// Alt+K takes the clerk from the price choice to the rate; OK puts price × rate, cut to the
// line's price decimals, into the unit price as its own commit would take it typed.
TEST_F(J9460LineTools, TheRateCalculationIsTheUnitPriceTheClerkWouldType) {
  FreeSlip();
  TypeCell("SCODE", 0, "P008");
  TypeCell("SURYO", 0, "4");
  ASSERT_EQ(Line(0).NSykdNSmsmOldID, sample::kProductBoard) << testing::PrintToString(TakeBoxes());
  TabTo("TANKA@0");
  j9460::RateCalcData data;
  ASSERT_TRUE(doc_->lookups().LoadRateCalcData(0, data));
  const int16_t choice = doc_->Slip().header.NSykhNTmsmBno;
  const Currency price = choice == 0 ? data.standardPrice : data.sellingPrices[choice - 1];
  const Currency expected = nuvtools::RoundCurrency(price * Currency::Int(37) / Currency::Int(100),
                                                    Line(0).NSykdTketa, nuvtools::kRoundDown);
  {
    nuvo_test::ModalSteps steps({[this](QWidget* modal) {
      SavePicture(*modal, "j9460-rate-calculation");
      KeyOnFocus(Qt::Key_K, Qt::AltModifier);
      EXPECT_EQ(FocusedId(modal), nuvclient::CTankakeDlg::kRateEdit);
      nuvo_test::TypeText(QApplication::focusWidget(), "37");
      KeyOnFocus(Qt::Key_Tab);
      EXPECT_EQ(FocusedId(modal), nuvclient::CTankakeDlg::kOkButton);
      KeyOnFocus(Qt::Key_Space);
      CloseIfOpen(modal);
    }});
    nuvo_test::MenuCommand(Qt::Key_O, Qt::Key_K);
    ASSERT_EQ(steps.titles, std::vector<std::string>{"単価等の掛率計算"});
  }
  ExpectNoBoxes();
  EXPECT_TRUE(FocusInGrid());
  EXPECT_EQ(CurrentCell(), "TANKA@0");
  const j9460::ShipmentSlipLine byRate = Line(0);
  EXPECT_EQ(byRate.NSykdTanka, expected);
  EXPECT_EQ(byRate.NSykdKingaku, expected * Currency::Int(4));
  EXPECT_EQ(Total(1053), j9460::SlipArithmetic::FormatAmountText(byRate.NSykdKingaku));

  // The same price typed gives the same line.
  TypeCell("SCODE", 1, "P008");
  TypeCell("SURYO", 1, "4");
  TypeCell("TANKA", 1, nuvclient::ValueText(Variant(expected)));
  EXPECT_EQ(Line(1).NSykdTanka, byRate.NSykdTanka);
  EXPECT_EQ(Line(1).NSykdKingaku, byRate.NSykdKingaku);
  EXPECT_EQ(Line(1).NSykdSotozei, byRate.NSykdSotozei);
  EXPECT_EQ(Line(1).NSykdArari, byRate.NSykdArari);
}

// Cancel leaves the cell as it was and the input on it.
TEST_F(J9460LineTools, ACancelledRateCalculationChangesNothing) {
  FreeSlip();
  TypeCell("SCODE", 0, "P008");
  TypeCell("SURYO", 0, "4");
  TabTo("TANKA@0");
  const j9460::ShipmentSlipLine before = Line(0);
  {
    nuvo_test::ModalSteps steps({[](QWidget*) { KeyOnFocus(Qt::Key_Escape); }});
    nuvo_test::MenuCommand(Qt::Key_O, Qt::Key_K);
  }
  EXPECT_TRUE(FocusInGrid());
  EXPECT_EQ(CurrentCell(), "TANKA@0");
  EXPECT_EQ(Line(0).NSykdTanka, before.NSykdTanka);
  EXPECT_EQ(Line(0).NSykdKingaku, before.NSykdKingaku);
  ExpectNoBoxes();
}

// The base by its number (0 the amount total, 1 the tax-included total), chosen by its access
// key A or B.
class J9460DiscountBack : public J9460LineTools, public ::testing::WithParamInterface<int> {};

// The clerk picks the base by its access key, reaches the value with Alt+E and types it: the
// discount line's amount brings that figure to the value. A tax-included target on an
// outer-tax slip is reached exactly (the correction pass after the first).
TEST_P(J9460DiscountBack, TheDiscountLineBringsTheChosenFigureToTheValueTyped) {
  const int base = GetParam();
  const auto key = static_cast<Qt::Key>(Qt::Key_A + base);
  StoreDiscountProduct();
  FreeSlip();
  TypeNotebook(0, "3");
  TypeCell("TANKA", 0, "4115");
  TypeCell("SCODE", 1, "P099");
  ASSERT_EQ(Line(1).NSykdMkbn, 3) << testing::PrintToString(TakeBoxes());
  TakeBoxes();
  TabTo("URIAGE@1");
  const Currency target = Currency::Int(11106);
  {
    nuvo_test::ModalSteps steps({[&](QWidget* modal) {
      SavePicture(*modal, std::string("j9460-discount-") + std::to_string(base));
      KeyOnFocus(key, Qt::AltModifier);
      KeyOnFocus(Qt::Key_E, Qt::AltModifier);
      EXPECT_EQ(FocusedId(modal), nuvclient::CNebikiDlg::kTargetEdit);
      nuvo_test::TypeText(QApplication::focusWidget(), "11106");
      KeyOnFocus(Qt::Key_Tab);
      EXPECT_EQ(FocusedId(modal), nuvclient::CNebikiDlg::kOkButton);
      KeyOnFocus(Qt::Key_Space);
      CloseIfOpen(modal);
    }});
    nuvo_test::MenuCommand(Qt::Key_O, Qt::Key_G);
    ASSERT_EQ(steps.titles, std::vector<std::string>{"値引額の逆算"});
  }
  ExpectNoBoxes();
  EXPECT_TRUE(FocusInGrid());
  EXPECT_EQ(CurrentCell(), "URIAGE@1");
  const j9460::ShipmentSlipHeader& h = doc_->Slip().header;
  EXPECT_LT(Line(1).NSykdKingaku, Currency());
  if (base == 0)
    EXPECT_EQ(h.NSykhKingaku1, target);
  else
    EXPECT_EQ(h.NSykhKingaku1 + h.NSykhKingaku2, target);
  EXPECT_EQ(Cell("URIAGE", 1), nuvclient::ValueText(Variant(Line(1).NSykdKingaku)));
  // The base chosen is this screen's to remember.
  EXPECT_EQ(win::GetPrivateProfileInt("J9460", "NEBIKI_DEF", -1, nuvclient::LastUsedAreaFile()),
            base);
  EXPECT_EQ(win::GetPrivateProfileInt("J6360", "NEBIKI_DEF", -1, nuvclient::LastUsedAreaFile()),
            -1);

  // The amount typed into the cell makes the same line.
  const j9460::ShipmentSlipLine byDialog = Line(1);
  TypeCell("SCODE", 2, "P099");
  TakeBoxes();
  TypeCell("URIAGE", 2, nuvclient::ValueText(Variant(byDialog.NSykdKingaku)));
  EXPECT_EQ(Line(2).NSykdKingaku, byDialog.NSykdKingaku);
  EXPECT_EQ(Line(2).NSykdSotozei, byDialog.NSykdSotozei);
}

INSTANTIATE_TEST_SUITE_P(Bases, J9460DiscountBack, ::testing::Values(0, 1));

// No discount brings the profit rate to 100 %: the value is refused in this screen's words and
// the input stays in the dialog; cancelling then changes nothing and remembers no base.
TEST_F(J9460LineTools, AProfitRateOf100IsRefusedInTheDialog) {
  StoreDiscountProduct();
  FreeSlip();
  TypeNotebook(0, "3");
  TypeCell("SCODE", 1, "P099");
  TakeBoxes();
  TabTo("URIAGE@1");
  const j9460::ShipmentSlipLine before = Line(1);
  std::vector<ui::MessageBoxRequest> boxes;
  {
    nuvo_test::ModalSteps steps({[&](QWidget* modal) {
      KeyOnFocus(Qt::Key_D, Qt::AltModifier);
      KeyOnFocus(Qt::Key_E, Qt::AltModifier);
      ASSERT_EQ(FocusedId(modal), nuvclient::CNebikiDlg::kTargetEdit);
      nuvo_test::TypeText(QApplication::focusWidget(), "100");
      KeyOnFocus(Qt::Key_Tab);
      boxes = answers.boxes;
      EXPECT_EQ(FocusedId(modal), nuvclient::CNebikiDlg::kTargetEdit);
      KeyOnFocus(Qt::Key_Escape);
      CloseIfOpen(modal);
    }});
    nuvo_test::MenuCommand(Qt::Key_O, Qt::Key_G);
  }
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, nuvclient::CUtility::LoadMessageText(1809));
  EXPECT_EQ(boxes[0].caption, "販売出荷伝票");
  EXPECT_TRUE(FocusInGrid());
  EXPECT_EQ(CurrentCell(), "URIAGE@1");
  EXPECT_EQ(Line(1).NSykdKingaku, before.NSykdKingaku);
  EXPECT_EQ(win::GetPrivateProfileInt("J9460", "NEBIKI_DEF", -1, nuvclient::LastUsedAreaFile()),
            -1);
}

class J9460SetProducts : public J9460LineTools {
 protected:
  // Set `code`: its components (product, quantity per set) in order.
  static void StoreSet(int16_t code, const std::vector<std::pair<int32_t, int>>& parts) {
    int eda = 0;
    for (const auto& [product, quantity] : parts)
      Execute(
          "INSERT INTO NSet (NSetCode, NSetEda, NSetNSmsmOldID, NSetJsk, NSetHako, NSetSuryo, "
          "NSetSketa, NSetRealStartDate, NSetRealEndDate) VALUES (" +
          std::to_string(code) + ", " + std::to_string(++eda) + ", " + std::to_string(product) +
          ", 1, 0, " + std::to_string(quantity * 10000) + ", 0, 20190401, 99991231)");
  }
  // The dialog's answer: the set's code and number typed, OK pressed by keys.
  static void TypeSet(QWidget* modal, const char* code, const char* sets) {
    EXPECT_EQ(FocusedId(modal), nuvclient::CSetSyohinDlg::kCodeEdit);
    nuvo_test::TypeText(QApplication::focusWidget(), code);
    KeyOnFocus(Qt::Key_Tab);
    EXPECT_EQ(FocusedId(modal), nuvclient::CSetSyohinDlg::kQuantityEdit);
    nuvo_test::TypeText(QApplication::focusWidget(), sets);
    KeyOnFocus(Qt::Key_Tab);
    EXPECT_EQ(FocusedId(modal), nuvclient::CSetSyohinDlg::kOkButton);
    KeyOnFocus(Qt::Key_Space);
  }
  // The input on the empty product code of `row`, reached by Down from the row above.
  void DownTo(int32_t row) {
    grid_->SetFocus();
    grid_->SetCurCell(0, "SCODE", row - 1);
    ProcessEvents();
    Key(Qt::Key_Down);
    ASSERT_TRUE(FocusInGrid());
    ASSERT_EQ(CurrentCell(), "SCODE@" + std::to_string(row));
  }
};

TEST_F(J9460SetProducts, TheFreeRowsAreTheEmptyRunAtTheEndFromTheCursor) {
  FreeSlip();
  j9460::ShipmentSlip& slip = doc_->slip();
  EXPECT_EQ(j9460::SetProductEntry::FreeRows(slip, 0), 200);
  slip.line(150).NSykdNSmsmOldID = sample::kProductBoard;
  EXPECT_EQ(j9460::SetProductEntry::FreeRows(slip, 100), 49);
  EXPECT_EQ(j9460::SetProductEntry::FreeRows(slip, 170), 30);
  slip.line(199).NSykdNSmsmOldID = sample::kProductBoard;
  EXPECT_EQ(j9460::SetProductEntry::FreeRows(slip, 170), 0);
}

// A set of three on the empty row between two lines: its components take that row and the two
// after it, each priced and counted as if typed; the line below moves down.
TEST_F(J9460SetProducts, ASetFillsTheRowAndPushesTheLinesBelowDown) {
  StoreSet(
      7, {{sample::kProductNotebook, 2}, {sample::kProductBoard, 1}, {sample::kProductTissue, 3}});
  FreeSlip();
  TypeNotebook(0, "1");
  TypeCell("SCODE", 2, "P005");
  TypeCell("SURYO", 2, "5");
  TakeBoxes();
  DownTo(1);
  {
    nuvo_test::ModalSteps steps({[](QWidget* modal) {
      TypeSet(modal, "7", "2");
      CloseIfOpen(modal);
    }});
    nuvo_test::MenuCommand(Qt::Key_O, Qt::Key_E);
    ASSERT_EQ(steps.titles, std::vector<std::string>{"セット商品の入力"});
  }
  ExpectNoBoxes();
  EXPECT_TRUE(FocusInGrid());
  EXPECT_EQ(CurrentCell(), "SCODE@1");
  const std::vector<std::pair<int32_t, int64_t>> expected = {{sample::kProductNotebook, 1},
                                                             {sample::kProductNotebook, 4},
                                                             {sample::kProductBoard, 2},
                                                             {sample::kProductTissue, 6},
                                                             {sample::kProductPen, 5}};
  Currency amounts;
  for (size_t r = 0; r < expected.size(); ++r) {
    SCOPED_TRACE(r);
    const auto row = static_cast<int32_t>(r);
    EXPECT_EQ(Line(row).NSykdNSmsmOldID, expected[r].first);
    EXPECT_EQ(Line(row).NSykdSuryo, Currency::Int(expected[r].second));
    EXPECT_EQ(Line(row).NSykdKingaku, Line(row).NSykdTanka * Line(row).NSykdSuryo);
    EXPECT_EQ(Cell("SURYO", row), std::to_string(expected[r].second));
    EXPECT_EQ(Cell("SCODE", row), Line(row).NSykdNSmsmScd.Utf8());
    EXPECT_TRUE(doc_->slip().IsLineUsed(row));
    amounts += Line(row).NSykdKingaku;
  }
  EXPECT_EQ(doc_->slip().usedLineCount(), 5);
  EXPECT_EQ(Total(1051), "5");
  EXPECT_EQ(Total(1053), j9460::SlipArithmetic::FormatAmountText(amounts));
  SavePicture("j9460-set-products.png");
}

// The dialog keeps a set that does not fit the free rows (1812), and one the server cannot
// expand (the sales slip front missing: its COM error) open with the input on the code; a set
// of exactly the free rows fits.
TEST_F(J9460SetProducts, ASetThatDoesNotFitIsRefusedWholeAndAFailingFrontKeepsTheDialogOpen) {
  StoreSet(
      7, {{sample::kProductNotebook, 1}, {sample::kProductBoard, 1}, {sample::kProductTissue, 1}});
  StoreSet(8, {{sample::kProductNotebook, 1},
               {sample::kProductBoard, 1},
               {sample::kProductTissue, 1},
               {sample::kProductPen, 1}});
  FreeSlip();
  TypeNotebook(0, "1");
  TakeBoxes();
  // Rows 197 to 199 are the free ones.
  doc_->Slip().lines[196] = Line(0);
  doc_->slip().SetLineUsed(196);
  view_->grid().ShowDetailLines(-1);
  DownTo(197);
  std::vector<std::string> boxes;
  {
    nuvo_test::ModalSteps steps({[&](QWidget* modal) {
      SavePicture(*modal, "j9460-set-product");
      TypeSet(modal, "8", "1");
      boxes = TakeBoxes();
      EXPECT_EQ(QApplication::activeModalWidget(), modal);
      EXPECT_EQ(FocusedId(modal), nuvclient::CSetSyohinDlg::kCodeEdit);
      KeyOnFocus(Qt::Key_Escape);
    }});
    nuvo_test::MenuCommand(Qt::Key_O, Qt::Key_E);
  }
  EXPECT_EQ(boxes, std::vector<std::string>{nuvclient::CUtility::LoadMessageText(1812)});
  EXPECT_TRUE(FocusInGrid());
  EXPECT_EQ(CurrentCell(), "SCODE@197");
  EXPECT_EQ(Line(197).NSykdNSmsmOldID, 0);
  EXPECT_EQ(Line(196).NSykdNSmsmOldID, sample::kProductNotebook);

  // The sales slip front gone from the class registry: its error is shown, the dialog stays.
  ASSERT_EQ(com::UnregisterClasses({{.clsid = nuvndfregist::kClsidNUVONDfRegistWrap}}), com::S_OK);
  {
    nuvo_test::ModalSteps steps({[&](QWidget* modal) {
      TypeSet(modal, "7", "1");
      boxes = TakeBoxes();
      EXPECT_EQ(QApplication::activeModalWidget(), modal);
      EXPECT_EQ(FocusedId(modal), nuvclient::CSetSyohinDlg::kCodeEdit);
      KeyOnFocus(Qt::Key_Escape);
    }});
    nuvo_test::MenuCommand(Qt::Key_O, Qt::Key_E);
  }
  EXPECT_EQ(boxes.size(), 1u) << testing::PrintToString(boxes);
  EXPECT_TRUE(FocusInGrid());
  EXPECT_EQ(Line(197).NSykdNSmsmOldID, 0);
  ASSERT_EQ(com::RegisterModule(NUVO_NDFREGIST_MODULE_PATH), com::S_OK);

  // Three components on the three free rows.
  {
    nuvo_test::ModalSteps steps({[](QWidget* modal) {
      TypeSet(modal, "7", "1");
      CloseIfOpen(modal);
    }});
    nuvo_test::MenuCommand(Qt::Key_O, Qt::Key_E);
  }
  ExpectNoBoxes();
  EXPECT_EQ(Line(197).NSykdNSmsmOldID, sample::kProductNotebook);
  EXPECT_EQ(Line(198).NSykdNSmsmOldID, sample::kProductBoard);
  EXPECT_EQ(Line(199).NSykdNSmsmOldID, sample::kProductTissue);
  EXPECT_TRUE(FocusInGrid());
  EXPECT_EQ(CurrentCell(), "SCODE@197");
}

}  // namespace
