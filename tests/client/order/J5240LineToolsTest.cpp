// The line tools of the order form as a clerk uses them, by keys alone: the menu opened with its
// mnemonic and walked with the arrow keys, the dialogs answered by keys, the focused widget and
// the current cell checked after each step.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "client/common/AreaProfile.h"
#include "client/common/InputChokDlg.h"
#include "client/common/NuvTbl2.h"
#include "client/common/ValueText.h"
#include "client/order/GridTables.h"
#include "client/order/HeaderMasterEntry.h"
#include "client/order/HeaderWalk.h"
#include "client/order/InputItemSettings.h"
#include "client/order/J5240Doc.h"
#include "client/order/J5240View.h"
#include "client/order/LineCommands.h"
#include "client/order/SlipArithmetic.h"
#include "client/order/SlipDisplay.h"
#include "client/order/TotalsDisplay.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/RegistrationInterfaces.h"
#include "platform/sample/SampleCompany.h"
#include "platform/win/Profile.h"
#include "tests/client/order/OrderSlips.h"
#include "tests/client/order/OrderViewFixture.h"
#include "tests/support/ModalSteps.h"
#include "tests/support/SourceSlipRows.h"

namespace {

using com::Currency;
using nuvo_test::MenuByKeys;
using nuvo_test::ProcessEvents;
namespace sample = components::sample;

class J5240LineToolsTest : public order_test::OrderViewFixture,
                           public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    OrderViewFixture::SetUp();
    view_ = OpenForm(GetParam());
    ASSERT_NE(view_, nullptr);
    doc_ = view_->GetDocument();
    grid_ = view_->detailGrid();
  }
  bool orderReceived() const { return std::string(GetParam()) == "J5240"; }
  void Show() {
    view_->slipDisplay().ShowLine(-1);
    view_->totals().ShowTotals();
    TakeBoxes();
  }
  bool FocusInGrid() const {
    QWidget* focus = QApplication::focusWidget();
    return focus != nullptr && (focus == grid_->widget() || grid_->widget()->isAncestorOf(focus));
  }
  // The clerk's cursor on (`key`, `row`) of the grid. A program's SetCurCell fires no enter
  // event, so the item the cursor entered is set as the event would.
  void OnCell(const char* key, int32_t row) {
    grid_->SetFocus();
    grid_->SetCurCell(0, key, row);
    ProcessEvents();
    view_->state().inputItem = j5240::GridTables::ItemOfColumn(key);
    ASSERT_TRUE(FocusInGrid());
  }
  std::string Code(int row) const {
    return doc_->working().lines[static_cast<size_t>(row)].NJucdNSmsmScd.Utf8();
  }
  const j5240::OrderSlipLine& Line(int row) const {
    return doc_->working().lines[static_cast<size_t>(row)];
  }
  std::string Cell(const char* key, int row) const {
    return nuvclient::ValueText(grid_->GetCellValue(0, key, row));
  }
  static void TypeInto(QWidget* edit, const std::string& text) {
    ASSERT_NE(edit, nullptr);
    if (auto* line = qobject_cast<QLineEdit*>(edit))
      line->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    nuvo_test::TypeText(edit, text);
    ProcessEvents();
  }
  // A step that failed leaves no dialog behind to hang the test.
  static void CloseIfOpen(QWidget* modal) {
    if (QApplication::activeModalWidget() == modal) {
      ADD_FAILURE() << "the dialog stayed open";
      QTest::keyClick(modal, Qt::Key_Escape);
      ProcessEvents();
    }
  }
  static void KeyOnFocus(Qt::Key key) {
    QWidget* target = QApplication::focusWidget();
    if (target == nullptr)
      target = QApplication::activeModalWidget();
    ASSERT_NE(target, nullptr);
    QTest::keyClick(target, key);
    ProcessEvents();
  }

  j5240::CJ5240View* view_ = nullptr;
  j5240::CJ5240Doc* doc_ = nullptr;
  nuvclient::CNuvTbl2* grid_ = nullptr;
};

INSTANTIATE_TEST_SUITE_P(BothModes, J5240LineToolsTest, ::testing::Values("J5240", "P5240"));

TEST_P(J5240LineToolsTest, InsertAndDeleteLinesByKeys) {
  order_test::FillSlip(*doc_, {{}, {.product = sample::kProductBoard, .code = "P008"}, {}});
  Show();
  OnCell("SCODE", 1);
  MenuByKeys(Qt::Key_E, "挿入");
  EXPECT_TRUE(FocusInGrid());
  EXPECT_EQ(CurrentCell(*grid_), "SCODE@1");
  EXPECT_EQ(Code(1), "");
  EXPECT_EQ(Code(2), "P008");
  EXPECT_EQ(Code(3), "P006");
  EXPECT_EQ(view_->GetDlgItemText(19031), "3");

  // The empty line goes without a question; a used one after Yes.
  MenuByKeys(Qt::Key_E, "削除");
  EXPECT_TRUE(TakeBoxes().empty());
  EXPECT_EQ(Code(1), "P008");
  EXPECT_EQ(CurrentCell(*grid_), "SCODE@1");
  answers.answers.push_back(ui::IDNO);
  MenuByKeys(Qt::Key_E, "削除");
  EXPECT_EQ(TakeBoxes(), std::vector<std::string>{j5240::CJ5240Doc::GetMessageText(1817)});
  EXPECT_EQ(Code(1), "P008");
  EXPECT_TRUE(FocusInGrid());
  answers.answers.push_back(ui::IDYES);
  MenuByKeys(Qt::Key_E, "削除");
  EXPECT_EQ(TakeBoxes().size(), 1u);
  EXPECT_EQ(Code(1), "P006");
  EXPECT_EQ(Code(2), "");
  EXPECT_EQ(view_->GetDlgItemText(19031), "2");
  EXPECT_TRUE(FocusInGrid());
  EXPECT_EQ(CurrentCell(*grid_), "SCODE@1");
}

TEST_P(J5240LineToolsTest, ALineInProgressIsNeverDeleted) {
  struct Case {
    const char* name;
    std::function<void(j5240::OrderSlipLine&)> progress;
    bool orderReceivedOnly;
  } cases[] = {
      {"sold or received", [](j5240::OrderSlipLine& l) { l.NJucdRuikei = Currency::Int(1); }},
      {"shipped", [](j5240::OrderSlipLine& l) { l.NJucdHaraiRuikei = Currency::Int(1); }, true},
      {"completed", [](j5240::OrderSlipLine& l) { l.NJucdSumiFlg = 1; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.orderReceivedOnly && !orderReceived())
      continue;
    order_test::FillSlip(*doc_, {{}, {.product = sample::kProductBoard, .code = "P008"}, {}});
    c.progress(doc_->working().lines[1]);
    Show();
    // Rows 0 to 2 selected: the one line in progress keeps them all.
    OnCell("SCODE", 0);
    grid_->SelectRange(0, 0, 0, 2);
    MenuByKeys(Qt::Key_E, "削除");
    EXPECT_EQ(TakeBoxes(), std::vector<std::string>{
                               j5240::CJ5240Doc::GetMessageText(orderReceived() ? 2943 : 2944)});
    EXPECT_EQ(Code(0), "P006");
    EXPECT_EQ(Code(1), "P008");
    EXPECT_EQ(Code(2), "P006");
    EXPECT_TRUE(FocusInGrid());
    EXPECT_EQ(CurrentCell(*grid_), "SCODE@0");
  }
}

TEST_P(J5240LineToolsTest, AFullSlipTakesNoInsertedLine) {
  order_test::FillSlip(*doc_, {{}});
  j5240::OrderSlipLine& last = doc_->working().lines[199];
  last = doc_->working().lines[0];
  doc_->slip().SetLineUsed(199);
  Show();
  OnCell("SCODE", 0);
  MenuByKeys(Qt::Key_E, "挿入");
  EXPECT_EQ(TakeBoxes(), std::vector<std::string>{j5240::CJ5240Doc::GetMessageText(1810)});
  EXPECT_EQ(Code(0), "P006");
  EXPECT_EQ(Code(199), "P006");
  EXPECT_TRUE(FocusInGrid());
}

// Lines copied from one slip go into another slip of the same mode from the selected row on;
// the other mode's lines have another record and are refused whole.
TEST_P(J5240LineToolsTest, CopiedLinesPasteIntoAnotherSlipOfTheSameMode) {
  order_test::FillSlip(
      *doc_, {{.quantity = 2},
              {.product = sample::kProductBoard, .code = "P008", .quantity = 3, .price = 500}});
  Show();
  OnCell("SCODE", 0);
  grid_->SelectRange(0, 0, 0, 1);
  MenuByKeys(Qt::Key_E, "コピー");
  const std::string copied = answers.clipboard;
  ASSERT_FALSE(copied.empty());

  order_test::FillSlip(*doc_, {});
  Show();
  OnCell("SCODE", 3);
  MenuByKeys(Qt::Key_E, "貼り付け");
  for (const std::string& box : TakeBoxes())
    ADD_FAILURE() << box;
  EXPECT_EQ(Code(3), "P006");
  EXPECT_EQ(Code(4), "P008");
  EXPECT_EQ(Code(5), "");
  EXPECT_EQ(Line(4).NJucdSuryo, Currency::Int(3));
  EXPECT_EQ(view_->GetDlgItemText(19031), "2");
  EXPECT_TRUE(FocusInGrid());
  EXPECT_EQ(CurrentCell(*grid_), "SCODE@3");

  // The same text in the other mode's screen: nothing is taken.
  j5240::CJ5240View* other = OpenForm(orderReceived() ? "P5240" : "J5240");
  ASSERT_NE(other, nullptr);
  order_test::FillSlip(*other->GetDocument(), {});
  other->slipDisplay().ShowLine(-1);
  answers.clipboard = copied;
  other->detailGrid()->SetFocus();
  other->detailGrid()->SetCurCell(0, "SCODE", 0);
  ProcessEvents();
  MenuByKeys(Qt::Key_E, "貼り付け");
  EXPECT_EQ(other->GetDocument()->working().lines[0].NJucdNSmsmOldID, 0);
  EXPECT_EQ(other->GetDocument()->slip().CountUsedLines(), 0);
}

// A clipboard line longer than any copied line is refused whole, never cut into a line.
TEST_P(J5240LineToolsTest, AnOverlongClipboardLineIsRefusedWhole) {
  order_test::FillSlip(*doc_, {{}});
  Show();
  OnCell("SCODE", 0);
  grid_->SelectRange(0, 0, 0, 0);
  MenuByKeys(Qt::Key_E, "コピー");
  std::string line = answers.clipboard.substr(0, answers.clipboard.find('\r'));
  // The remark, the record's last text, made long: the first 512 characters look like a line.
  answers.clipboard = line + std::string(600, 'x') + "\r\n";
  order_test::FillSlip(*doc_, {});
  Show();
  OnCell("SCODE", 0);
  MenuByKeys(Qt::Key_E, "貼り付け");
  EXPECT_EQ(Line(0).NJucdNSmsmOldID, 0);
  EXPECT_TRUE(FocusInGrid());
}

TEST(J5240LineText, LinesAreCountedToTheFirstEmptyOne) {
  EXPECT_EQ(j5240::LineCommands::CountTextLines(u""), 0);
  EXPECT_EQ(j5240::LineCommands::CountTextLines(u"\r\na\r\n"), 0);
  EXPECT_EQ(j5240::LineCommands::CountTextLines(u"a\r\nb\r\n\r\nc\r\n"), 2);
  EXPECT_EQ(j5240::LineCommands::CountTextLines(u"a\nb"), 2);
}

// The rate of a price, taken by OK, is the unit price the clerk would have typed.
TEST_P(J5240LineToolsTest, TheRateCalculationEqualsTypingThePrice) {
  order_test::FillSlip(*doc_, {{.quantity = 4}});
  Show();
  OnCell("TANKA", 0);
  nuvo_test::ModalSteps steps({[this](QWidget* modal) {
    SavePicture(*modal, std::string("rate-calculation-") + GetParam() + ".png");
    QLineEdit* rate = modal->findChild<QLineEdit*>();
    if (rate == nullptr)
      return CloseIfOpen(modal);
    rate->setFocus();
    TypeInto(rate, "50");
    KeyOnFocus(Qt::Key_Tab);
    KeyOnFocus(Qt::Key_Space);
    CloseIfOpen(modal);
  }});
  MenuByKeys(Qt::Key_O, "単価等の掛率計算");
  ASSERT_EQ(steps.titles.size(), 1u);
  EXPECT_TRUE(FocusInGrid());
  EXPECT_EQ(CurrentCell(*grid_), "TANKA@0");
  const j5240::OrderSlipLine byRate = Line(0);
  EXPECT_NE(byRate.NJucdTanka, Currency::Int(150));
  EXPECT_EQ(byRate.NJucdKingaku, byRate.NJucdTanka * Currency::Int(4));

  // The same price typed into the cell gives the same line.
  order_test::FillSlip(*doc_, {{.quantity = 4}});
  Show();
  OnCell("TANKA", 0);
  nuvo_test::TypeText(QApplication::focusWidget(),
                      nuvclient::ValueText(com::Variant(byRate.NJucdTanka)));
  Key(Qt::Key_Return);
  EXPECT_EQ(Line(0).NJucdTanka, byRate.NJucdTanka);
  EXPECT_EQ(Line(0).NJucdKingaku, byRate.NJucdKingaku);
  EXPECT_EQ(Line(0).NJucdSotozei, byRate.NJucdSotozei);
  for (const std::string& box : TakeBoxes())
    ADD_FAILURE() << box;
}

// A discount line brought by its back-calculation to an amount total of 11,106 under a line of
// 12,340 is the amount -1,234 the clerk would have typed.
TEST_P(J5240LineToolsTest, TheDiscountBackCalculationEqualsTypingTheAmount) {
  const auto discountSlip = [this] {
    order_test::FillSlip(*doc_, {{.quantity = 1, .price = 12340}, {}});
    j5240::OrderSlipLine& discount = doc_->working().lines[1];
    discount.NJucdMkbn = 3;
    discount.NJucdSuryo = Currency();
    discount.NJucdTanka = Currency();
    discount.NJucdKingaku = Currency();
    doc_->slip().SetLineUsed(1);
    doc_->arithmetic().CalcTotals();
    Show();
  };
  discountSlip();
  OnCell("URIAGE", 1);
  view_->state().inputItem = 45;
  nuvo_test::ModalSteps steps({[this](QWidget* modal) {
    SavePicture(*modal, std::string("discount-back-calculation-") + GetParam() + ".png");
    // The amount total is the first choice: its value typed, then OK.
    QLineEdit* edit = modal->findChild<QLineEdit*>();
    if (edit != nullptr) {
      edit->setFocus();
      TypeInto(edit, "11106");
      nuvo_test::Press("OK")(modal);
    }
    CloseIfOpen(modal);
  }});
  MenuByKeys(Qt::Key_O, "値引額の逆算");
  ASSERT_EQ(steps.titles.size(), 1u);
  EXPECT_TRUE(FocusInGrid());
  EXPECT_EQ(CurrentCell(*grid_), "URIAGE@1");
  EXPECT_EQ(Cell("URIAGE", 1), "-1234");
  const j5240::OrderSlipLine byDialog = Line(1);
  const Currency total = doc_->working().header.NJuchKingaku1;

  discountSlip();
  OnCell("URIAGE", 1);
  nuvo_test::TypeText(QApplication::focusWidget(), "-1234");
  Key(Qt::Key_Return);
  EXPECT_EQ(Line(1).NJucdKingaku, byDialog.NJucdKingaku);
  EXPECT_EQ(Line(1).NJucdSotozei, byDialog.NJucdSotozei);
  EXPECT_EQ(doc_->working().header.NJuchKingaku1, total);
}

TEST_P(J5240LineToolsTest, TheStockInquiryTakesWarehouseCasesAndQuantity) {
  Insert("NZms", {{"NZmsNSmsmOldID", com::Variant(sample::kProductBoard)},
                  {"NZmsNEmsSoOldID", com::Variant(sample::kWarehouseMain)},
                  {"NZmsZai", com::Variant(Currency::Int(100))},
                  {"NZmsHzan", com::Variant(Currency())},
                  {"NZmsKzan", com::Variant(Currency())},
                  {"NZmsJzan", com::Variant(Currency())},
                  {"NZmsShip", com::Variant(Currency())},
                  {"NZmsZai2", com::Variant(Currency())},
                  {"NZmsHzan2", com::Variant(Currency())}});
  order_test::FillSlip(*doc_,
                       {{.product = sample::kProductBoard, .code = "P008", .price = 500}, {}});
  Show();
  OnCell("SURYO", 0);
  view_->state().inputItem = 40;
  nuvo_test::ModalSteps steps({[this](QWidget* modal) {
    SavePicture(*modal, std::string("stock-inquiry-") + GetParam() + ".png");
    QWidget* quantity = QApplication::focusWidget();
    if (qobject_cast<QLineEdit*>(quantity) == nullptr)
      return CloseIfOpen(modal);
    TypeInto(quantity, "12");
    nuvo_test::Press("OK")(modal);
    CloseIfOpen(modal);
  }});
  MenuByKeys(Qt::Key_O, "在庫数の照会");
  ASSERT_EQ(steps.titles.size(), 1u);
  for (const std::string& box : TakeBoxes())
    ADD_FAILURE() << box;
  EXPECT_EQ(Line(0).NJucdSuryo, Currency::Int(12));
  EXPECT_EQ(Line(0).NJucdKingaku, Currency::Int(6000));
  EXPECT_EQ(Line(0).NJucdNEmsSoOldID, sample::kWarehouseMain);
  EXPECT_EQ(Cell("SURYO", 0), "12");
  EXPECT_TRUE(FocusInGrid());
  EXPECT_EQ(CurrentCell(*grid_), "TANI@0");

  // The notebook's stock is not kept: its message, no dialog, the input where it was.
  order_test::FillSlip(*doc_, {{}});
  Show();
  OnCell("SURYO", 0);
  view_->state().inputItem = 40;
  MenuByKeys(Qt::Key_O, "在庫数の照会");
  EXPECT_EQ(TakeBoxes(), std::vector<std::string>{j5240::CJ5240Doc::GetMessageText(1813)});
  EXPECT_TRUE(FocusInGrid());
  EXPECT_EQ(CurrentCell(*grid_), "SURYO@0");
}

TEST_P(J5240LineToolsTest, TheLastPricesShowAndHandTheInputBack) {
  order_test::FillSlip(*doc_, {{}});
  Show();
  OnCell("TANKA", 0);
  nuvo_test::ModalSteps steps({[this](QWidget* modal) {
    SavePicture(*modal, std::string("last-prices-") + GetParam() + ".png");
    KeyOnFocus(Qt::Key_Return);
    CloseIfOpen(modal);
  }});
  MenuByKeys(Qt::Key_O, orderReceived() ? "前５回の適用売価参照" : "前５回の仕入単価参照");
  ASSERT_EQ(steps.titles.size(), 1u);
  EXPECT_EQ(steps.titles[0], orderReceived() ? "前５回の適用売価参照" : "前５回の仕入単価参照");
  EXPECT_TRUE(FocusInGrid());
  EXPECT_EQ(CurrentCell(*grid_), "TANKA@0");
}

}  // namespace

namespace {

class J5240ClosingTest : public order_test::OrderViewFixture {};

// Closing the screen over typed, unregistered lines asks first, as the reset does: No keeps the
// screen and its lines, Yes lets it close.
TEST_F(J5240ClosingTest, ClosingWithUnsavedInputAsks) {
  j5240::CJ5240View* view = OpenForm("J5240");
  ASSERT_NE(view, nullptr);
  order_test::FillSlip(*view->GetDocument(), {{}});
  view->slipDisplay().ShowLine(-1);
  TakeBoxes();
  answers.answers.push_back(ui::IDNO);
  EXPECT_EQ(view->SendMessage(ui::kMsgCloseRequest), 1);
  EXPECT_EQ(TakeBoxes(), std::vector<std::string>{j5240::CJ5240Doc::GetMessageText(1820)});
  EXPECT_EQ(view->GetDocument()->working().lines[0].NJucdNSmsmScd.Utf8(), "P006");
  answers.answers.push_back(ui::IDYES);
  EXPECT_EQ(view->SendMessage(ui::kMsgCloseRequest), 0);
  EXPECT_EQ(TakeBoxes().size(), 1u);

  // Nothing typed: no question.
  view->GetDocument()->ClearSlip();
  EXPECT_EQ(view->SendMessage(ui::kMsgCloseRequest), 0);
  EXPECT_TRUE(TakeBoxes().empty());
}

}  // namespace

namespace {

using nuvo_test::ProcessEvents;

QWidget* ReferenceWindow() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->windowTitle().contains(QString::fromUtf8("参照")))
      return w;
  return nullptr;
}

// The record the open reference window stands on, taken by Enter.
void TakeReference() {
  QWidget* window = ReferenceWindow();
  ASSERT_NE(window, nullptr);
  window->activateWindow();
  ProcessEvents();
  QWidget* focus = QApplication::focusWidget();
  QTest::keyClick(focus != nullptr ? focus : window, Qt::Key_Return);
  ProcessEvents();
  ASSERT_EQ(ReferenceWindow(), nullptr);
}

// The line tools' form with a slip of two lines whose header is shown.
class J5240ReferenceTest : public J5240LineToolsTest {
 protected:
  void SetUp() override {
    J5240LineToolsTest::SetUp();
    if (HasFatalFailure())
      return;
    order_test::FillSlip(*doc_, {{}, {}});
    view_->slipDisplay().ShowSlipHeader();
    view_->slipDisplay().ShowLine(-1);
    TakeBoxes();
  }
};

INSTANTIATE_TEST_SUITE_P(BothModes, J5240ReferenceTest, ::testing::Values("J5240", "P5240"));

// F8 on the department opens its window; the pick goes into the field and the input on to the
// next item, in its editor.
TEST_P(J5240ReferenceTest, F8PicksADepartmentAndTheInputMovesOn) {
  view_->state().inputItem = j5240::kItemDepartment;
  view_->walk().BeginHeaderItemEdit();
  ProcessEvents();
  Key(Qt::Key_F8);
  for (const std::string& box : answers.boxes.empty() ? std::vector<std::string>{} : TakeBoxes())
    ADD_FAILURE() << box;
  ASSERT_NE(ReferenceWindow(), nullptr) << view_->state().inputItem;
  SavePicture(*ReferenceWindow(), std::string("reference-department-") + GetParam() + ".png");
  TakeReference();
  for (const std::string& box : TakeBoxes())
    ADD_FAILURE() << box;
  EXPECT_FALSE(view_->GetDlgItemText(19060).empty());
  EXPECT_FALSE(view_->GetDlgItemText(19023).empty());
  EXPECT_GT(view_->state().inputItem, j5240::kItemDepartment);
  ASSERT_NE(QApplication::focusWidget(), nullptr);
  // The walk's editor of the next item, or the grid after the last header item.
  const QWidget* focus = QApplication::focusWidget();
  EXPECT_TRUE(focus == view_->GetDlgItem(19053)->widget() || FocusInGrid());
}

TEST_P(J5240ReferenceTest, F8PicksAWarehouseIntoItsCell) {
  OnCell("SOUKO", 0);
  Key(Qt::Key_F8);
  ASSERT_NE(ReferenceWindow(), nullptr);
  TakeReference();
  for (const std::string& box : TakeBoxes())
    ADD_FAILURE() << box;
  EXPECT_FALSE(doc_->working().lines[0].NJucdNEmsCode.Utf8().empty());
  EXPECT_NE(doc_->working().lines[0].NJucdNEmsSoOldID, 0);
  EXPECT_TRUE(FocusInGrid());
  EXPECT_EQ(CurrentCell(*grid_), "IRISU@0");
  // The next key lands in the cell the pick made current.
  Key(Qt::Key_Return);
  EXPECT_TRUE(FocusInGrid());
}

// A tax code of another rate asks first; Yes takes it and the input goes to the next line's
// product code.
TEST_P(J5240ReferenceTest, F8PicksATaxClassAndTheInputGoesToTheNextLine) {
  if (std::string(GetParam()) != "J5240")
    GTEST_SKIP() << "the purchase-order lines have no tax-class cell";
  OnCell("ZEIKUBUN", 0);
  Key(Qt::Key_F8);
  ASSERT_NE(ReferenceWindow(), nullptr);
  answers.answers.push_back(ui::IDYES);
  TakeReference();
  const j5240::OrderSlipLine& line = doc_->working().lines[0];
  const auto boxes = TakeBoxes();
  EXPECT_LE(boxes.size(), 1u);
  EXPECT_EQ(nuvclient::ValueText(grid_->GetCellValue(0, "ZEIKUBUN", 0)), line.NJucdTaxCode.Utf8());
  EXPECT_TRUE(FocusInGrid());
  EXPECT_EQ(CurrentCell(*grid_), "SCODE@1");
}

// The estimate list of a customer without open estimates shows nothing: 1795, and the input
// stays in the estimate number.
TEST_P(J5240ReferenceTest, F8OnTheEstimateWithoutEstimatesSaysSoAndKeepsTheInput) {
  if (std::string(GetParam()) != "J5240")
    GTEST_SKIP() << "purchase orders take over no estimate";
  view_->state().inputItem = j5240::kItemEstimate;
  view_->walk().BeginHeaderItemEdit();
  ProcessEvents();
  Key(Qt::Key_F8);
  EXPECT_EQ(TakeBoxes(), std::vector<std::string>{j5240::CJ5240Doc::GetMessageText(1795)});
  EXPECT_EQ(view_->state().inputItem, j5240::kItemEstimate);
  EXPECT_EQ(QApplication::focusWidget(), view_->GetDlgItem(19054)->widget());
}

}  // namespace

namespace {

using nuvo_test::ProcessEvents;

class J5240InputItemsTest : public order_test::OrderViewFixture,
                            public ::testing::WithParamInterface<const char*> {
 protected:
  // The section as "key=value" lines, in the file's order.
  static std::string Section(const std::string& section, const std::string& file) {
    std::string text;
    for (const std::string& key : win::GetPrivateProfileKeys(section, file))
      text += key + "=" + win::GetPrivateProfileString(section, key, "", file) + "\n";
    return text;
  }
  static std::string Golden(const std::string& name) {
    std::ifstream in(std::string(NUVO_ORDER_GOLDEN_DIR) + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
};

INSTANTIATE_TEST_SUITE_P(BothModes, J5240InputItemsTest, ::testing::Values("J5240", "P5240"));

// The clerk takes the slip date out of the walk and the master's product names for new lines:
// the area's file holds the mode's section as the golden file has it, the form's walk follows
// at once and after the screen is opened again, and the sales slip's settings stay as they were.
TEST_P(J5240InputItemsTest, TheDialogWritesTheModesSectionAndTheWalkFollows) {
  const std::string mode = GetParam();
  win::WritePrivateProfileString("J6360", "TABSTOP00", "1", "NUVO.CFG");
  const std::string salesBefore = Section("J6360", "NUVO.CFG");
  j5240::CJ5240View* view = OpenForm(mode);
  ASSERT_NE(view, nullptr);
  ProcessEvents();
  EXPECT_TRUE(view->walk().IsSet(j5240::kItemSlipDate));
  nuvo_test::ModalSteps steps({[this, mode](QWidget* modal) {
    // The first item of the list (the slip date) has the keyboard: Space takes it out.
    QWidget* list = QApplication::focusWidget();
    if (list != nullptr) {
      QTest::keyClick(list, Qt::Key_Space);
      ProcessEvents();
    }
    for (QComboBox* box : modal->findChildren<QComboBox*>()) {
      // The product name choice: the master's name.
      if (box->count() == 2 && box->itemText(1) == QString::fromUtf8("マスター品名")) {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Down);
        ProcessEvents();
      }
    }
    SavePicture(*modal, "input-items-" + mode + ".png");
    nuvo_test::Press("OK")(modal);
  }});
  Key(Qt::Key_O, Qt::AltModifier);
  auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(popup, nullptr);
  for (int i = 0; i < 40 && !nuvo_test::MenuTextIs(popup->activeAction(), "入力項目の指定"); ++i) {
    QTest::keyClick(popup, Qt::Key_Down);
    ProcessEvents();
  }
  QTest::keyClick(popup, Qt::Key_Return);
  ProcessEvents();
  ASSERT_EQ(steps.titles.size(), 1u);
  EXPECT_EQ(steps.titles[0], "入力項目の指定");
  ASSERT_NE(QApplication::focusWidget(), nullptr);

  const std::string written = Section(mode, nuvclient::LastUsedAreaFile());
  const std::string golden = Golden("input-items-" + mode + ".txt");
  if (written != golden) {
    std::ofstream out(std::string(NUVO_TEST_OUTPUT_DIR) + "/input-items-" + mode + ".txt");
    out << written;
  }
  EXPECT_EQ(written, golden);
  EXPECT_FALSE(view->walk().IsSet(j5240::kItemSlipDate));
  EXPECT_EQ(Section("J6360", "NUVO.CFG"), salesBefore);

  // Opened again, the screen reads the same.
  j5240::CJ5240View* again = OpenForm(mode);
  ASSERT_NE(again, nullptr);
  EXPECT_FALSE(again->walk().IsSet(j5240::kItemSlipDate));
  EXPECT_EQ(again->inputItems().defaults()[2], 1);
  EXPECT_EQ(again->inputItems().tabStops(), view->inputItems().tabStops());
}

}  // namespace

namespace {

class ShipmentInputItemsTest : public order_test::OrderViewFixture {};

// The shipment screen's table: nothing stored gives its defaults; OK writes its 39 tab stops and
// six choices into section J9460 of the area's file, and they read back.
TEST_F(ShipmentInputItemsTest, TheShipmentTableKeepsItsKeysInTheAreasFile) {
  const auto& table = nuvclient::CInputItemDlg::ShipmentTable();
  nuvclient::CInputItemDlg::TabStops stops{};
  nuvclient::CInputItemDlg::Defaults defaults{};
  nuvclient::CInputItemDlg::LoadConfig("J9460", stops, defaults);
  for (int32_t k = 0; k < 39; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(stops[static_cast<size_t>(k)], k <= 21 || (k >= 27 && k <= 30) ? 1 : 0);
  }
  nuvo_test::ModalSteps steps({[](QWidget* modal) {
    QWidget* list = QApplication::focusWidget();
    if (list != nullptr)
      QTest::keyClick(list, Qt::Key_Space);
    ProcessEvents();
    nuvo_test::Press("OK")(modal);
  }});
  nuvclient::CInputItemDlg dialog(table);
  EXPECT_EQ(dialog.DoModal(), ui::IDOK);
  const std::string file = nuvclient::LastUsedAreaFile();
  EXPECT_EQ(win::GetPrivateProfileKeys("J9460", file).size(), 45u);
  EXPECT_EQ(win::GetPrivateProfileInt("J9460", "TABSTOP00", -1, file), 0);
  EXPECT_EQ(win::GetPrivateProfileInt("J9460", "TABSTOP38", -1, file), 0);
  EXPECT_EQ(win::GetPrivateProfileInt("J9460", "DEFAULTVAL05", -1, file), 0);
  nuvclient::CInputItemDlg::LoadConfig(table, stops, defaults);
  EXPECT_EQ(stops[0], 0);
  EXPECT_EQ(stops[1], 1);
}

}  // namespace

namespace {

using nuvo_test::ProcessEvents;

class J5240HeaderMasterTest : public J5240ReferenceTest {
 protected:
  // `code` typed into header item `item` and the item left with Enter.
  void TypeItem(int32_t item, const std::string& code) {
    view_->state().inputItem = item;
    view_->walk().BeginHeaderItemEdit();
    ProcessEvents();
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, nullptr);
    if (auto* line = qobject_cast<QLineEdit*>(editor))
      line->selectAll();
    QTest::keyClick(editor, Qt::Key_Delete);
    nuvo_test::TypeText(editor, code);
    ProcessEvents();
    Key(Qt::Key_Return);
  }
};

INSTANTIATE_TEST_SUITE_P(BothModes, J5240HeaderMasterTest, ::testing::Values("J5240", "P5240"));

// A staff code brings the staff member and the department; a bulk purchase order keeps both.
TEST_P(J5240HeaderMasterTest, AStaffCodeBringsItsDepartment) {
  TypeItem(j5240::kItemStaff, "0003");
  for (const std::string& box : TakeBoxes())
    ADD_FAILURE() << box;
  const j5240::OrderSlipHeader& h = doc_->working().header;
  EXPECT_EQ(h.NJuchTanOldID, sample::kEmployeeSato);
  EXPECT_EQ(h.NJuchEmployeeCode.Utf8(), "0003");
  EXPECT_EQ(h.NJuchBmnOldID, sample::kDepartmentPurchase);
  EXPECT_EQ(h.NJuchSoshikiCode.Utf8(), "201");
  EXPECT_EQ(view_->GetDlgItemText(19060), "201");
  EXPECT_GT(view_->state().inputItem, j5240::kItemStaff);
  ASSERT_NE(QApplication::focusWidget(), nullptr);

  if (orderReceived())
    return;
  doc_->working().header.NJuchKamoku = 3;
  TypeItem(j5240::kItemStaff, "0001");
  EXPECT_EQ(TakeBoxes(), std::vector<std::string>{j5240::HeaderMasterEntry::kBulkStaffText});
  EXPECT_EQ(h.NJuchTanOldID, sample::kEmployeeSato);
  EXPECT_EQ(h.NJuchBmnOldID, sample::kDepartmentPurchase);
  EXPECT_EQ(view_->GetDlgItemText(19059), "0003");
}

// A direct-delivery code the master holds is taken; an unknown one offers its registration:
// No leaves the slip without destination, Yes opens the registration, and the destination
// registered there is stored in the customer master and taken into the slip.
TEST_P(J5240HeaderMasterTest, AnUnknownDestinationIsRegisteredAndTaken) {
  j5240::HeaderMasterEntry& entry = view_->masterEntry();
  const j5240::OrderSlipHeader& h = doc_->working().header;
  view_->SetDlgItemText(19063, "C002");
  EXPECT_TRUE(entry.CommitDirectDeliveryCode());
  EXPECT_EQ(h.NJuchCykOldID, sample::kCustomerOsaka);
  EXPECT_TRUE(TakeBoxes().empty());

  answers.answers = {ui::IDNO};
  view_->SetDlgItemText(19063, "D100");
  EXPECT_FALSE(entry.CommitDirectDeliveryCode());
  EXPECT_EQ(TakeBoxes(), std::vector<std::string>{j5240::CJ5240Doc::GetMessageText(5419)});
  EXPECT_EQ(h.NJuchCykOldID, sample::kCustomerOsaka);

  answers.answers = {ui::IDYES};
  QTimer::singleShot(0, [&] {
    nuvclient::CInputChokDlg* dialog = entry.openDialog();
    ASSERT_NE(dialog, nullptr);
    QApplication::activeModalWidget()->activateWindow();
    ProcessEvents();
    SavePicture(*QApplication::activeModalWidget(),
                std::string("direct-delivery-registration-") + GetParam() + ".png");
    dialog->MoveFocus(-1, 1);  // the company name; the abbreviation follows it
    ProcessEvents();
    nuvo_test::TypeText(QApplication::focusWidget(), "しんじゅくや");
    ProcessEvents();
    Key(Qt::Key_Tab);
    if (!dialog->OnRegister()) {
      ADD_FAILURE() << "not registered";
      dialog->EndDialog(ui::IDCANCEL);
    }
  });
  view_->SetDlgItemText(19063, "D100");
  EXPECT_TRUE(entry.CommitDirectDeliveryCode());
  EXPECT_EQ(h.NJuchNTmsm3Tcd.Utf8(), "D100");
  EXPECT_GT(h.NJuchCykOldID, 0);
  EXPECT_EQ(Value("SELECT COUNT(*) FROM NTmsm WHERE NTmsmTcd = 'D100'").ToI4(), 1);
  EXPECT_EQ(view_->GetDlgItemText(19063), "D100");
}

}  // namespace

namespace {

using nuvo_test::ProcessEvents;

// The reference windows over the masters, by keys: F8 in the item or cell, the code searched in
// the window's own field, Enter to take it; the focus checked after each step.
class J5240MasterReferenceTest : public J5240ReferenceTest {
 protected:
  void SetUp() override {
    J5240ReferenceTest::SetUp();
    if (HasFatalFailure())
      return;
    // A delivery destination (customer kind 3) and line projects of the screen's own class.
    Execute("UPDATE NTmsm SET NTmsmMkbn = 3 WHERE NTmsmTcd = 'C003'");
    Insert("Pj", {{"PjID", com::Variant(int32_t{901})},
                  {"PjCode", com::Variant("L-01")},
                  {"PjName", com::Variant("明細案件")},
                  {"PjPjClassCode", com::Variant("100")},
                  {"PjStartDate", com::Variant(int32_t{20240101})},
                  {"PjEndDate", com::Variant(int32_t{99991231})}});
    Insert("Pj", {{"PjID", com::Variant(int32_t{902})},
                  {"PjCode", com::Variant("H-02")},
                  {"PjName", com::Variant("伝票案件")},
                  {"PjPjClassCode", com::Variant("200")},
                  {"PjStartDate", com::Variant(int32_t{20240101})},
                  {"PjEndDate", com::Variant(int32_t{99991231})}});
  }
  // The codes the open reference window lists.
  static std::vector<std::string> Listed() {
    std::vector<std::string> codes;
    QWidget* window = ReferenceWindow();
    auto* list = window != nullptr ? window->findChild<QListWidget*>() : nullptr;
    for (int i = 0; list != nullptr && i < list->count(); ++i)
      codes.push_back(list->item(i)->text().section(QString::fromUtf8("　"), 0, 0).toStdString());
    return codes;
  }
  static void Execute(const std::string& sql) { session().Execute(sql); }
  // Header item `item` entered by the walk, its editor holding nothing.
  void EnterItem(int32_t item) {
    view_->walk().CommitHeaderItem();
    view_->state().inputItem = item;
    view_->walk().BeginHeaderItemEdit();
    ProcessEvents();
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(editor, view_->GetDlgItem(19053)->widget());
    if (auto* line = qobject_cast<QLineEdit*>(editor))
      line->selectAll();
    QTest::keyClick(editor, Qt::Key_Delete);
    ProcessEvents();
  }
  // F8 opens the window with the keyboard in its search field; `code` typed there and taken.
  void PickByKeys(const std::string& code, const std::string& picture) {
    Key(Qt::Key_F8);
    for (const std::string& box : TakeBoxes())
      ADD_FAILURE() << box;
    QWidget* window = ReferenceWindow();
    ASSERT_NE(window, nullptr);
    window->activateWindow();
    ProcessEvents();
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    ASSERT_TRUE(window->isAncestorOf(QApplication::focusWidget()));
    nuvo_test::TypeText(QApplication::focusWidget(), code);
    ProcessEvents();
    SavePicture(*window, picture + "-" + GetParam() + ".png");
    Key(Qt::Key_Return);
    ASSERT_EQ(ReferenceWindow(), nullptr);
  }
  // The open window's search field given `code` from the window's own keyboard, taken by Enter.
  static void TypeInOpenWindowAndTake(const std::string& code) {
    QWidget* window = ReferenceWindow();
    ASSERT_NE(window, nullptr);
    window->activateWindow();
    ProcessEvents();
    nuvo_test::TypeText(QApplication::focusWidget(), code);
    Key(Qt::Key_Return);
    EXPECT_EQ(ReferenceWindow(), nullptr);
  }
  // The open window closed by Escape, from its own keyboard.
  static void EscapeWindow() {
    ASSERT_NE(ReferenceWindow(), nullptr);
    ReferenceWindow()->activateWindow();
    ProcessEvents();
    Key(Qt::Key_Escape);
    EXPECT_EQ(ReferenceWindow(), nullptr);
  }
  bool InEditor() const {
    const QWidget* focus = QApplication::focusWidget();
    return focus != nullptr && (focus == view_->GetDlgItem(19053)->widget() ||
                                focus == view_->GetDlgItem(19054)->widget());
  }
};

INSTANTIATE_TEST_SUITE_P(BothModes, J5240MasterReferenceTest, ::testing::Values("J5240", "P5240"));

// Each header item's window: the code picked is checked as a typed one and taken into the slip,
// and the input moves on to the next item's editor.
TEST_P(J5240MasterReferenceTest, F8InAHeaderItemTakesThePickAndMovesOn) {
  const bool order = orderReceived();
  const j5240::OrderSlipHeader& h = doc_->working().header;
  struct Case {
    const char* name;
    int32_t item;
    int32_t field;
    const char* code;
    std::function<void()> check;
  } cases[] = {
      {"partner", j5240::kItemPartner, 19056, order ? "C002" : "S002",
       [&] {
         EXPECT_EQ(h.NJuchLink1OldID, order ? sample::kCustomerOsaka : sample::kSupplierKyushu);
       }},
      {"direct-delivery", j5240::kItemDirect, 19063, "C003",
       [&] { EXPECT_EQ(h.NJuchNTmsm3Tcd.Utf8(), "C003"); }},
      {"staff", j5240::kItemStaff, 19059, "0003",
       [&] {
         EXPECT_EQ(h.NJuchTanOldID, sample::kEmployeeSato);
         EXPECT_EQ(h.NJuchSoshikiCode.Utf8(), "201");
       }},
      {"project", j5240::kItemProject2, 19064, "H-02", [&] { EXPECT_EQ(h.NJuchPj2ID, 902); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EnterItem(c.item);
    PickByKeys(c.code, std::string("reference-") + c.name);
    for (const std::string& box : TakeBoxes())
      ADD_FAILURE() << box;
    EXPECT_EQ(view_->GetDlgItemText(c.field), c.code);
    c.check();
    EXPECT_GT(view_->state().inputItem, c.item);
    EXPECT_TRUE(InEditor() || FocusInGrid());
  }
  SavePicture(*mainFrame_->widget(), std::string("references-taken-") + GetParam() + ".png");
}

// Escape closes a window without a pick: the item keeps its text and the keyboard.
TEST_P(J5240MasterReferenceTest, EscapeLeavesTheItemAsItWas) {
  EnterItem(j5240::kItemStaff);
  nuvo_test::TypeText(QApplication::focusWidget(), "00");
  ProcessEvents();
  Key(Qt::Key_F8);
  ASSERT_NE(ReferenceWindow(), nullptr);
  ReferenceWindow()->activateWindow();
  ProcessEvents();
  Key(Qt::Key_Escape);
  EXPECT_EQ(ReferenceWindow(), nullptr);
  EXPECT_TRUE(TakeBoxes().empty());
  EXPECT_EQ(view_->state().inputItem, j5240::kItemStaff);
  EXPECT_EQ(QApplication::focusWidget(), view_->GetDlgItem(19053)->widget());
  EXPECT_EQ(view_->GetDlgItemText(19053), "00");
  EXPECT_EQ(doc_->working().header.NJuchTanOldID, sample::kEmployeeYamada);
}

// The reference button opens the same window as F8; the focus ends in the next item.
TEST_P(J5240MasterReferenceTest, TheReferenceButtonOpensTheItemsWindow) {
  EnterItem(j5240::kItemStaff);
  ui::CWnd* button = view_->GetDlgItem(19018);
  ASSERT_NE(button, nullptr);
  QTest::mouseClick(button->widget(), Qt::LeftButton);
  ProcessEvents();
  TypeInOpenWindowAndTake("0003");
  EXPECT_EQ(doc_->working().header.NJuchTanOldID, sample::kEmployeeSato);
  EXPECT_GT(view_->state().inputItem, j5240::kItemStaff);
  EXPECT_TRUE(InEditor() || FocusInGrid());
}

// The product-code cell's window: the product picked fills the line as a typed code does and
// the input goes on to its name; the project cell's pick goes on to the warehouse.
TEST_P(J5240MasterReferenceTest, F8InTheProductAndProjectCellsTakesThePick) {
  OnCell("SCODE", 2);
  PickByKeys("P005", "reference-product");
  for (const std::string& box : TakeBoxes())
    ADD_FAILURE() << box;
  EXPECT_EQ(Line(2).NJucdNSmsmOldID, sample::kProductPen);
  EXPECT_EQ(Cell("SCODE", 2), "P005");
  EXPECT_TRUE(FocusInGrid());
  EXPECT_EQ(CurrentCell(*grid_), "HINMEI@2");
  Key(Qt::Key_Tab);
  EXPECT_TRUE(FocusInGrid());

  OnCell("PROJECT", 0);
  PickByKeys("L-01", "reference-line-project");
  for (const std::string& box : TakeBoxes())
    ADD_FAILURE() << box;
  EXPECT_EQ(Line(0).NJucdPj1ID, 901);
  EXPECT_EQ(Cell("PROJECT", 0), "L-01");
  EXPECT_TRUE(FocusInGrid());
  EXPECT_EQ(CurrentCell(*grid_), "SOUKO@0");
}

// The product window offers what the order server takes for the mode: a purchase-only
// product is no order received's, a sales-only product no purchase order's.
TEST_P(J5240MasterReferenceTest, TheProductWindowOffersOnlyProductsTheModeTakes) {
  Execute("UPDATE NSmsm SET NSmsmSyskbn = 2 WHERE NSmsmScd = 'P005'");
  Execute("UPDATE NSmsm SET NSmsmSyskbn = 1 WHERE NSmsmScd = 'P004'");
  OnCell("SCODE", 2);
  Key(Qt::Key_F8);
  ASSERT_NE(ReferenceWindow(), nullptr);
  const std::vector<std::string> codes = Listed();
  const auto listed = [&](const char* code) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
  };
  EXPECT_TRUE(listed("P006"));
  EXPECT_EQ(listed("P004"), orderReceived());
  EXPECT_EQ(listed("P005"), !orderReceived());
  ReferenceWindow()->activateWindow();
  ProcessEvents();
  Key(Qt::Key_Escape);
  EXPECT_EQ(ReferenceWindow(), nullptr);
  EXPECT_TRUE(FocusInGrid());
  EXPECT_EQ(CurrentCell(*grid_), "SCODE@2");
}

// The registration's code check answering that the code's last period runs past the slip date:
// the real one answers so only when another clerk registered the code after it was looked up.
class CodeTakenMeanwhile : public com::Object<CodeTakenMeanwhile, components::IMasterRegistration> {
 public:
  com::HRESULT CheckCodePeriod(const std::string&, int32_t, com::Variant* next,
                               int16_t* free) override {
    *next = com::Variant(int32_t{20250101});
    *free = 0;
    return com::S_OK;
  }
  com::HRESULT RegisterCustomer(ado::Recordset*, ado::Recordset*, ado::Recordset*, ado::Recordset*,
                                ado::Recordset*, ado::Recordset*, int32_t, const std::string&,
                                const std::string&, int32_t, com::Variant*, int16_t*) override {
    ADD_FAILURE() << "a taken code was registered";
    return com::E_NOTIMPL;
  }
  com::HRESULT GetMasterRecord(int16_t, int32_t, int32_t, ado::RecordsetPtr&) override {
    return com::E_NOTIMPL;
  }
};

// A destination code whose last period has not ended by the slip date cannot be registered
// anew: 737 names the date, the registration never opens and the input stays in the item with
// the slip and the master as they were.
TEST_P(J5240MasterReferenceTest, ACodeWhosePeriodHasNotEndedIsNotRegistered) {
  com::ClassOverride checker(
      components::kClsidMasterRegistration, [](const com::IID& iid, void** out) {
        return com::MakeObject<CodeTakenMeanwhile>()->QueryInterface(iid, out);
      });
  const int64_t customers = Value("SELECT COUNT(*) FROM NTmsm").ToI4();
  EnterItem(j5240::kItemDirect);
  nuvo_test::TypeText(QApplication::focusWidget(), "D737");
  ProcessEvents();
  answers.answers = {ui::IDYES};
  Key(Qt::Key_Return);
  std::string refusal = j5240::CJ5240Doc::GetMessageText(737);
  if (const size_t at = refusal.find("%s"); at != std::string::npos)
    refusal.replace(at, 2, "2024年5月15日");
  EXPECT_EQ(TakeBoxes(),
            (std::vector<std::string>{j5240::CJ5240Doc::GetMessageText(5419), refusal}));
  EXPECT_EQ(view_->masterEntry().openDialog(), nullptr);
  EXPECT_EQ(doc_->working().header.NJuchNTmsm3Tcd.Utf8(), "");
  EXPECT_EQ(doc_->working().header.NJuchCykOldID, 0);
  EXPECT_EQ(Value("SELECT COUNT(*) FROM NTmsm").ToI4(), customers);
  EXPECT_EQ(view_->state().inputItem, j5240::kItemDirect);
  EXPECT_EQ(QApplication::focusWidget(), view_->GetDlgItem(19053)->widget());
}

// An open estimate of the slip's customer, in this test's own site: picked from the estimate
// list by keys, its number goes into the item and the input moves on from it.
TEST_P(J5240MasterReferenceTest, AnOpenEstimateIsPickedByKeys) {
  if (!orderReceived())
    GTEST_SKIP() << "purchase orders take over no estimate";
  const int32_t estimate = nuvo_test::InsertEstimate(
      {.date = 20240510, .number = 612, .customer = sample::kCustomerTokyo});
  order_test::FillSlip(*doc_, {});
  view_->slipDisplay().ShowSlipHeader();
  view_->slipDisplay().ShowLine(-1);
  view_->state().inputItem = j5240::kItemEstimate;
  view_->walk().BeginHeaderItemEdit();
  ProcessEvents();
  ASSERT_EQ(QApplication::focusWidget(), view_->GetDlgItem(19054)->widget());
  std::string listed;
  nuvo_test::ModalSteps steps({[&](QWidget* list) {
    auto* rows = list->findChild<QListWidget*>();
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(rows->count(), 1);
    listed = rows->item(0)->text().toStdString();
    SavePicture(*list, "estimate-list-J5240.png");
    KeyOnFocus(Qt::Key_Return);
  }});
  Key(Qt::Key_F8);
  for (const std::string& box : TakeBoxes())
    ADD_FAILURE() << box;
  EXPECT_NE(listed.find("612"), std::string::npos) << listed;
  EXPECT_EQ(view_->GetDlgItemText(19057), "612");
  EXPECT_EQ(doc_->working().header.NJuchNMithID, estimate);
  EXPECT_EQ(doc_->working().lines[0].NJucdNSmsmOldID, sample::kProductTissue);
  EXPECT_EQ(doc_->working().lines[0].NJucdSuryo, Currency::Int(2));
  EXPECT_GT(view_->state().inputItem, j5240::kItemEstimate);
  EXPECT_TRUE(InEditor() || FocusInGrid());
}

// One of the clerk's input switches.
using Switch = int32_t j5240::InputConfig::*;

// With the clerk's switch of an item on, walking into the item by Enter opens its window at
// once, as F8 would; the items walked past, whose switches are off, open nothing. Escape hands
// the keyboard back to the item, and the next Enter walks on without opening it again.
TEST_P(J5240MasterReferenceTest, WalkingIntoAnItemOpensItsWindowWhenItsSwitchIsOn) {
  const struct Case {
    const char* name;
    int32_t item;
    Switch on;
  } cases[] = {
      {"partner", j5240::kItemPartner, &j5240::InputConfig::partner},
      {"direct-delivery", j5240::kItemDirect, &j5240::InputConfig::direct},
      {"staff", j5240::kItemStaff, &j5240::InputConfig::staff},
      {"department", j5240::kItemDepartment, &j5240::InputConfig::department},
      {"project 2", j5240::kItemProject2, &j5240::InputConfig::project2},
      {"memo", j5240::kItemMemo, &j5240::InputConfig::memo},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    j5240::InputConfig& config = view_->state().input;
    config = {};
    config.*c.on = 1;
    view_->walk().CommitHeaderItem();
    view_->state().inputItem = j5240::kItemSlipDate;
    view_->walk().FocusSlipDate();
    ProcessEvents();
    for (int step = 0; step < 12 && view_->state().inputItem != c.item; ++step) {
      ASSERT_EQ(ReferenceWindow(), nullptr) << "opened in item " << view_->state().inputItem;
      Key(Qt::Key_Return);
    }
    for (const std::string& box : TakeBoxes())
      ADD_FAILURE() << box;
    ASSERT_EQ(view_->state().inputItem, c.item);
    ASSERT_NE(ReferenceWindow(), nullptr);
    EscapeWindow();
    EXPECT_TRUE(TakeBoxes().empty());
    EXPECT_EQ(view_->state().inputItem, c.item);
    EXPECT_EQ(QApplication::focusWidget(), view_->GetDlgItem(19053)->widget());
    Key(Qt::Key_Return);
    EXPECT_EQ(ReferenceWindow(), nullptr);
    EXPECT_NE(view_->state().inputItem, c.item);
    EXPECT_TRUE(InEditor() || FocusInGrid());
  }
}

// A code cell entered by the arrow key opens its window when the clerk's switch is on, and
// Escape leaves the caret in the cell; with the switch off the same key opens nothing.
TEST_P(J5240MasterReferenceTest, EnteringACodeCellOpensItsWindowWhenItsSwitchIsOn) {
  const struct Case {
    const char* key;
    Switch on;
  } cases[] = {
      {"SCODE", &j5240::InputConfig::product},
      {"PROJECT", &j5240::InputConfig::project1},
      {"SOUKO", &j5240::InputConfig::warehouse},
      {"ZEIKUBUN", &j5240::InputConfig::tax},
  };
  for (const Case& c : cases) {
    if (!orderReceived() && std::string(c.key) == "ZEIKUBUN")
      continue;
    for (const bool on : {true, false}) {
      SCOPED_TRACE(std::string(c.key) + (on ? " on" : " off"));
      j5240::InputConfig& config = view_->state().input;
      config = {};
      OnCell(c.key, 0);
      config.*c.on = on ? 1 : 0;
      Key(Qt::Key_Down);
      EXPECT_EQ(CurrentCell(*grid_), std::string(c.key) + "@1");
      EXPECT_EQ(ReferenceWindow() != nullptr, on);
      if (ReferenceWindow() != nullptr)
        EscapeWindow();
      EXPECT_TRUE(TakeBoxes().empty());
      EXPECT_TRUE(FocusInGrid());
      EXPECT_EQ(CurrentCell(*grid_), std::string(c.key) + "@1");
    }
  }
}

// The reference button of an item whose switch is on opens one window, and its pick moves the
// input on without opening the item's window again.
TEST_P(J5240MasterReferenceTest, TheButtonsPickOpensNoSecondWindow) {
  view_->state().input.staff = 1;
  EnterItem(j5240::kItemContact);
  QTest::mouseClick(view_->GetDlgItem(19018)->widget(), Qt::LeftButton);
  ProcessEvents();
  TypeInOpenWindowAndTake("0003");
  EXPECT_TRUE(TakeBoxes().empty());
  EXPECT_EQ(doc_->working().header.NJuchTanOldID, sample::kEmployeeSato);
  EXPECT_GT(view_->state().inputItem, j5240::kItemStaff);
  EXPECT_TRUE(InEditor() || FocusInGrid());
}

}  // namespace
