// Units (the commands sent, the slip set up and the cursor put on a line by code; the clerk's own
// road by keys on X is the clerk suite's, tests/clerk):
// The form's commands on whole detail lines, driven on a real site: the
// unit-price rate of a cell, the lines of the clerk's last slip, the refresh, lines pasted from
// the clipboard (valid, beyond the line's length, after a row in use) and a sticky note written
// to the stored slip at once.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPoint>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "client/common/NuvTbl2.h"
#include "client/common/StockInquiryDlg.h"
#include "client/common/Utility.h"
#include "client/host/HostMainFrame.h"
#include "client/host/LoginUser.h"
#include "client/sales/FormFlags.h"
#include "client/sales/InputItemCommand.h"
#include "client/sales/InputOrder.h"
#include "client/sales/J6360Doc.h"
#include "client/sales/J6360Form.h"
#include "client/sales/J6360Resources.h"
#include "client/sales/LineArithmetic.h"
#include "client/sales/RowToolCommands.h"
#include "client/sales/SetProductCommand.h"
#include "client/sales/SlipCommands.h"
#include "client/sales/SlipRegistration.h"
#include "client/sales/SlipTotals.h"
#include "host/ScreenSetup.h"
#include "platform/sample/SampleCompany.h"
#include "platform/tools/Rounding.h"
#include "platform/win/Profile.h"
#include "tests/client/sales/FormKeys.h"
#include "tests/client/sales/GoodsLines.h"
#include "tests/client/sales/SalesFormFixture.h"
#include "tests/support/SiteFixture.h"
#include "tests/support/UiTestSupport.h"

namespace row_tools_test {

using com::Currency;
using nuvo_test::ProcessEvents;
namespace sample = components::sample;

// Sends the key to whatever holds the focus at that moment, so a run of calls follows the focus as
// a clerk's keys would: Tab moves on, and the next key lands on the widget Tab reached. The target
// is looked up anew on each call for that reason. A failed assertion here returns from this helper
// only; the caller carries on.
void KeyOnFocus(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QWidget* target = QApplication::focusWidget();
  // With no focus widget the key goes to the modal window itself, so an Escape can still close a
  // dialog in which no field has the focus.
  if (target == nullptr)
    target = QApplication::activeModalWidget();
  ASSERT_NE(target, nullptr);
  QTest::keyClick(target, key, mods);
  ProcessEvents();
}

// Runs `steps` on the modal window the next command opens; false when none opened.
void OnNextModal(bool& opened, std::function<void(QWidget*)> steps) {
  // The timer has to be queued before the command is sent: a modal dialog holds the caller until
  // it closes, and the steps run from the event loop turning meanwhile. `opened` is held by
  // reference, so it must outlive the timer, and it is only ever set to true here; a test that
  // uses it again resets it first. `steps` is copied, so a temporary lambda will do.
  QTimer::singleShot(0, [&opened, steps] {
    QPointer<QWidget> modal = QApplication::activeModalWidget();
    // No dialog came up by the time the events were processed: `opened` keeps its value and the
    // steps are dropped, so they cannot fall on a later dialog.
    if (modal == nullptr)
      return;
    opened = true;
    modal->activateWindow();
    ProcessEvents();
    steps(modal);
  });
}

// Shared ground for the tests below. Its helpers write straight into the document's working slip,
// not through the grid, so a test calls ShowRows after them before it looks at cells or moves the
// cursor. Commands then go to the view as window messages, and results are read from the document,
// the grid, the recorded message boxes or the database.
class SlipRowToolsTest : public sales_test::SalesFormFixture<> {
 protected:
  SlipRowToolsTest() : SalesFormFixture({.windows = sales_test::FormWindows::kWideMain}) {}

  // Drops the messages recorded up to this point, so that checks on the boxes count only what the
  // test itself causes.
  void PrepareForm() override { answers.boxes.clear(); }

  // Two goods lines on the form, input on the second's name, the sticky-note mode on.
  void TwoLinesInStickyNoteMode() {
    // The slip is cleared before the header and the lines are put in, and the grid is filled only
    // when both stand in the document.
    doc_->ClearSlip();
    view_->ShowDefaultDates(20240515);
    Header();
    Line(0, sample::kProductNotebook, "P006", 3, 150);
    Line(1, sample::kProductTissue, "P004", 5, 300);
    view_->ShowRows(-1);
    // Window and grid need the focus, because KeyOnFocus sends its keys to the focused widget and
    // one test moves the cursor by an arrow key.
    mainFrame_->widget()->activateWindow();
    grid_->SetFocus();
    // The cursor starts on row 1, so a click on row 1 hits the current cell and changes no
    // position, while a click on row 0 does. The sticky-note tests rely on the difference.
    ASSERT_TRUE(grid_->SetCurCell(0, "HINMEI", 1));
    view_->inputOrder().curItem = 32;  // in the lines: the header was checked on the way
    ProcessEvents();
    Command(j6360::kCmdStickyNote);
    // A fatal failure ends only this helper; callers wrap it in ASSERT_NO_FATAL_FAILURE so that
    // the test stops too.
    ASSERT_TRUE(view_->flags().fusenMode);
  }

  // Clicks the middle of the cell with a real mouse event, so the grid's own click handling runs,
  // unlike a direct call of OnGridClick. A cell from 10 to 50 across is hit at 30.
  void ClickCell(const char* key, int32_t row) {
    int32_t l = 0, t = 0, r = 0, b = 0;
    ASSERT_TRUE(grid_->GetCellRect(0, key, row, &l, &t, &r, &b));
    QTest::mouseClick(grid_->widget(), Qt::LeftButton, {}, QPoint((l + r) / 2, (t + b) / 2));
    ProcessEvents();
  }

  void Header() {
    auto& header = doc_->working().header;
    // One date for all three fields, written as year, month and day in one number. The sets stored
    // by StoreSet are valid from 20190401 to 99991231 and so cover it.
    header.NDfhYmd1 = header.NDfhYmd2 = header.NDfhInputDate = 20240515;
    header.NDfhLink1OldID = sample::kCustomerTokyo;
    header.NDfhNTmsmTcd.AssignUtf8("C001");
    header.NDfhTanOldID = sample::kEmployeeYamada;
    header.NDfhBmnOldID = sample::kDepartmentSales;
    header.NDfhTax = 1;
  }
  // Quantity and price are given in whole units: 12 pieces at 150 make an amount of 1,800, not a
  // value in the ten-thousandths that raw() returns.
  void Line(int n, int32_t product, const char* code, int64_t quantity, int64_t price) {
    sales_test::PutGoodsLine(
        *doc_, n, {.product = product, .code = code, .quantity = quantity, .price = price});
  }
  // A slip of the login user with the given lines stored through the front.
  j6360::RegisteredSlip StoreSlip() {
    // Builds and registers a slip without the form. The working slip is left filled afterwards, so
    // a test that wants to see data come back from the server clears it first.
    doc_->ClearSlip();
    Header();
    Line(0, sample::kProductNotebook, "P006", 3, 150);
    Line(1, sample::kProductTissue, "P004", 5, 300);
    // The rows are recalculated before SumRowAmounts puts their total into the header; a line
    // changed between the two would leave the header with an old total.
    doc_->RecalcAllRows();
    doc_->CalcTaxLines();
    doc_->PrepareRowDates();
    doc_->working().header.NDfhKingaku1 = doc_->SumRowAmounts();
    doc_->AssignTaxLineProducts();
    doc_->NumberLines();
    return j6360::SlipRegistration::Register(doc_->working(), doc_->computerName());
  }
  // SendMessage returns only when the command is done, which for a command with a dialog means
  // after the dialog has closed. The events processed afterwards also run a timer from OnNextModal
  // that met no dialog, so it does not linger into the next command.
  void Command(ui::UINT id) {
    view_->SendMessage(ui::WM_COMMAND, ui::MAKEWPARAM(id, 0), 0);
    ProcessEvents();
  }
  // The product code of a row; the tests expect an empty string for a row that is not in use.
  std::string Code(int row) { return doc_->GetRowPtr(row)->NDfNSmsmScd.Utf8(); }
};

// The price of 150 given to the line plays no part in the result: 50 percent is taken of the
// standard price. With a standard price of 200, for instance, the unit price would become 100 and
// the amount of the four pieces 400.
TEST_F(SlipRowToolsTest, TheRateOfTheStandardPriceBecomesTheUnitPriceOfTheLine) {
  doc_->ClearSlip();
  Header();
  Line(0, sample::kProductNotebook, "P006", 4, 150);
  view_->ShowRows(-1);
  j6360::CJ6360Doc::RateCalcData data;
  // The standard price is read through the document, so the expected value does not depend on a
  // figure copied from the sample data.
  ASSERT_EQ(doc_->GetRateCalcData(0, data), 1);
  // The cursor chooses the line the command works on; further down it is moved to row 1 for the
  // unknown product.
  ASSERT_TRUE(grid_->SetCurCell(0, "TANKA", 0));
  bool opened = false;
  OnNextModal(opened, [](QWidget* modal) {
    QLineEdit* rate = modal->findChild<QLineEdit*>();
    QTest::mouseClick(rate, Qt::LeftButton);
    ProcessEvents();
    rate->selectAll();
    KeyOnFocus(Qt::Key_Delete);
    nuvo_test::TypeText(rate, "50");
    KeyOnFocus(Qt::Key_Tab);  // on to OK
    KeyOnFocus(Qt::Key_Space);
  });
  Command(j6360::kCmdPriceRate);
  ASSERT_TRUE(opened);
  // Half of the raw value is rounded to the decimal places the line itself holds for its unit
  // price, so an odd standard price still compares exactly.
  const Currency expected = nuvtools::RoundCurrency(Currency::FromRaw(data.standardPrice.raw() / 2),
                                                    doc_->GetRowPtr(0)->NDfTketa, 2);
  EXPECT_EQ(doc_->GetRowPtr(0)->NDfTanka.raw(), expected.raw());
  // raw() counts ten-thousandths, and multiplying it by the plain number 4 keeps that scale, so
  // both sides compare directly.
  EXPECT_EQ(doc_->GetRowPtr(0)->NDfKingaku.raw(), expected.raw() * 4);
  EXPECT_TRUE(answers.boxes.empty());

  // Cancelled, or a line whose product the master does not hold: nothing changes.
  OnNextModal(opened, [](QWidget*) { KeyOnFocus(Qt::Key_Escape); });
  Command(j6360::kCmdPriceRate);
  EXPECT_EQ(doc_->GetRowPtr(0)->NDfTanka.raw(), expected.raw());
  // An id and a code that both lead to no product, so the line has no standard price to take a
  // rate of.
  doc_->GetRowPtr(1)->NDfNSmsmOldID = 999999;
  doc_->GetRowPtr(1)->NDfNSmsmScd.AssignUtf8("ZZZZ");
  ASSERT_TRUE(grid_->SetCurCell(0, "TANKA", 1));
  // The dialogs before left this true; without the reset the check below would fail although
  // nothing opened.
  opened = false;
  // Escape is queued though no dialog is expected: if one did open, it would be closed and
  // reported by the check instead of holding up the run.
  OnNextModal(opened, [](QWidget*) { KeyOnFocus(Qt::Key_Escape); });
  Command(j6360::kCmdPriceRate);
  EXPECT_FALSE(opened);
}

TEST_F(SlipRowToolsTest, TheLastSlipsLinesAndTheRefreshComeFromTheServer) {
  const j6360::RegisteredSlip stored = StoreSlip();
  ASSERT_GT(stored.id, 0);
  // The slip is emptied after it was stored, so the codes found below can only have come back from
  // the database.
  doc_->ClearSlip();
  Header();
  view_->ShowRows(-1);
  Command(j6360::kCmdCopyPrevLines);
  EXPECT_EQ(Code(0), "P006");
  EXPECT_EQ(Code(1), "P004");
  EXPECT_EQ(doc_->GetRowPtr(1)->NDfSuryo.raw(), Currency::Int(5).raw());
  // Control 19065 shows how many rows are in use: two here, four after the pastes in the next
  // test, and five in the set test, where the used rows have a gap between them.
  EXPECT_EQ(view_->GetDlgItemText(19065), "2");
  EXPECT_EQ(view_->inputOrder().curItem, j6360::kItemProductCode);
  // Copied lines count as a change not yet registered, although they come from a slip already
  // stored.
  EXPECT_EQ(doc_->IsModified(), 1);

  // The refresh keeps the lines and their product codes; a past slip is not refreshed.
  Command(j6360::kCmdRefresh);
  EXPECT_EQ(Code(1), "P004");
  EXPECT_EQ(doc_->CountUsedRows(), 2);
  // The name set by hand is a marker: if it still stands after the second refresh, the past slip's
  // line was left alone.
  doc_->working().header.NDfhPast = 1;
  doc_->GetRowPtr(0)->NDfMei.AssignUtf8("手書き");
  Command(j6360::kCmdRefresh);
  EXPECT_EQ(doc_->GetRowPtr(0)->NDfMei.Utf8(), "手書き");
  // Each unexpected message fails the test with its own text, which tells more than a count would.
  for (const auto& box : answers.boxes)
    ADD_FAILURE() << box.text;
}

TEST_F(SlipRowToolsTest, PastedLinesFillEmptyRowsAndOverlongLinesAreRefusedWhole) {
  doc_->ClearSlip();
  Header();
  Line(0, sample::kProductNotebook, "P006", 3, 150);
  Line(1, sample::kProductTissue, "P004", 5, 300);
  std::u16string copied;
  // Both lines are appended to one string, each ending in a line feed; the cases below cut the
  // text at the first line feed to get a single line.
  doc_->AppendDetailLineText(copied, 0, nullptr);
  doc_->AppendDetailLineText(copied, 1, nullptr);
  const std::string text = com::text::FromUtf16(copied);
  doc_->ClearSlip();
  Header();
  view_->ShowRows(-1);
  // Input has to stand in the lines for a paste to be taken; the last check of this test sets it
  // to a header item and expects nothing.
  view_->inputOrder().curItem = j6360::kItemProductCode;

  // The cases share one slip and run in order, so `codes` holds what earlier cases left as well.
  // The first fills rows 2 and 3; the second fills row 0 and stops at the empty line; the third
  // fills row 1 and stops because row 2 is taken; the fourth finds row 4 empty and must leave it
  // so. Moving or adding a case changes the expected rows of those after it.
  struct Case {
    const char* name;
    std::string clipboard;
    int32_t startRow;
    std::vector<std::string> codes;  // rows 0 to 4 afterwards
    size_t boxes;
  };
  // A valid first line with 600 characters added before its line feed, so its length is what sets
  // it apart from the line accepted earlier.
  const std::string overlong = text.substr(0, text.find('\n')) + std::string(600, 'x') + "\n";
  const Case cases[] = {
      {"two lines into rows 2 and 3", text, 2, {"", "", "P006", "P004", ""}, 0},
      {"lines after an empty line are not pasted",
       text.substr(0, text.find('\n') + 1) + "\n" + text,
       0,
       {"P006", "", "P006", "P004", ""},
       0},
      {"a row in use ends the paste", text, 1, {"P006", "P006", "P006", "P004", ""}, 0},
      {"an overlong line is refused with a message, never cut",
       overlong,
       4,
       {"P006", "P006", "P006", "P004", ""},
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    answers.boxes.clear();
    answers.clipboard = c.clipboard;
    // The selected row is where the paste begins.
    ASSERT_TRUE(grid_->SelectRange(-1, -1, c.startRow, c.startRow));
    Command(j6360::kCmdPaste);
    for (int row = 0; row < 5; ++row)
      EXPECT_EQ(Code(row), c.codes[static_cast<size_t>(row)]) << row;
    EXPECT_EQ(answers.boxes.size(), c.boxes);
  }
  // The quantity of 5 shows that the pasted line brought its other values along, not just its
  // code.
  EXPECT_EQ(doc_->GetRowPtr(3)->NDfSuryo.raw(), Currency::Int(5).raw());
  EXPECT_EQ(view_->GetDlgItemText(19065), "4");

  // In the header, or without a customer, nothing is pasted.
  answers.clipboard = text;
  view_->inputOrder().curItem = j6360::kItemCustomer;
  // Row 4 is still empty, so a paste that went through would show.
  ASSERT_TRUE(grid_->SelectRange(-1, -1, 4, 4));
  Command(j6360::kCmdPaste);
  EXPECT_EQ(Code(4), "");
}

// A clerk who may not see costs pastes a line: its cost unit price comes from the product master
// and is entered again with no previous value. Eleven pieces at the master's cost of 999,999,999
// cost more than a line may (1803): the refusal leaves the cell empty, as the re-entry passed it,
// and the cursor stays where the paste put it.
TEST_F(SlipRowToolsTest, APastedCostThatIsRefusedLeavesItsCellEmptyAndTheCursorOnTheCode) {
  doc_->ClearSlip();
  Header();
  // Eleven pieces matter: 11 times 999,999,999 is 10,999,999,989, the cost that message 1803
  // refuses.
  Line(0, sample::kProductNotebook, "P006", 11, 150);
  std::u16string copied;
  doc_->AppendDetailLineText(copied, 0, nullptr);
  // The master is changed after the line was copied, so a cost of 999,999,999 after the paste
  // cannot have come from the clipboard text.
  auto product = session().Prepare("UPDATE NSmsm SET NSmsmGen = ? WHERE NSmsmScd = 'P006'");
  product.Bind(1, com::Variant(Currency::Int(999999999)));
  product.Step();
  // The right to see costs is taken away before the grid is filled and the line pasted, as the
  // re-entry of the cost is tested for such a user.
  doc_->SetUserAuthorityArari(0);
  doc_->ClearSlip();
  Header();
  view_->ShowRows(-1);
  view_->inputOrder().curItem = j6360::kItemProductCode;
  answers.clipboard = com::text::FromUtf16(copied);
  mainFrame_->widget()->activateWindow();
  ASSERT_TRUE(grid_->SelectRange(-1, -1, 2, 2));
  Command(j6360::kCmdPaste);
  ASSERT_EQ(Code(2), "P006");
  // The list must hold 1803 exactly once: a second refusal of the same cost would fail as well.
  EXPECT_EQ(sales_test::MessageNumbers(answers.boxes, {1803}), std::vector<int32_t>{1803});
  EXPECT_EQ(doc_->GetRowPtr(2)->NDfGentan, Currency::Int(999999999)) << "the master's cost";
  EXPECT_TRUE(grid_->GetCellValue(0, "GENTANKA", 2).IsEmpty())
      << sales_test::CellText(*grid_, "GENTANKA", 2);
  EXPECT_FALSE(view_->arithmetic().cellSteps.pending)
      << "no return into a cell the clerk never typed";
  // Starts at a value that is no row, so a call that left it untouched could not pass the check
  // below.
  int32_t row = -1;
  EXPECT_EQ(grid_->GetCurCell(&row, nullptr), "SCODE");
  EXPECT_EQ(row, 2);
}

TEST_F(SlipRowToolsTest, InStickyNoteModeAClickOnALineOpensItsNoteEvenOnTheCurrentCell) {
  // Stops the test here if the form could not be brought into the mode; the clicks below would
  // mean nothing without it.
  ASSERT_NO_FATAL_FAILURE(TwoLinesInStickyNoteMode());
  bool opened = false;
  OnNextModal(opened, [](QWidget*) {
    nuvo_test::TypeText(QApplication::focusWidget(), "検品済");
    KeyOnFocus(Qt::Key_Return);
  });
  // Row 1 already holds the cursor, so this click changes no cell; a note that opened only on a
  // change of cell would be missed here.
  ClickCell("HINMEI", 1);
  ASSERT_TRUE(opened) << "the line of the current cell";
  EXPECT_EQ(doc_->GetRowPtr(1)->NDfFusenFlag, 1);
  EXPECT_EQ(doc_->GetRowPtr(1)->NDfFusenString.Utf8(), "検品済");
  EXPECT_FALSE(view_->flags().fusenMode) << "one click ends the mode";
  // The second click lands on another line with the mode already off; Escape stands ready in case
  // a note opens after all.
  opened = false;
  OnNextModal(opened, [](QWidget*) { KeyOnFocus(Qt::Key_Escape); });
  ClickCell("HINMEI", 0);
  EXPECT_FALSE(opened);
  for (const auto& box : answers.boxes)
    ADD_FAILURE() << box.text;
}

// The mode waits for the clerk's click: the cursor moved with the keys onto another line opens
// no note, and the click that follows opens that line's.
TEST_F(SlipRowToolsTest, InStickyNoteModeAnArrowKeyOpensNoNote) {
  ASSERT_NO_FATAL_FAILURE(TwoLinesInStickyNoteMode());
  bool opened = false;
  OnNextModal(opened, [](QWidget*) { KeyOnFocus(Qt::Key_Escape); });
  // KeyOnFocus processes the events, so the timer queued above has had its chance to find a dialog
  // before `opened` is looked at.
  KeyOnFocus(Qt::Key_Up);
  int32_t row = -1;
  grid_->GetCurCell(&row, nullptr);
  ASSERT_EQ(row, 0) << "the cursor went up a line";
  EXPECT_FALSE(opened);
  EXPECT_TRUE(view_->flags().fusenMode) << "the mode still waits for a click";
  // Were that check still waiting, its Escape could close the note opened by the click below
  // before the text is typed.
  ProcessEvents();  // the pending check for a dialog ran
  OnNextModal(opened, [](QWidget*) {
    nuvo_test::TypeText(QApplication::focusWidget(), "至急");
    KeyOnFocus(Qt::Key_Return);
  });
  ClickCell("HINMEI", 0);
  ASSERT_TRUE(opened);
  EXPECT_EQ(doc_->GetRowPtr(0)->NDfFusenString.Utf8(), "至急");
  // Row 1 was the current line when the mode was switched on; the note must go to the line
  // clicked, not to that one.
  EXPECT_EQ(doc_->GetRowPtr(1)->NDfFusenFlag, 0);
  EXPECT_FALSE(view_->flags().fusenMode);
  for (const auto& box : answers.boxes)
    ADD_FAILURE() << box.text;
}

TEST_F(SlipRowToolsTest, AStickyNoteOnAStoredSlipIsWrittenToTheServerAtOnce) {
  const j6360::RegisteredSlip stored = StoreSlip();
  doc_->ClearSlip();
  // The slip is loaded back from the database, so its lines are those of a stored slip and a note
  // has a row there to be written to.
  ASSERT_TRUE(doc_->LoadSlip(0, stored.id));
  // LoadSlip is called on the document here, so the test sets the form's own mark for a stored
  // slip itself.
  view_->flags().savedSlip = true;
  view_->ShowRows(-1);
  // Only lines flagged as carrying a note are selected: the same query gives the text while the
  // note stands and an empty value once it is removed.
  const std::string stickySql =
      "SELECT NDfFusenString FROM NDf WHERE NDfFusenFlag = 1 AND NDfNHedID = " +
      std::to_string(stored.id);

  // Without the mode a click opens nothing; one click ends the mode even outside the rows.
  bool opened = false;
  OnNextModal(opened, [](QWidget*) { KeyOnFocus(Qt::Key_Escape); });
  // OnGridClick is called directly from here on, with the row as its argument; -1 stands for a
  // click outside the rows.
  view_->rowTools().OnGridClick(1);
  view_->flags().fusenMode = true;
  view_->rowTools().OnGridClick(-1);
  // One check covers both clicks, and processing the events here uses up its timer before the next
  // one is queued.
  ProcessEvents();
  EXPECT_FALSE(opened);
  EXPECT_FALSE(view_->flags().fusenMode);

  view_->flags().fusenMode = true;
  OnNextModal(opened, [](QWidget*) {
    auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(edit, nullptr);
    // The field takes 30 characters; the note typed below has nine and is not cut.
    EXPECT_EQ(edit->maxLength(), 30);
    nuvo_test::TypeText(edit, "納期を確認すること");
    KeyOnFocus(Qt::Key_Return);
  });
  view_->rowTools().OnGridClick(1);
  ProcessEvents();
  ASSERT_TRUE(opened);
  EXPECT_EQ(doc_->GetRowPtr(1)->NDfFusenFlag, 1);
  // The type is checked first, because a query that finds no flagged line gives an empty value
  // with no text to compare.
  ASSERT_EQ(Value(stickySql).vt(), com::VT_BSTR);
  EXPECT_EQ(Value(stickySql).bstr(), "納期を確認すること");
  EXPECT_EQ(doc_->IsModified(), 0) << "the note is stored: nothing left to register";
  EXPECT_FALSE(grid_->GetCellValue(0, "FUSEN", 1).IsEmpty());

  // Removed (Alt+D): the flag, the cell and the stored line are cleared.
  view_->flags().fusenMode = true;
  OnNextModal(opened, [](QWidget*) { KeyOnFocus(Qt::Key_D, Qt::AltModifier); });
  view_->rowTools().OnGridClick(1);
  ProcessEvents();
  EXPECT_EQ(doc_->GetRowPtr(1)->NDfFusenFlag, 0);
  EXPECT_TRUE(grid_->GetCellValue(0, "FUSEN", 1).IsEmpty());
  // No line of the slip is flagged in the database any more, so the removal was stored at once
  // like the note itself.
  EXPECT_TRUE(Value(stickySql).IsEmpty());
  for (const auto& box : answers.boxes)
    ADD_FAILURE() << box.text;
}

}  // namespace row_tools_test

namespace row_tools_test {

// Finds a list by its number of entries, the one thing the tests know it by. A new entry in the
// dialog changes the count, and the callers' numbers, 30 and 4, have to follow. Null when no list
// has that many.
QListWidget* ListOf(QWidget* modal, int count) {
  for (QListWidget* list : modal->findChildren<QListWidget*>())
    if (list->count() == count)
      return list;
  return nullptr;
}

// Space turns the check box of the current entry over, so the row is made current first. The
// result depends on the state before: an entry that is on goes off, and the other way round.
void TurnItem(QListWidget* list, int row) {
  list->setFocus();
  list->setCurrentRow(row);
  QTest::keyClick(list, Qt::Key_Space);
  ProcessEvents();
}

// The text must match exactly, including the mnemonic, as in "登録(&S)". The search ends with the
// click, since the click may close the dialog and its buttons with it. A button that is not found
// is reported, but the steps go on.
void PressButton(QWidget* modal, const char* text) {
  for (QPushButton* button : modal->findChildren<QPushButton*>())
    if (button->text() == QString::fromUtf8(text)) {
      QTest::mouseClick(button, Qt::LeftButton);
      ProcessEvents();
      return;
    }
  ADD_FAILURE() << "no button " << text;
}

// A key that is missing gives -1, which tells "never written" apart from the stored 0 and 1.
int32_t Stored(const char* key) {
  return win::GetPrivateProfileInt("J6360", key, -1, "NUVO.CFG");
}

TEST_F(SlipRowToolsTest, TheInputItemsAreWrittenToTheProfileAndTheFormFollowsThemAtOnce) {
  // The profile is written before LoadInputItems reads it. The value 2 is shown as an unchecked
  // item and comes back as 0 once the dialog is closed with OK.
  win::WritePrivateProfileString("J6360", "TABSTOP05", "2", "NUVO.CFG");  // counts as off
  win::WritePrivateProfileString("J6360", "TABSTOP18", "0", "NUVO.CFG");  // 原価, kept
  doc_->SetUserAuthorityArari(0);
  view_->inputItems().LoadInputItems();
  // Taken before the dialog, so that the same entry turning to 1 below is known to be the dialog's
  // doing.
  EXPECT_EQ(view_->inputOrder().skip()[2], 0) << "品名 stops the cursor";
  bool opened = false;
  OnNextModal(opened, [](QWidget* modal) {
    EXPECT_EQ(modal->windowTitle().toStdString(), "入力項目の指定");
    QListWidget* main = ListOf(modal, 30);
    QListWidget* group1 = ListOf(modal, 4);
    ASSERT_NE(main, nullptr);
    ASSERT_NE(group1, nullptr);
    // Entries and keys are not numbered alike throughout. Entry 6 is stored under TABSTOP41, and
    // the entries checked after it lie one above their key: entry 14 under TABSTOP13, entry 19
    // under TABSTOP18.
    EXPECT_EQ(main->item(5)->checkState(), Qt::Unchecked);
    EXPECT_EQ(main->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(main->item(19)->checkState(), Qt::Unchecked);
    EXPECT_FALSE(main->item(19)->flags() & Qt::ItemIsEnabled) << "no cost right";
    EXPECT_FALSE(group1->item(0)->flags() & Qt::ItemIsEnabled) << "group switched off";
    // Saving an image does not create its folder, so the folder has to exist first.
    std::filesystem::create_directories(NUVO_TEST_OUTPUT_DIR);
    EXPECT_TRUE(modal->grab().save(QString(NUVO_TEST_OUTPUT_DIR) + "/input-items-dialog.png"));
    TurnItem(main, 6);   // 出荷番号
    TurnItem(main, 14);  // 品名
    PressButton(modal, "OK");
  });
  Command(j6360::kCmdInputItems);
  ASSERT_TRUE(opened);
  // Entry 6 was on and is turned off, which shows under key 41; TABSTOP06 keeps its 1.
  EXPECT_EQ(Stored("TABSTOP41"), 0) << "出荷番号 has a key of its own";
  EXPECT_EQ(Stored("TABSTOP06"), 1);
  EXPECT_EQ(Stored("TABSTOP13"), 0);
  EXPECT_EQ(Stored("TABSTOP05"), 0);
  // The cost item cannot be changed without the right to see costs, yet OK must not lose its
  // stored value.
  EXPECT_EQ(Stored("TABSTOP18"), 0);
  EXPECT_EQ(Stored("TABSTOP25"), 0);
  EXPECT_EQ(Stored("DEFAULTVAL03"), 0);
  EXPECT_EQ(view_->inputOrder().skip()[2], 1) << "品名 is passed over while stepping";

  // Cancel after a change writes nothing.
  OnNextModal(opened, [](QWidget* modal) {
    // Entry 0 was on. Had Cancel written the change, its key would now hold 0.
    TurnItem(ListOf(modal, 30), 0);
    PressButton(modal, "キャンセル");
  });
  Command(j6360::kCmdInputItems);
  EXPECT_EQ(Stored("TABSTOP00"), 1);
}

// Rows of lines the grid shows for one slip line, and whether the extra items are among them.
TEST_F(SlipRowToolsTest, TheGridTakesTheLayoutOfTheLinesAndExtraItemsChosen) {
  // Turns over the check boxes whose text ends in one of the mnemonics, then presses OK. Each
  // click reverses a box, so the calls build on one another: the last one names both boxes again
  // to bring the first layout back.
  const auto turnBoxes = [&](std::vector<const char*> mnemonics) {
    bool opened = false;
    OnNextModal(opened, [mnemonics](QWidget* modal) {
      for (const char* mnemonic : mnemonics)
        for (QAbstractButton* box : modal->findChildren<QAbstractButton*>())
          if (box->isCheckable() && box->text().endsWith(QString::fromUtf8(mnemonic)))
            QTest::mouseClick(box, Qt::LeftButton);
      ProcessEvents();
      PressButton(modal, "OK");
    });
    Command(j6360::kCmdInputItems);
    EXPECT_TRUE(opened);
  };
  // Describes the layout in one string: the lines the view reports, the lines measured in the
  // grid, and whether the extra items have any width.
  const auto shown = [&] {
    int32_t l = 0, t = 0, r = 0, b = 0;
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    EXPECT_TRUE(grid_->GetCellRect(0, "GYONO", 0, &left, &top, &right, &bottom));
    EXPECT_TRUE(grid_->GetCellRect(0, "SCODE", 0, &l, &t, &r, &b));
    // The GYONO cell spans the whole slip line and SCODE one line of it, so their heights give the
    // number of lines. Half a line is added to round: 62 over 21 gives (62 + 10) / 21 = 3, where
    // plain division would give 2. The SCODE rectangle must be used here, before the next call
    // overwrites it.
    const int32_t lines = (bottom - top + (b - t) / 2) / (b - t);
    EXPECT_TRUE(grid_->GetCellRect(0, "SITEM1", 0, &l, &t, &r, &b));
    return std::to_string(view_->gridLines()) + " lines of " + std::to_string(lines) +
           (r > l ? ", extra items" : "");
  };
  ASSERT_EQ(shown(), "2 lines of 2");
  turnBoxes({"(&B)"});  // the first group: a line more
  EXPECT_EQ(Stored("TABSTOP25"), 1);
  EXPECT_EQ(shown(), "3 lines of 3");
  turnBoxes({"(&J)"});  // the second group: the extra items
  // The extra items add a line on the screen, but gridLines() stays at 3, so the two numbers
  // differ in this layout.
  EXPECT_EQ(shown(), "3 lines of 4, extra items");
  turnBoxes({"(&B)", "(&J)"});
  EXPECT_EQ(shown(), "2 lines of 2");
  EXPECT_TRUE(answers.boxes.empty());
}

}  // namespace row_tools_test

namespace row_tools_test {

// Writes one row for each component, numbered from 1 in the order given. Quantities are stored in
// ten-thousandths, so 2 pieces become 20000.
void StoreSet(int code, const std::vector<std::pair<int32_t, int>>& parts) {
  int number = 0;
  for (const auto& [product, quantity] : parts)
    nuvo_test::SiteFixture::session().Execute(
        "INSERT INTO NSet (NSetCode, NSetEda, NSetNSmsmOldID, NSetJsk, NSetHako, NSetSuryo, "
        "NSetSketa, NSetRealStartDate, NSetRealEndDate) VALUES (" +
        std::to_string(code) + ", " + std::to_string(++number) + ", " + std::to_string(product) +
        ", 1, 0, " + std::to_string(quantity * 10000) + ", 0, 20190401, 99991231)");
}

// Types the set and its number as a clerk does, then presses OK.
void TypeSet(QWidget* modal, const char* code, const char* sets) {
  // Expects the focus to be in the code field already; Tab then has to reach the field for the
  // number of sets.
  nuvo_test::TypeText(QApplication::focusWidget(), code);
  KeyOnFocus(Qt::Key_Tab);
  nuvo_test::TypeText(QApplication::focusWidget(), sets);
  PressButton(modal, "OK");
}

TEST_F(SlipRowToolsTest, ASetProductsComponentsMoveTheRowsBelowDownOrAreRefusedWhole) {
  StoreSet(7,
           {{sample::kProductNotebook, 2}, {sample::kProductTissue, 1}, {sample::kProductTea, 3}});
  // Sixteen components, one more than the dialog has lines; they alternate between two products,
  // since the count alone matters.
  std::vector<std::pair<int32_t, int>> many;
  for (int i = 0; i < 16; ++i)
    many.push_back({i % 2 == 0 ? sample::kProductNotebook : sample::kProductTissue, 1});
  StoreSet(8, many);
  doc_->ClearSlip();
  Header();
  Line(0, sample::kProductPen, "P005", 1, 100);
  Line(3, sample::kProductDetergent, "P003", 1, 100);
  view_->ShowRows(-1);
  ASSERT_TRUE(grid_->SetCurCell(0, "SCODE", 3));
  // Free rows are those below the last one in use: after row 3 that is rows 4 to 199, 196 in all.
  // Further down, with row 197 in use, only 198 and 199 are left, although many rows in between
  // are empty.
  EXPECT_EQ(view_->setProducts().FreeRows(3), 196);

  // A code the set master does not hold is refused and emptied; sixteen components never fit
  // the dialog's fifteen lines: refused, the dialog stays open.
  std::vector<std::string> seen;
  bool opened = false;
  // The references are sound because the steps run while Command below is still waiting for the
  // dialog.
  OnNextModal(opened, [&](QWidget* modal) {
    std::filesystem::create_directories(NUVO_TEST_OUTPUT_DIR);
    EXPECT_TRUE(modal->grab().save(QString(NUVO_TEST_OUTPUT_DIR) + "/set-product-dialog.png"));
    nuvo_test::TypeText(QApplication::focusWidget(), "9");
    KeyOnFocus(Qt::Key_Tab);
    // The message is noted right after the step that should cause it; both are compared once the
    // dialog is closed.
    seen.push_back(answers.boxes.empty() ? "" : answers.boxes.back().text);
    auto* code = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(code, nullptr);
    EXPECT_EQ(code->text().toStdString(), "") << "the code stays in its field, emptied";
    TypeSet(modal, "8", "1");
    seen.push_back(answers.boxes.empty() ? "" : answers.boxes.back().text);
    EXPECT_TRUE(modal->isVisible());
    // The refused dialog stays open, and Command returns only after it has been closed.
    PressButton(modal, "キャンセル");
  });
  Command(j6360::kCmdSetProduct);
  ASSERT_TRUE(opened);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0], nuvclient::CUtility::LoadMessageText(1811));
  EXPECT_EQ(seen[1], nuvclient::CUtility::LoadMessageText(1812));
  EXPECT_EQ(Code(3), "P003");

  // The two refusals above would otherwise be reported as unexpected messages after the next
  // command.
  answers.boxes.clear();
  // Two sets of 2, 1 and 3 pieces make quantities of 4, 2 and 6 on rows 3 to 5, and the detergent
  // from row 3 ends on row 6.
  OnNextModal(opened, [](QWidget* modal) { TypeSet(modal, "7", "2"); });
  Command(j6360::kCmdSetProduct);
  EXPECT_EQ(Code(0), "P005");
  EXPECT_EQ(Code(3), "P006");
  EXPECT_EQ(Code(4), "P004");
  EXPECT_EQ(Code(5), "P002");
  EXPECT_EQ(Code(6), "P003") << "the product on the row moved down below the set";
  EXPECT_EQ(doc_->GetRowPtr(3)->NDfSuryo.raw(), Currency::Int(4).raw());
  EXPECT_EQ(doc_->GetRowPtr(5)->NDfSuryo.raw(), Currency::Int(6).raw());
  // The amount is worked out with the quantity for both sets, not with that of a single one.
  EXPECT_EQ(doc_->GetRowPtr(3)->NDfKingaku.raw(), doc_->GetRowPtr(3)->NDfTanka.raw() * 4);
  EXPECT_EQ(view_->GetDlgItemText(19065), "5");
  for (const auto& box : answers.boxes)
    ADD_FAILURE() << box.text;

  // With two rows free a set of three is refused and nothing moves.
  Line(197, sample::kProductPen, "P005", 1, 100);
  ASSERT_TRUE(grid_->SetCurCell(0, "SCODE", 7));
  EXPECT_EQ(view_->setProducts().FreeRows(7), 2);
  OnNextModal(opened, [](QWidget* modal) {
    TypeSet(modal, "7", "1");
    PressButton(modal, "キャンセル");
  });
  Command(j6360::kCmdSetProduct);
  ASSERT_EQ(answers.boxes.size(), 1u);
  EXPECT_EQ(answers.boxes[0].text, nuvclient::CUtility::LoadMessageText(1812));
  EXPECT_EQ(Code(7), "");
  EXPECT_EQ(Code(197), "P005");

  // What the screen registers is what the front expanded.
  doc_->DeleteRow(197);
  std::string refusal;
  ASSERT_EQ(doc_->PrepareRegist(false, &refusal), 1) << refusal;
  ASSERT_EQ(doc_->RegisterSlip(true), 1);
  // 60000 is the 6 pieces of tea in ten-thousandths, and exactly one stored line may carry them.
  EXPECT_EQ(Count("NDf", "NDfNSmsmOldID = " + std::to_string(sample::kProductTea) +
                             " AND NDfSuryo = 60000"),
            1);
}

}  // namespace row_tools_test

namespace row_tools_test {

// The stock row of a product (the notebook unless named) in the main warehouse.
void StoreStock(int64_t zai, int64_t jzan, int64_t hzan, int64_t zai2, int64_t hzan2,
                int32_t product = sample::kProductNotebook) {
  // All stock rows of the product go first, whatever their warehouse, so the one inserted is the
  // only one. Mind the order of the arguments: `jzan` comes before `hzan`, while the columns are
  // listed the other way round.
  auto& session = nuvo_test::SiteFixture::session();
  session.Execute("DELETE FROM NZms WHERE NZmsNSmsmOldID = " + std::to_string(product));
  session.Execute(
      "INSERT INTO NZms (NZmsNSmsmOldID, NZmsNEmsSoOldID, NZmsZai, NZmsHzan, NZmsKzan, NZmsJzan, "
      "NZmsShip, NZmsZai2, NZmsHzan2) VALUES (" +
      std::to_string(product) + ", " + std::to_string(sample::kWarehouseMain) + ", " +
      std::to_string(zai * 10000) + ", " + std::to_string(hzan * 10000) + ", 0, " +
      std::to_string(jzan * 10000) + ", 0, " + std::to_string(zai2 * 10000) + ", " +
      std::to_string(hzan2 * 10000) + ")");
}

TEST_F(SlipRowToolsTest, TheStockInquiryStoresTheReservedStockAndKeepsTheServersLimits) {
  StoreStock(100, 30, 40, 10, 5);
  // The dialog is driven without the form, so the test fills in the fields that the command would
  // otherwise set; they have to stand before DoModal.
  nuvclient::CZaikoDlg dialog(&j6360::Resources());
  dialog.m_lNSmsmOldID = sample::kProductNotebook;
  dialog.m_lNEmsOldID = sample::kWarehouseMain;
  dialog.m_lDate = 20240515;
  dialog.m_nIri = 1000;
  dialog.m_nSketa = 2;
  dialog.m_nStartItem = 40;
  std::vector<std::string> boxes;
  bool opened = false;
  OnNextModal(opened, [&](QWidget* modal) {
    EXPECT_EQ(dialog.Shown("SNUM").raw(), Currency::Int(60).raw());  // 100 - 10 - 30
    EXPECT_EQ(dialog.Shown("YZAI").raw(), Currency::Int(95).raw());  // 60 + 40 - 5
    std::filesystem::create_directories(NUVO_TEST_OUTPUT_DIR);
    EXPECT_TRUE(modal->grab().save(QString(NUVO_TEST_OUTPUT_DIR) + "/stock-inquiry-dialog.png"));
    // The reserved stock changed from 10 to 25 and stored.
    PressButton(modal, "修正");
    ASSERT_TRUE(dialog.inEntry());
    // The focus is looked up for each digit, because the editor opened by the first one takes the
    // second.
    for (const char* digit : {"2", "5"})  // the first key opens the cell's editor
      nuvo_test::TypeText(QApplication::focusWidget(), digit);
    KeyOnFocus(Qt::Key_Return);
    // With 25 reserved, 100 - 25 - 30 gives 45, and 45 + 40 - 5 gives 80: both figures follow the
    // entry before it is stored.
    EXPECT_EQ(dialog.Shown("SNUM").raw(), Currency::Int(45).raw());
    EXPECT_EQ(dialog.Shown("YZAI").raw(), Currency::Int(80).raw());
    PressButton(modal, "登録(&S)");
    EXPECT_FALSE(dialog.inEntry());
    // 100 cases of 1,000 at two decimals pass what a line holds; 99 cases do not.
    auto* cases = modal->findChildren<QLineEdit*>().value(1);
    for (const char* typed : {"100", "99"}) {
      QTest::mouseClick(cases, Qt::LeftButton);
      ProcessEvents();
      cases->selectAll();
      KeyOnFocus(Qt::Key_Delete);
      nuvo_test::TypeText(cases, typed);
      KeyOnFocus(Qt::Key_Tab);
      // Each try notes its own message and clears the list, so the 99 cases are not blamed for the
      // refusal of the 100.
      boxes.push_back(answers.boxes.empty() ? "" : answers.boxes.back().text);
      answers.boxes.clear();
    }
    PressButton(modal, "OK");
  });
  EXPECT_EQ(dialog.DoModal(), ui::IDOK);
  ASSERT_TRUE(opened);
  EXPECT_EQ(Value("SELECT NZmsZai2 FROM NZms WHERE NZmsNSmsmOldID = " +
                  std::to_string(sample::kProductNotebook))
                .ToCy()
                .raw(),
            Currency::Int(25).raw());
  // Storing the reserved stock must leave the neighbouring figure at the 5 it was set up with.
  EXPECT_EQ(Value("SELECT NZmsHzan2 FROM NZms WHERE NZmsNSmsmOldID = " +
                  std::to_string(sample::kProductNotebook))
                .ToCy()
                .raw(),
            Currency::Int(5).raw());
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0], nuvclient::CUtility::LoadMessageText(1801));
  EXPECT_EQ(boxes[1], "");
  EXPECT_EQ(dialog.m_nHako, 99);
  // 99 cases of 1,000 pieces each give the quantity.
  EXPECT_EQ(dialog.m_cySuryo.raw(), Currency::Int(99000).raw());

  // A warehouse without a stock row shows zeros.
  const auto none = nuvclient::CZaikoDlg::ReadFigures(sample::kProductNotebook,
                                                      sample::kWarehouseOsaka, 20240515);
  EXPECT_EQ(none.zai.raw(), 0);
  EXPECT_EQ(none.zai2.raw(), 0);
}

TEST_F(SlipRowToolsTest, TheStockInquiryFromTheQuantityCellTakesItsQuantityIntoTheLine) {
  // The board's stock is kept (the notebook's is not: the master refuses its inquiry).
  StoreStock(100, 0, 0, 0, 0, sample::kProductBoard);
  doc_->ClearSlip();
  Header();
  Line(0, sample::kProductBoard, "P008", 1, 150);
  doc_->GetRowPtr(0)->NDfNEmsCode.AssignUtf8("0000");
  view_->ShowRows(-1);
  // Item 41 is the quantity; it has to agree with the cell the cursor is put on next.
  view_->inputOrder().curItem = 41;
  ASSERT_TRUE(grid_->SetCurCell(0, "SURYO", 0));
  bool opened = false;
  OnNextModal(opened, [](QWidget* modal) {
    auto* quantity = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(quantity, nullptr);
    quantity->selectAll();
    KeyOnFocus(Qt::Key_Delete);
    nuvo_test::TypeText(quantity, "12");
    PressButton(modal, "OK");
  });
  Command(j6360::kCmdStock);
  ASSERT_TRUE(opened);
  EXPECT_EQ(doc_->GetRowPtr(0)->NDfSuryo.raw(), Currency::Int(12).raw());
  // 12 pieces at 150: the amount is worked out again when the quantity is taken over.
  EXPECT_EQ(doc_->GetRowPtr(0)->NDfKingaku.raw(), Currency::Int(1800).raw());
  // The input goes on to the item after the quantity, as if it had been typed in the cell.
  EXPECT_EQ(view_->inputOrder().curItem, 42);
  for (const auto& box : answers.boxes)
    ADD_FAILURE() << box.text;
}

TEST_F(SlipRowToolsTest, TheStockInquiryWorksAFormulaLineOutAgainFromTheCellItWasOpenedFrom) {
  // The board, 500 a piece and 10 to a case, sold by an expression of its cases.
  StoreStock(100, 0, 0, 0, 0, sample::kProductBoard);
  session().Execute("DELETE FROM HanExph");
  // In the first case 3 cases of 10 plus 5 give 35. In the second the quantity is typed, so the
  // expression is not applied and the cases stay at 0. In the third 3 times 100,000,000 is more
  // than a line holds: message 1801 comes, cases and quantity return to 0, and the cursor stays on
  // the cases.
  const struct {
    const char* what;
    const char* expression;
    int32_t item;         // the cell the inquiry is opened from: 40 cases, 41 quantity
    const char* typed;    // into the dialog's cases or quantity
    int64_t quantity;     // the line's quantity afterwards
    int16_t cases;        // and its cases
    const char* current;  // the cell the input goes on in
    std::vector<int32_t> messages;
  } cases[] = {
      {"cases worked out", "HAKOSU * IRISU + 5", 40, "3", 35, 3, "SURYO@0", {}},
      {"a typed quantity stands", "HAKOSU * IRISU + 5", 41, "12", 12, 0, "TANI@0", {}},
      {"beyond the line's limit: the old cases back",
       "HAKOSU * 100000000",
       40,
       "3",
       0,
       0,
       "HAKOSU@0",
       {1801}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    session().Execute("DELETE FROM HanExph");
    auto insert = session().Prepare(
        "INSERT INTO HanExph (HanExphID, HanExphName, HanExphSuryo) VALUES (5, '枚数', ?)");
    insert.Bind(1, com::Variant(std::string(c.expression)));
    insert.Step();
    answers.boxes.clear();
    doc_->ClearSlip();
    Header();
    Line(0, sample::kProductBoard, "P008", 0, 500);  // a new line: no cases, no quantity
    // Taken after ClearSlip and Line in every round; the checks after the command read the same
    // row through it.
    j6360::SalesSlipLine& line = *doc_->GetRowPtr(0);
    // The id of the expression inserted above; it ties the line to that formula.
    line.NDfHanExphID = 5;
    line.NDfIri = 10;
    line.NDfNEmsSoOldID = sample::kWarehouseMain;
    line.NDfNEmsCode.AssignUtf8("0000");
    view_->ShowRows(-1);
    view_->inputOrder().curItem = c.item;
    ASSERT_TRUE(grid_->SetCurCell(0, c.item == 40 ? "HAKOSU" : "SURYO", 0));
    bool opened = false;
    OnNextModal(opened, [&c](QWidget* modal) {
      auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
      ASSERT_NE(edit, nullptr);
      edit->selectAll();
      KeyOnFocus(Qt::Key_Delete);
      nuvo_test::TypeText(edit, c.typed);
      KeyOnFocus(Qt::Key_Tab);
      PressButton(modal, "OK");
    });
    Command(j6360::kCmdStock);
    ASSERT_TRUE(opened);
    EXPECT_EQ(line.NDfSuryo.raw(), Currency::Int(c.quantity).raw());
    EXPECT_EQ(line.NDfHako, c.cases);
    // At 500 a piece the three cases end at 17,500, 6,000 and 0.
    EXPECT_EQ(line.NDfKingaku.raw(), Currency::Int(c.quantity * 500).raw());
    // The cell on the screen has to agree with the document's line.
    EXPECT_EQ(sales_test::CellNumber(*grid_, "SURYO", 0).raw(), Currency::Int(c.quantity).raw());
    EXPECT_EQ(sales_test::CurrentCell(*grid_), c.current);
    // Only messages 1800 and 1801 are picked out, so the empty lists mean that neither came.
    EXPECT_EQ(sales_test::MessageNumbers(answers.boxes, {1800, 1801}), c.messages);
  }
}

TEST_F(SlipRowToolsTest, TheStockInquiryOpensOnlyForAProductWhoseStockTheMasterKeeps) {
  // The second code holds an apostrophe, which would end a quoted SQL text early if it were put
  // into a query as it stands.
  const struct {
    int32_t product;
    const char* code;
    std::vector<std::string> boxes;
  } cases[] = {
      {sample::kProductNotebook, "P006", {"この商品は在庫を管理していません。"}},
      {0, "P'99", {}},  // no such product: refused without a message
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    answers.boxes.clear();
    doc_->ClearSlip();
    Header();
    Line(0, c.product, c.code, 1, 150);
    view_->ShowRows(-1);
    view_->inputOrder().curItem = 41;
    ASSERT_TRUE(grid_->SetCurCell(0, "SURYO", 0));
    bool opened = false;
    OnNextModal(opened, [](QWidget*) { KeyOnFocus(Qt::Key_Escape); });
    Command(j6360::kCmdStock);
    ProcessEvents();
    EXPECT_FALSE(opened);
    std::vector<std::string> boxes;
    for (const auto& box : answers.boxes)
      boxes.push_back(box.text);
    // The whole list is compared, so a message too many fails just as a missing one does.
    EXPECT_EQ(boxes, c.boxes);
    EXPECT_EQ(view_->inputOrder().prevItem, 41);
    // A refused inquiry leaves the line's quantity as it was.
    EXPECT_EQ(doc_->GetRowPtr(0)->NDfSuryo.raw(), Currency::Int(1).raw());
  }
}

}  // namespace row_tools_test
