// A clerk's entries of the order form by keys: a set product expanded by the order server, an
// estimate taken over by its number and taken away again, the slip number proposed under manual
// numbering, and the lines whose signs contradict each other refused at registration. The focused
// control is checked after each step.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <string>
#include <vector>

#include "client/common/NuvDateTimeCtrl.h"
#include "client/common/NuvTbl2.h"
#include "client/common/ValueText.h"
#include "client/order/GridTables.h"
#include "client/order/HeaderWalk.h"
#include "client/order/J5240Doc.h"
#include "client/order/J5240View.h"
#include "client/order/RegisterCommand.h"
#include "client/order/SetProductInput.h"
#include "client/order/SlipDisplay.h"
#include "client/slipkit/StickyNoteTips.h"
#include "platform/sample/SampleCompany.h"
#include "tests/client/order/OrderSlips.h"
#include "tests/client/order/OrderViewFixture.h"
#include "tests/support/ModalSteps.h"
#include "tests/support/SourceSlipRows.h"

namespace {

using com::Currency;
using com::Variant;
using nuvo_test::ProcessEvents;
namespace sample = components::sample;

constexpr int32_t kGrid = 19028, kNumberEditor = 19054, kCodeEditor = 19053, kSlipDate = 19001;

class J5240EntryTest : public order_test::OrderFormTest {
 protected:
  void SetUp() override {
    OrderFormTest::SetUp();
    grid_ = view_->detailGrid();
    ASSERT_EQ(FocusedId(*view_), kSlipDate);
  }
  void TearDown() override {
    order_test::ExpectBooksAddUp(session());
    OrderFormTest::TearDown();
  }
  static void Type(const std::string& text) {
    ASSERT_NE(QApplication::focusWidget(), nullptr) << "typing " << text;
    nuvo_test::TypeText(QApplication::focusWidget(), text);
    ProcessEvents();
  }
  std::string Current() const { return CurrentCell(*grid_); }
  // Enter until the input reaches `cell` (a few steps at most), the grid focused.
  void EnterTo(const std::string& cell) {
    for (int i = 0; i < 16 && Current() != cell; ++i)
      Key(Qt::Key_Return);
    ASSERT_EQ(Current(), cell);
    ASSERT_EQ(FocusedId(*view_), kGrid);
  }
  // From the slip date: the sample partner typed, the input on to the first product code.
  void TypePartner() {
    Key(Qt::Key_Return);
    ASSERT_EQ(view_->state().inputItem, 2);
    ASSERT_EQ(FocusedId(*view_), kCodeEditor);
    Type(orderReceived() ? "C001" : "S001");
    Key(Qt::Key_Return);
    ASSERT_TRUE(TakeBoxes().empty());
  }
  const j5240::OrderSlipLine& Line(int row) const {
    return doc_->working().lines[static_cast<size_t>(row)];
  }
  std::string Cell(const char* key, int row) const {
    return nuvclient::ValueText(grid_->GetCellValue(0, key, row));
  }
  static int32_t Int(const std::string& sql) { return Value(sql).ToI4(); }
  // Alt+S without the question, registered at once, the form's events done.
  void RegisterByKeys() {
    view_->state().input.registerWithoutAsking = 1;
    view_->state().syncRegistration = true;
    Key(Qt::Key_S, Qt::AltModifier);
    doc_->queue().WaitUntilEmpty();
    ProcessEvents();
  }
  // Line `row` typed by keys from its product code: `code`, `quantity` and, when given, `price`.
  void TypeLine(int row, const char* code, const char* quantity, const char* price = nullptr) {
    const std::string r = std::to_string(row);
    EnterTo("SCODE@" + r);
    Type(code);
    Key(Qt::Key_Return);
    EnterTo("SURYO@" + r);
    Type(quantity);
    Key(Qt::Key_Return);
    if (price == nullptr)
      return;
    EnterTo("TANKA@" + r);
    Type(price);
    Key(Qt::Key_Return);
  }
  // Set `code` of the parts (product, quantity per set), in force over the sample's years.
  static void StoreSet(int16_t code, const std::vector<std::pair<int32_t, int64_t>>& parts) {
    int16_t number = 0;
    for (const auto& [product, quantity] : parts)
      Insert("NSet", {{"NSetCode", Variant(code)},
                      {"NSetEda", Variant(++number)},
                      {"NSetNSmsmOldID", Variant(product)},
                      {"NSetJsk", Variant(int16_t{1})},
                      {"NSetHako", Variant(int16_t{0})},
                      {"NSetSuryo", Variant(Currency::Int(quantity))},
                      {"NSetSketa", Variant(int16_t{0})},
                      {"NSetRealStartDate", Variant(int32_t{20190401})},
                      {"NSetRealEndDate", Variant(int32_t{99991231})}});
  }

  nuvclient::CNuvTbl2* grid_ = nullptr;
};

INSTANTIATE_TEST_SUITE_P(BothModes, J5240EntryTest, ::testing::Values("J5240", "P5240"));

// The set's parts go in as consecutive lines, each priced as the order server prices the product
// typed by its code on this slip; a product already on the row moves down below them.
TEST_P(J5240EntryTest, ASetProductGoesInAsItsPartsPricedByTheOrderServer) {
  StoreSet(7, {{sample::kProductNotebook, 2}, {sample::kProductTissue, 3}});
  TypePartner();
  TypeLine(0, "P004", "1");
  ASSERT_EQ(Line(0).NJucdNSmsmOldID, sample::kProductTissue);
  ASSERT_TRUE(TakeBoxes().empty());
  const Currency typedPrice = Line(0).NJucdTanka;
  // Back on the first product code, the set for two sets.
  grid_->SetCurCell(0, "SCODE", 0);
  ProcessEvents();
  view_->state().inputItem = 31;
  ASSERT_EQ(FocusedId(*view_), kGrid);
  EXPECT_EQ(j5240::SetProductInput::FreeLines(doc_->working(), 0), 199);
  nuvo_test::ModalSteps steps({[](QWidget* modal) {
    nuvo_test::TypeText(QApplication::focusWidget(), "7");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ProcessEvents();
    nuvo_test::TypeText(QApplication::focusWidget(), "2");
    nuvo_test::Press("OK")(modal);
  }});
  MenuByKeys(Qt::Key_O, "セット商品の入力");
  ASSERT_EQ(steps.titles.size(), 1u);
  for (const std::string& box : TakeBoxes())
    ADD_FAILURE() << box;
  EXPECT_EQ(FocusedId(*view_), kGrid);
  EXPECT_EQ(Current(), "SCODE@0");
  EXPECT_EQ(Line(0).NJucdNSmsmOldID, sample::kProductNotebook);
  EXPECT_EQ(Line(0).NJucdSuryo, Currency::Int(4));
  EXPECT_EQ(Line(1).NJucdNSmsmOldID, sample::kProductTissue);
  EXPECT_EQ(Line(1).NJucdSuryo, Currency::Int(6));
  EXPECT_EQ(Line(1).NJucdTanka, typedPrice) << "priced as the typed code is";
  EXPECT_EQ(Line(1).NJucdKingaku, typedPrice * Currency::Int(6));
  EXPECT_EQ(Line(2).NJucdNSmsmOldID, sample::kProductTissue) << "the typed line moved down";
  EXPECT_EQ(Line(2).NJucdSuryo, Currency::Int(1));
  EXPECT_EQ(Cell("SCODE", 0), "P006");
  EXPECT_EQ(Cell("SCODE", 1), "P004");
  EXPECT_EQ(Cell("SURYO", 1), "6");
  EXPECT_EQ(Cell("SCODE", 2), "P004");
  EXPECT_EQ(view_->GetDlgItemText(19031), "3");
  SavePicture(*view_->GetTopLevelFrame()->widget(),
              std::string("set-product-") + GetParam() + ".png");
}

// Totals at their caps, typed as a clerk: the amount total shows 10,000,000,000 itself and caps
// only beyond it (and warns), the tax-included total caps at 10,000,000,000 already; a slip
// beyond the range is not registered.
TEST_P(J5240EntryTest, TotalsAtTheirCapsThroughATypedSlip) {
  TypePartner();
  // A slip without tax, so that the tax-included total is the amount total.
  doc_->working().header.NJuchTax = 0;
  TypeLine(0, "P006", "9999998", "1000");
  TypeLine(1, "P006", "1", "1999");
  for (const std::string& box : TakeBoxes())
    ADD_FAILURE() << box;
  EXPECT_EQ(doc_->working().header.NJuchKingaku1, Currency::Int(9'999'999'999));
  EXPECT_EQ(view_->GetDlgItemText(19033), "9,999,999,999");
  if (orderReceived()) {
    EXPECT_EQ(view_->GetDlgItemText(19037), "9,999,999,999");
  }
  // The price back by one cell and one more: the amount total shows the bound itself, the
  // tax-included total its cap.
  const auto retypePrice = [&](const char* price) {
    for (int i = 0; i < 4 && Current() != "TANKA@1"; ++i)
      Key(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(Current(), "TANKA@1");
    Type(price);
    Key(Qt::Key_Return);
  };
  retypePrice("2000");
  EXPECT_TRUE(TakeBoxes().empty());
  EXPECT_EQ(doc_->working().header.NJuchKingaku1, Currency::Int(10'000'000'000));
  EXPECT_EQ(view_->GetDlgItemText(19033), "10,000,000,000");
  if (orderReceived()) {
    EXPECT_EQ(view_->GetDlgItemText(19037), "9,999,999,999");
  }
  EXPECT_EQ(FocusedId(*view_), kGrid);
  // One more again: beyond the range, capped, the clerk told.
  retypePrice("2001");
  EXPECT_EQ(TakeBoxes(), std::vector<std::string>{j5240::CJ5240Doc::GetMessageText(1805)});
  EXPECT_EQ(view_->GetDlgItemText(19033), "9,999,999,999");
  if (orderReceived()) {
    EXPECT_EQ(view_->GetDlgItemText(19037), "9,999,999,999");
  }
  EXPECT_EQ(FocusedId(*view_), kGrid);
  SavePicture(*view_->GetTopLevelFrame()->widget(),
              std::string("totals-at-cap-") + GetParam() + ".png");
  // Such a slip is never stored.
  const int32_t stored = Int("SELECT COUNT(*) FROM NJuch");
  RegisterByKeys();
  const std::vector<std::string> boxes = TakeBoxes();
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes.back(), j5240::CJ5240Doc::GetMessageText(1805));
  EXPECT_EQ(Int("SELECT COUNT(*) FROM NJuch"), stored);
  EXPECT_EQ(FocusedId(*view_), kSlipDate);
}

// A new slip date in another tax period: the purchase order works its lines at the new rates,
// the order asks first (6757); the partner is read again for the date.
TEST_P(J5240EntryTest, ASlipDateInAnotherTaxPeriodWorksTheLinesAgain) {
  const int32_t newDate = 20190930;
  if (doc_->companyDates().startDate > newDate)
    GTEST_SKIP() << "the sample company starts after the 8 % period";
  TypePartner();
  TypeLine(0, "P006", "2", "100");
  for (const std::string& box : TakeBoxes())
    ADD_FAILURE() << box;
  const Currency rateBefore = Line(0).NJucdTaxRate;
  ASSERT_EQ(rateBefore, Currency::Text("0.1"));
  // Back in the slip date, the day before the 10 % period.
  view_->walk().FocusSlipDate();
  view_->state().inputItem = 0;
  ProcessEvents();
  ASSERT_EQ(FocusedId(*view_), kSlipDate);
  auto* date = dynamic_cast<nuvclient::CNuvDateTimeCtrl*>(view_->GetDlgItem(kSlipDate));
  ASSERT_NE(date, nullptr);
  date->put_Date(newDate);
  answers.answers = {ui::IDYES};
  Key(Qt::Key_Return);
  const std::vector<std::string> boxes = TakeBoxes();
  if (orderReceived())
    EXPECT_EQ(boxes, std::vector<std::string>{j5240::CJ5240Doc::GetMessageText(6757)});
  else
    EXPECT_TRUE(boxes.empty()) << (boxes.empty() ? "" : boxes[0]);
  EXPECT_EQ(doc_->working().header.NJuchYmd1, newDate);
  EXPECT_EQ(Line(0).NJucdTaxRate, Currency::Text("0.08"));
  EXPECT_EQ(Line(0).NJucdNSmsmOldID, sample::kProductNotebook);
  EXPECT_EQ(Line(0).NJucdKingaku, Currency::Int(200));
  EXPECT_NE(view_->state().inputItem, 0);
  EXPECT_NE(FocusedId(*view_), kSlipDate);
}

// A line's sticky note by keys: the command arms the form, the next move in the grid opens the
// line's note; on a new slip the note goes with the registration, on a stored slip to the server
// at once, and the input is back in the grid after the dialog.
TEST_P(J5240EntryTest, ALineStickyNoteIsSetByKeysAndAStoredLinesGoesToTheServerAtOnce) {
  const auto typeNote = [](const char* text) {
    return [text](QWidget* modal) {
      auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
      ASSERT_NE(edit, nullptr);
      edit->selectAll();
      nuvo_test::TypeText(edit, text);
      QTest::keyClick(edit, Qt::Key_Return);
      ProcessEvents();
      if (QApplication::activeModalWidget() == modal)
        QTest::keyClick(modal, Qt::Key_Escape);
    };
  };
  TypePartner();
  TypeLine(0, "P006", "2");
  ASSERT_TRUE(TakeBoxes().empty());
  {
    nuvo_test::ModalSteps steps({[&](QWidget* modal) {
      SavePicture(*modal, std::string("sticky-note-") + GetParam() + ".png");
      typeNote("至急")(modal);
    }});
    MenuByKeys(Qt::Key_O, "フセン");
    ASSERT_TRUE(view_->state().stickyMode);
    EXPECT_EQ(FocusedId(*view_), kGrid);
    Key(Qt::Key_Return);
    ASSERT_EQ(steps.titles.size(), 1u);
  }
  EXPECT_FALSE(view_->state().stickyMode);
  EXPECT_EQ(FocusedId(*view_), kGrid);
  EXPECT_EQ(Line(0).NJucdFusenFlag, 1);
  EXPECT_EQ(Line(0).NJucdFusenString.Utf8(), "至急");
  EXPECT_EQ(grid_->GetCellValue(0, "FUSEN", 0).vt(), slipkit::StickyNoteTips::MarkIcon().vt());
  RegisterByKeys();
  TakeBoxes();
  const int32_t id = doc_->lastRegisteredSlipId();
  ASSERT_NE(id, 0);
  const std::string ofLine = " FROM NJucd WHERE NJucdNHedID = " + std::to_string(id);
  EXPECT_EQ(Value("SELECT NJucdFusenString" + ofLine).ToText(), "至急");

  // The stored slip paged back to: a new note is the server's at once, no change to register.
  ASSERT_EQ(FocusedId(*view_), kSlipDate);
  MenuByKeys(Qt::Key_O, "前伝票(&B)");
  TakeBoxes();
  ASSERT_EQ(doc_->working().header.NJuchID, id);
  view_->detailGrid()->SetFocus();
  grid_->SetCurCell(0, "SCODE", 0);
  ProcessEvents();
  {
    nuvo_test::ModalSteps steps({typeNote("本日出荷")});
    MenuByKeys(Qt::Key_O, "フセン");
    Key(Qt::Key_Return);
    ASSERT_EQ(steps.titles.size(), 1u);
  }
  for (const std::string& box : TakeBoxes())
    ADD_FAILURE() << box;
  EXPECT_EQ(FocusedId(*view_), kGrid);
  EXPECT_EQ(Value("SELECT NJucdFusenString" + ofLine).ToText(), "本日出荷");
  EXPECT_EQ(Int("SELECT NJucdFusenFlag" + ofLine), 1);
  EXPECT_EQ(doc_->slip().IsModified(), 0);
}

// A product priced by its expansion items: the cases typed work the quantity out again through
// the line calculation, and a quantity over the line's limit puts the cases back (1801).
TEST_P(J5240EntryTest, TheExpansionItemsWorkTheQuantityOutAgain) {
  Insert("HanExph",
         {{"HanExphID", Variant(int32_t{5})}, {"HanExphSuryo", Variant("IRISU*HAKOSU")}});
  order_test::FillSlip(*doc_, {{.quantity = 12, .price = 100}});
  j5240::OrderSlipLine& line = doc_->working().lines[0];
  line.NJucdHanExphID = 5;
  line.NJucdIri = 12;
  line.NJucdHako = 1;
  view_->slipDisplay().ShowSlipHeader();
  view_->slipDisplay().ShowLine(-1);
  grid_->SetFocus();
  grid_->SetCurCell(0, "HAKOSU", 0);
  ProcessEvents();
  ASSERT_EQ(FocusedId(*view_), kGrid);
  Type("3");
  Key(Qt::Key_Return);
  for (const std::string& box : TakeBoxes())
    ADD_FAILURE() << box;
  EXPECT_EQ(line.NJucdHako, 3);
  EXPECT_EQ(line.NJucdSuryo, Currency::Int(36));
  EXPECT_EQ(line.NJucdKingaku, Currency::Int(3600));
  EXPECT_EQ(Cell("SURYO", 0), "36");
  EXPECT_EQ(Cell("URIAGE", 0), "3600");
  EXPECT_EQ(FocusedId(*view_), kGrid);
  // Pieces per case work the quantity out too.
  grid_->SetCurCell(0, "IRISU", 0);
  ProcessEvents();
  Type("9999");
  Key(Qt::Key_Return);
  for (const std::string& box : TakeBoxes())
    ADD_FAILURE() << box;
  EXPECT_EQ(line.NJucdSuryo, Currency::Int(29997));
  // 9,999 x 9,999 is over the limit of a line without decimals.
  grid_->SetCurCell(0, "HAKOSU", 0);
  ProcessEvents();
  Type("9999");
  Key(Qt::Key_Return);
  EXPECT_EQ(TakeBoxes(), std::vector<std::string>{j5240::CJ5240Doc::GetMessageText(1801)});
  EXPECT_EQ(line.NJucdHako, 3);
  EXPECT_EQ(line.NJucdSuryo, Currency::Int(29997));
  EXPECT_EQ(Cell("HAKOSU", 0), "3");
  EXPECT_EQ(Current(), "HAKOSU@0");
  EXPECT_EQ(FocusedId(*view_), kGrid);
}

// A clerk entering the slips of a past day: after a registration the next slip starts on the
// same date, and a screen opened later starts on the newest slip's date, not today's.
TEST_P(J5240EntryTest, TheNextSlipStartsOnTheDateOfTheLastOne) {
  auto* date = dynamic_cast<nuvclient::CNuvDateTimeCtrl*>(view_->GetDlgItem(kSlipDate));
  ASSERT_NE(date, nullptr);
  EXPECT_EQ(date->get_Date(), 20240515) << "no slip yet: today";
  date->put_Date(20240510);
  TypePartner();
  TypeLine(0, "P006", "1");
  view_->state().input.registerWithoutAsking = 1;
  Key(Qt::Key_S, Qt::AltModifier);
  doc_->queue().WaitUntilEmpty();
  ProcessEvents();
  for (const std::string& box : TakeBoxes())
    ADD_FAILURE() << box;
  EXPECT_EQ(FocusedId(*view_), kSlipDate);
  EXPECT_EQ(date->get_Date(), 20240510);
  EXPECT_EQ(doc_->working().header.NJuchYmd1, 20240510);
  EXPECT_EQ(Int("SELECT COUNT(*) FROM NJuch WHERE NJuchYmd1 = 20240510"), 1);
  // Another screen of the mode starts on the newest slip's date.
  j5240::CJ5240View* second = OpenForm(GetParam());
  ASSERT_NE(second, nullptr);
  auto* secondDate = dynamic_cast<nuvclient::CNuvDateTimeCtrl*>(second->GetDlgItem(kSlipDate));
  ASSERT_NE(secondDate, nullptr);
  EXPECT_EQ(secondDate->get_Date(), 20240510);
  EXPECT_EQ(second->GetDocument()->working().header.NJuchYmd1, 20240510);
}

// The company's code settings on commit: a staff code typed short is filled with zeros where
// the company fills staff codes, and found; an estimate number of 0 is no number.
TEST_P(J5240EntryTest, ACommittedCodeTakesTheCompanysZeroFill) {
  session().Execute(
      "UPDATE HHistory SET HHistoryFillZero = 1 WHERE HHistoryClass = 1 AND "
      "HHistoryGroupCode = '130'");
  j5240::CJ5240View* view = OpenForm(GetParam());
  ASSERT_NE(view, nullptr);
  view->walk().SetSetting(j5240::kItemStaff, true);
  TakeBoxes();
  ASSERT_EQ(FocusedId(*view), kSlipDate);
  Key(Qt::Key_Return);
  ASSERT_EQ(view->state().inputItem, 2);
  Type(orderReceived() ? "C001" : "S001");
  Key(Qt::Key_Return);
  for (int i = 0; i < 6 && view->state().inputItem != 6; ++i)
    Key(Qt::Key_Return);
  ASSERT_EQ(view->state().inputItem, 6);
  ASSERT_EQ(FocusedId(*view), kCodeEditor);
  Key(Qt::Key_A, Qt::ControlModifier);
  Type("1");
  Key(Qt::Key_Return);
  for (const std::string& box : TakeBoxes())
    ADD_FAILURE() << box;
  EXPECT_EQ(view->GetDlgItemText(19059), "0001");
  EXPECT_EQ(view->GetDocument()->working().header.NJuchTanOldID, sample::kEmployeeYamada);
  EXPECT_NE(view->state().inputItem, 6);
}

// A line's project that has not started by a new slip date leaves the line; one that starts on
// that very date stays.
TEST_P(J5240EntryTest, ANewSlipDateTakesOffProjectsNotYetStarted) {
  if (!doc_->lookups().projectClasses()[0].inUse)
    GTEST_SKIP() << "no line projects in the sample";
  if (doc_->companyDates().startDate > 20231231)
    GTEST_SKIP() << "the sample company starts in 2024";
  order_test::FillSlip(*doc_, {{}, {}});
  for (j5240::OrderSlipLine& line : doc_->working().lines) {
    line.NJucdPj1ID = sample::kProjectNewShop;  // PJ-001, from 2024-01-01
    line.NJucdPj1Code.AssignUtf8("PJ-001");
    line.NJucdPj1Name.AssignUtf8("新店舗開設");
    if (&line == &doc_->working().lines[1])
      break;
  }
  view_->slipDisplay().ShowSlipHeader();
  view_->slipDisplay().ShowLine(-1);
  auto* date = dynamic_cast<nuvclient::CNuvDateTimeCtrl*>(view_->GetDlgItem(kSlipDate));
  ASSERT_NE(date, nullptr);
  struct Case {
    int32_t date;
    bool kept;
  } cases[] = {{20240101, true}, {20231231, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.date);
    view_->walk().FocusSlipDate();
    view_->state().inputItem = 0;
    ProcessEvents();
    ASSERT_EQ(FocusedId(*view_), kSlipDate);
    date->put_Date(c.date);
    answers.answers = {ui::IDNO};
    Key(Qt::Key_Return);
    for (const std::string& box : TakeBoxes())
      ADD_FAILURE() << box;
    EXPECT_EQ(doc_->working().header.NJuchYmd1, c.date);
    for (int row : {0, 1}) {
      EXPECT_EQ(Line(row).NJucdPj1ID, c.kept ? sample::kProjectNewShop : 0) << row;
      EXPECT_EQ(Line(row).NJucdPj1Code.Utf8(), c.kept ? "PJ-001" : "") << row;
    }
    EXPECT_NE(FocusedId(*view_), kSlipDate);
  }
}

// Lines whose signs contradict each other are refused at registration, each with its message
// and the caret on the line's product code; nothing is stored.
TEST_P(J5240EntryTest, LinesWithContradictingSignsAreRefusedAtRegistration) {
  struct Case {
    const char* name;
    void (*spoil)(j5240::OrderSlipLine&);
    int32_t orderMessage;     // J5240
    int32_t purchaseMessage;  // P5240; 0: the line passes
  };
  const Case cases[] = {
      {"negative pieces per case", [](j5240::OrderSlipLine& l) { l.NJucdIri = -1; }, 5666, 5666},
      {"cases with a negative quantity",
       [](j5240::OrderSlipLine& l) {
         l.NJucdIri = 2;
         l.NJucdHako = 1;
         l.NJucdSuryo = Currency::Int(-2);
         l.NJucdKingaku = Currency::Int(-300);
       },
       5667, 5667},
      {"negative unit price",
       [](j5240::OrderSlipLine& l) {
         l.NJucdTanka = Currency::Int(-150);
         l.NJucdKingaku = Currency::Int(-150);
         l.NJucdSuryo = Currency::Int(-1);
       },
       5668, 5668},
      {"zero quantity with an amount", [](j5240::OrderSlipLine& l) { l.NJucdSuryo = Currency(); },
       5670, 5670},
      {"negative unit cost", [](j5240::OrderSlipLine& l) { l.NJucdGentan = Currency::Int(-1); },
       5669, 0},
      {"cost of the other sign",
       [](j5240::OrderSlipLine& l) {
         l.NJucdGentan = Currency::Int(1);
         l.NJucdGenka = Currency::Int(-1);
       },
       5671, 0},
      {"negative standard price", [](j5240::OrderSlipLine& l) { l.NJucdHyo2 = Currency::Int(-1); },
       5672, 0},
  };
  view_->state().input.registerWithoutAsking = 1;
  view_->state().syncRegistration = true;
  const int32_t stored = Int("SELECT COUNT(*) FROM NJuch");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    order_test::FillSlip(*doc_, {{}, {}});
    c.spoil(doc_->working().lines[1]);
    view_->slipDisplay().ShowSlipHeader();
    view_->slipDisplay().ShowLine(-1);
    view_->walk().FocusSlipDate();
    ProcessEvents();
    const int32_t message = orderReceived() ? c.orderMessage : c.purchaseMessage;
    if (message == 0) {
      EXPECT_EQ(j5240::RegisterCommand::LineSignMessage(doc_->working().lines[1], false), 0);
      continue;
    }
    Key(Qt::Key_S, Qt::AltModifier);
    doc_->queue().WaitUntilEmpty();
    ProcessEvents();
    EXPECT_EQ(TakeBoxes(), std::vector<std::string>{j5240::CJ5240Doc::GetMessageText(message)});
    EXPECT_EQ(FocusedId(*view_), kGrid);
    EXPECT_EQ(Current(), "SCODE@1");
    EXPECT_EQ(Int("SELECT COUNT(*) FROM NJuch"), stored);
  }
  // The amount and the cost of opposite signs, order received only (the purchase order has no
  // cost): 1808.
  j5240::OrderSlipLine line;
  line.NJucdKingaku = Currency::Int(100);
  line.NJucdGenka = Currency::Int(-50);
  line.NJucdNSmsmZkbn = 1;
  EXPECT_EQ(j5240::RegisterCommand::LineSignMessage(line, true), 1808);
  EXPECT_EQ(j5240::RegisterCommand::LineSignMessage(line, false), 0);
  // A sound slip goes through.
  order_test::FillSlip(*doc_, {{}, {}});
  view_->walk().FocusSlipDate();
  ProcessEvents();
  Key(Qt::Key_S, Qt::AltModifier);
  doc_->queue().WaitUntilEmpty();
  ProcessEvents();
  for (const std::string& box : TakeBoxes())
    if (box.find("伝票番号") == std::string::npos)
      ADD_FAILURE() << box;
  EXPECT_EQ(Int("SELECT COUNT(*) FROM NJuch"), stored + 1);
  EXPECT_EQ(FocusedId(*view_), kSlipDate);
}

// Manual numbering: the slip number is proposed from the server as the clerk passes the slip
// date, and the slip is stored with it.
TEST_P(J5240EntryTest, UnderManualNumberingTheNextNumberIsProposed) {
  view_->state().numbering = 1;
  view_->walk().SetSetting(j5240::kItemSlipNumber, true);
  view_->ResetForNewSlip();
  ProcessEvents();
  ASSERT_FALSE(view_->state().autoNumber);
  ASSERT_EQ(view_->GetDlgItemText(19055), "");
  ASSERT_EQ(FocusedId(*view_), kSlipDate);
  Key(Qt::Key_Return);
  ASSERT_EQ(view_->state().inputItem, 1);
  EXPECT_EQ(FocusedId(*view_), kNumberEditor);
  const std::string proposed = view_->GetDlgItemText(19055);
  ASSERT_FALSE(proposed.empty());
  const int32_t number = std::stoi(proposed);
  EXPECT_GT(number, 0);
  EXPECT_EQ(doc_->working().header.NJuchDenno, number);
  auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->text().toStdString(), proposed);
  Key(Qt::Key_Return);
  EXPECT_TRUE(TakeBoxes().empty());
  EXPECT_EQ(view_->state().inputItem, 2);
  EXPECT_EQ(FocusedId(*view_), kCodeEditor);
  Type(orderReceived() ? "C001" : "S001");
  Key(Qt::Key_Return);
  TypeLine(0, "P006", "2");
  RegisterByKeys();
  TakeBoxes();
  EXPECT_EQ(Int("SELECT COUNT(*) FROM NJuch WHERE NJuchDenno = " + proposed +
                " AND NJuchDkbn = " + std::to_string(doc_->slipKind())),
            1);
  EXPECT_EQ(FocusedId(*view_), kSlipDate);
  // The next slip is offered the next number, never the one just used.
  Key(Qt::Key_Return);
  ASSERT_EQ(view_->state().inputItem, 1);
  EXPECT_GT(std::stoi(view_->GetDlgItemText(19055)), number);
}

// The order-received screen takes an estimate over by its number, and gives it back when the
// number is cleared.
class J5240EstimateTest : public order_test::OrderViewFixture {
 protected:
  static void Type(const std::string& text) {
    ASSERT_NE(QApplication::focusWidget(), nullptr) << "typing " << text;
    nuvo_test::TypeText(QApplication::focusWidget(), text);
    ProcessEvents();
  }
};

TEST_F(J5240EstimateTest, AnEstimateNumberTakesItsLinesOverAndClearingItTakesThemAway) {
  const int32_t estimate =
      nuvo_test::InsertEstimate({.date = 20240510, .customer = sample::kCustomerTokyo});
  j5240::CJ5240View* view = OpenForm("J5240");
  ASSERT_NE(view, nullptr);
  j5240::CJ5240Doc* doc = view->GetDocument();
  view->walk().SetSetting(j5240::kItemEstimate, true);
  TakeBoxes();
  ASSERT_EQ(FocusedId(*view), kSlipDate);
  Key(Qt::Key_Return);
  ASSERT_EQ(view->state().inputItem, 2);
  Type("C001");
  Key(Qt::Key_Return);
  ASSERT_TRUE(TakeBoxes().empty());
  ASSERT_EQ(view->state().inputItem, 3);
  EXPECT_EQ(FocusedId(*view), kNumberEditor);

  // A number of no estimate of the customer: 4042, the input stays in the number.
  Type("502");
  Key(Qt::Key_Return);
  EXPECT_EQ(TakeBoxes(), std::vector<std::string>{j5240::CJ5240Doc::GetMessageText(4042)});
  EXPECT_EQ(view->state().inputItem, 3);
  EXPECT_EQ(FocusedId(*view), kNumberEditor);
  EXPECT_EQ(doc->working().lines[0].NJucdNSmsmOldID, 0);

  // Its number, chosen in the list: the lines come over, the input goes on.
  Key(Qt::Key_A, Qt::ControlModifier);
  Type("501");
  nuvo_test::ModalSteps steps({nuvo_test::TakeFirst});
  Key(Qt::Key_Return);
  ASSERT_EQ(steps.titles.size(), 1u);
  for (const std::string& box : TakeBoxes())
    ADD_FAILURE() << box;
  const j5240::OrderSlipBlock& slip = doc->working();
  EXPECT_EQ(slip.header.NJuchNMithID, estimate);
  EXPECT_EQ(slip.header.NJuchNMithDenno, 501);
  EXPECT_EQ(slip.lines[0].NJucdNSmsmOldID, sample::kProductTissue);
  EXPECT_EQ(slip.lines[0].NJucdSuryo, Currency::Int(2));
  EXPECT_EQ(slip.lines[0].NJucdKingaku, Currency::Int(200));
  EXPECT_EQ(nuvclient::ValueText(view->detailGrid()->GetCellValue(0, "SCODE", 0)), "P004");
  EXPECT_EQ(view->GetDlgItemText(19057), "501");
  EXPECT_EQ(view->GetDlgItemText(19031), "1");
  // The input goes on to the direct-delivery code.
  EXPECT_EQ(view->state().inputItem, 4);
  EXPECT_EQ(FocusedId(*view), kCodeEditor);
  SavePicture(*view->GetTopLevelFrame()->widget(), "estimate-taken-over-J5240.png");

  // Back to the number and cleared: the estimate's lines go with it.
  view->state().inputItem = 3;
  view->walk().BeginHeaderItemEdit();
  ProcessEvents();
  ASSERT_EQ(FocusedId(*view), kNumberEditor);
  Key(Qt::Key_A, Qt::ControlModifier);
  Key(Qt::Key_Delete);
  Key(Qt::Key_Return);
  EXPECT_TRUE(TakeBoxes().empty());
  EXPECT_EQ(slip.header.NJuchNMithID, 0);
  EXPECT_EQ(slip.header.NJuchNMithDenno, 0);
  EXPECT_EQ(slip.lines[0].NJucdNSmsmOldID, 0);
  EXPECT_EQ(nuvclient::ValueText(view->detailGrid()->GetCellValue(0, "SCODE", 0)), "");
  EXPECT_EQ(view->GetDlgItemText(19057), "");
  EXPECT_EQ(view->GetDlgItemText(19031), "0");
  EXPECT_NE(FocusedId(*view), 0);
}

}  // namespace
