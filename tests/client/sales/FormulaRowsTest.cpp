// Detail lines whose product has a sales expression, typed as a clerk types them on a real site:
// the line calculator works the quantity out from the cases, pieces per case and items, the line
// is priced by it, and what the expression cannot take is put back with the cursor on its cell.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPixmap>
#include <QTest>
#include <QWidget>

#include <filesystem>
#include <string>
#include <vector>

#include "client/common/NuvTbl2.h"
#include "client/common/Utility.h"
#include "client/host/HostMainFrame.h"
#include "client/host/LoginUser.h"
#include "client/sales/CellMoves.h"
#include "client/sales/J6360Doc.h"
#include "client/sales/J6360View.h"
#include "host/ScreenSetup.h"
#include "platform/sample/SampleCompany.h"
#include "platform/ui/MdiFrame.h"
#include "tests/support/SiteFixture.h"
#include "tests/support/UiTestSupport.h"

namespace {

using com::Currency;
using nuvo_test::ProcessEvents;
namespace sample = components::sample;

constexpr int32_t kDate = 20240515;

// The notebook P006 (150 a piece, 10 to a case, item 1 of 2.5) sold by the expression
// "HAKOSU * IRISU + UITEM1 * SITEM1", in the wide layout that shows the items.
class FormulaRowsTest : public nuvo_test::SiteFixture {
 protected:
  FormulaRowsTest()
      : SiteFixture(
            nuvo_test::Site{.sampleCompany = true,
                            .modules = {NUVO_COMPONENTS_MODULE_PATH, NUVO_NDFREGIST_MODULE_PATH,
                                        NUVO_SCREENCOMPONENTS_MODULE_PATH, NUVO_NMON_MODULE_PATH},
                            .caller = "yamada",
                            .callerIsSiteUser = false}) {}

  // The order matters: the product and its expression are stored before the screen opens, and the
  // recorder for message boxes is in place before the session starts, so anything raised while
  // opening goes to answers and not to a real dialog.
  void SetUp() override {
    SiteFixture::SetUp();
    // NSmsmHExp = 5 is the link to the row that SetExpression stores under HanExphID 5. The two
    // numbers must stay equal, or P006 has no expression to work from.
    auto product = session().Prepare(
        "UPDATE NSmsm SET NSmsmHExp = 5, NSmsmIri = 10, NSmsmSItem1 = ? WHERE NSmsmScd = 'P006'");
    product.Bind(1, com::Variant(Currency::Text("2.5")));
    product.Step();
    SetExpression("HAKOSU * IRISU + UITEM1 * SITEM1");
    scope_ = std::make_unique<ui::ScopedInteraction>(answers);
    host::RegisterScreenLibrary("J6360", NUVO_J6360_PATH);
    host::StartSession("yamada");
    mainFrame_ = std::make_unique<host::HostMainFrame>();
    ASSERT_TRUE(mainFrame_->Start());
    frame_ = mainFrame_->OpenScreen("J6360");
    ASSERT_NE(frame_, nullptr) << mainFrame_->lastError();
    mainFrame_->widget()->resize(1400, 1000);
    frame_->widget()->parentWidget()->resize(1380, 900);
    ProcessEvents();
    view_ = dynamic_cast<j6360::CJ6360View*>(frame_->GetActiveView());
    ASSERT_NE(view_, nullptr);
    doc_ = view_->GetDocument();
    grid_ = view_->detailGrid();
    view_->SelectGridLayout(2, true);
    view_->ShowDefaultDates(kDate);
    // The header is filled in straight on the working document, not typed, so a test can begin at
    // the detail lines. ShowRows then brings the screen in step with it.
    auto& header = doc_->working().header;
    header.NDfhInputDate = kDate;
    header.NDfhLink1OldID = sample::kCustomerTokyo;
    header.NDfhNTmsmTcd.AssignUtf8("C001");
    header.NDfhTanOldID = sample::kEmployeeYamada;
    header.NDfhBmnOldID = sample::kDepartmentSales;
    header.NDfhTax = 1;
    view_->ShowRows(-1);
    // Drops whatever was raised while opening, since the tests take an empty list to mean that the
    // typing raised nothing.
    answers.boxes.clear();
  }
  // The frame goes first, while answers can still take a box raised on closing, and pending events
  // run before the recorder is removed. The base class comes last because the screen was built on
  // its site.
  void TearDown() override {
    mainFrame_.reset();
    ProcessEvents();
    scope_.reset();
    SiteFixture::TearDown();
  }

  // Leaves exactly one expression, always with ID 5, so the product's link still holds when a test
  // swaps the text while the screen is open.
  static void SetExpression(const std::string& text) {
    session().Execute("DELETE FROM HanExph");
    auto insert = session().Prepare(
        "INSERT INTO HanExph (HanExphID, HanExphName, HanExphSuryo) VALUES (5, '冊数', ?)");
    insert.Bind(1, com::Variant(text));
    insert.Step();
  }

  // Keys go to whichever widget has the focus, so the caller must have put the focus on the wanted
  // cell first.
  void Type(const std::string& text) {
    nuvo_test::TypeText(QApplication::focusWidget(), text);
    ProcessEvents();
  }
  void Key(Qt::Key key) {
    QTest::keyClick(QApplication::focusWidget(), key);
    ProcessEvents();
  }
  // Types `text` into cell `key` of `row` and commits it with Enter.
  void Enter(const char* key, int32_t row, const std::string& text) {
    grid_->SetFocus();
    ProcessEvents();
    // A failed assertion here leaves only this helper. The test itself runs on, so its own checks
    // must still catch a value that was never typed.
    ASSERT_TRUE(grid_->SetCurCell(0, key, row));
    // SetCurCell moves the grid's cursor; the view's own record of the current cell is set to
    // match, so both name the same cell when Enter commits the text.
    view_->cellMoves().curColumn = key;
    view_->cellMoves().curRow = row;
    ProcessEvents();
    Type(text);
    Key(Qt::Key_Return);
  }
  std::string Current() const {
    int32_t row = -1;
    const std::string key = grid_->GetCurCell(&row, nullptr);
    return key + "@" + std::to_string(row);
  }
  // A blank cell, or one that does not convert, gives a zero Currency. Comparing with Currency()
  // therefore accepts a blank as well as a 0.
  Currency Number(const char* key, int32_t row) const {
    com::Variant number;
    const com::Variant value = grid_->GetCellValue(0, key, row);
    if (value.IsEmpty() || com::FAILED(value.ChangeType(com::VT_CY, number)))
      return {};
    return number.cy();
  }
  // The row must already exist, as the pointer is dereferenced directly. This reads the document,
  // while Number reads the grid, and the tests check the two against each other.
  const j6360::SalesSlipLine& Line(int row) { return *doc_->GetRowPtr(row); }
  std::string Picture(const std::string& name) {
    std::filesystem::create_directories(NUVO_TEST_OUTPUT_DIR);
    return std::string(NUVO_TEST_OUTPUT_DIR) + "/" + name;
  }

  // Declared before scope_, which refers to it, so that it is destroyed after it.
  nuvo_test::RecordingInteraction answers;
  std::unique_ptr<ui::ScopedInteraction> scope_;
  std::unique_ptr<host::HostMainFrame> mainFrame_;
  // This and the three pointers below are borrowed from the open screen and are valid only until
  // mainFrame_ is reset.
  ui::CMDIChildWnd* frame_ = nullptr;
  j6360::CJ6360View* view_ = nullptr;
  j6360::CJ6360Doc* doc_ = nullptr;
  nuvclient::CNuvTbl2* grid_ = nullptr;
};

TEST_F(FormulaRowsTest, TheQuantityFollowsTheItemsTheClerkTypes) {
  Enter("SCODE", 0, "P006");
  ASSERT_TRUE(answers.boxes.empty()) << answers.boxes.front().text;
  EXPECT_EQ(Line(0).NDfHanExphID, 5);
  EXPECT_EQ(Line(0).NDfSuryo, Currency());  // no cases, no items yet
  // The steps build on one another: SITEM1 gives 3 * 20 + 4 * 1 = 64 from the three entries before
  // it. The last step changes only the price, and the quantity must stay at the typed 50, not
  // return to 64.
  const struct {
    const char* key;
    const char* typed;
    int64_t quantity;
  } steps[] = {
      {"HAKOSU", "3", 30},                        // 3 cases of 10
      {"UITEM1", "4", 40},                        // and 4 × 2.5
      {"IRISU", "20", 70},                        // 3 cases of 20
      {"SITEM1", "1", 64},  {"SURYO", "50", 50},  // a quantity typed stands
      {"TANKA", "200", 50},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.key);
    Enter(s.key, 0, s.typed);
    ASSERT_TRUE(answers.boxes.empty()) << answers.boxes.front().text;
    EXPECT_EQ(Line(0).NDfSuryo, Currency::Int(s.quantity));
    EXPECT_EQ(Number("SURYO", 0), Currency::Int(s.quantity));
    // The price is read from the line, so the check holds on both sides of the price change: 30 *
    // 150 = 4500 at first, 50 * 200 = 10000 at the end.
    EXPECT_EQ(Line(0).NDfKingaku, Currency::Int(s.quantity) * Line(0).NDfTanka);
    EXPECT_EQ(Number("URIAGE", 0), Line(0).NDfKingaku);
  }
  EXPECT_EQ(Line(0).NDfHako, 3);
  EXPECT_EQ(Line(0).NDfIri, 20);
  EXPECT_EQ(Line(0).NDfUItem1, Currency::Int(4));
  EXPECT_EQ(Line(0).NDfKingaku, Currency::Int(10000));
  EXPECT_EQ(view_->GetDlgItemText(19059), "10,000");
  ProcessEvents();
  mainFrame_->widget()->grab().save(QString::fromStdString(Picture("j6360-formula-line.png")));
}

TEST_F(FormulaRowsTest, WhatTheExpressionCannotTakeIsPutBackAndTheCursorReturns) {
  Enter("SCODE", 0, "P006");
  // 3 * 10 with no items gives 30, priced at 150 to 4500. Every case below must come back to this
  // state, which is also where the next one starts.
  Enter("HAKOSU", 0, "3");
  ASSERT_EQ(Line(0).NDfSuryo, Currency::Int(30));
  const std::string limit = nuvclient::CUtility::LoadMessageText(1801);
  // The first entry works out to 30 + 99999999999 * 2.5, about 250 thousand million; the second to
  // 50 + 2 * 10000000000. In the third the divisor HAKOSU - 4 is -1 for the old value 3 and 0 for
  // the typed 4.
  const struct {
    const char* expression;
    const char* key;
    const char* typed;
    std::string says;
  } cases[] = {
      {"HAKOSU * IRISU + UITEM1 * SITEM1", "UITEM1", "99999999999", limit},
      // Each expression gives the line's 30 again from the values put back.
      {"HAKOSU * IRISU + (HAKOSU - 3) * 10000000000", "HAKOSU", "5", limit},
      {"HAKOSU * IRISU + IRISU / (HAKOSU - 4) * 0", "HAKOSU", "4", "divides by 0"},
      {"HAKOSU * PRICE", "HAKOSU", "6", "PRICE"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expression);
    SetExpression(c.expression);
    answers.boxes.clear();
    Enter(c.key, 0, c.typed);
    ProcessEvents();
    // Stops the test unless there is exactly one box, as front() below needs an entry.
    ASSERT_EQ(answers.boxes.size(), 1u);
    EXPECT_NE(answers.boxes.front().text.find(c.says), std::string::npos)
        << answers.boxes.front().text;
    // The line is as before the value was typed, the cell too, and the cursor is back on it.
    EXPECT_EQ(Line(0).NDfHako, 3);
    EXPECT_EQ(Line(0).NDfIri, 10);
    EXPECT_EQ(Line(0).NDfUItem1, Currency());
    EXPECT_EQ(Line(0).NDfSuryo, Currency::Int(30));
    EXPECT_EQ(Line(0).NDfKingaku, Currency::Int(4500));
    EXPECT_EQ(Number(c.key, 0), std::string(c.key) == "IRISU"    ? Currency::Int(10)
                                : std::string(c.key) == "HAKOSU" ? Currency::Int(3)
                                                                 : Currency());
    EXPECT_EQ(Number("SURYO", 0), Currency::Int(30));
    EXPECT_EQ(Current(), std::string(c.key) + "@0");
  }
}

}  // namespace
