// Units (the header set and the cursor put on a row's first cell by code, the keys then sent to the
// focused widget; the clerk's own road by keys on X is the clerk suite's, tests/clerk):
// Detail lines of the sales slip typed on a real site with the sales slip
// server: product codes checked against the master and the server, quantities, cases, prices and
// profits with their refusals, the cursor moving with Enter, Tab and the arrows over the columns
// a line takes, the slip handed to registration and stored as the form showed it, and the grid's
// layouts with a picture of each.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPixmap>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "client/common/NuvTbl2.h"
#include "client/common/Utility.h"
#include "client/host/HostMainFrame.h"
#include "client/host/LoginUser.h"
#include "client/sales/CellMoves.h"
#include "client/sales/FormFlags.h"
#include "client/sales/InputOrder.h"
#include "client/sales/J6360Doc.h"
#include "client/sales/J6360Form.h"
#include "client/sales/LineArithmetic.h"
#include "client/sales/LineEntry.h"
#include "client/sales/SlipCommands.h"
#include "client/sales/SlipTotals.h"
#include "client/slipkit/GridLayouts.h"
#include "host/ScreenSetup.h"
#include "platform/sample/SampleCompany.h"
#include "platform/ui/Button.h"
#include "platform/ui/MdiFrame.h"
#include "platform/ui/controls/GridLayout.h"
#include "tests/client/sales/FormKeys.h"
#include "tests/client/sales/GoodsLines.h"
#include "tests/client/sales/SalesFormFixture.h"
#include "tests/support/GridCellText.h"
#include "tests/support/SiteFixture.h"
#include "tests/support/UiTestSupport.h"

namespace {

using com::Currency;
using nuvo_test::ProcessEvents;
namespace sample = components::sample;

constexpr int32_t kDate = 20240515;

class LineEntryTest : public sales_test::SalesFormFixture<> {
 protected:
  void PrepareForm() override {
    // A clerk who sees costs: the layout loaded again shows the cost columns.
    doc_->SetUserAuthorityArari(1);
    view_->SelectGridLayout(2, false);
    SetHeader();
    answers.boxes.clear();
  }

  // The header as the header entry leaves it: customer C001 at the sales date, tax per line.
  void SetHeader() {
    view_->ShowDefaultDates(kDate);
    auto& header = doc_->working().header;
    header.NDfhInputDate = kDate;
    sales_test::PutCustomerC001(header);
    view_->ShowRows(-1);
    // The input has left the header for the grid.
    view_->inputOrder().curItem = j6360::kItemFirstGrid;
  }

  // Keys as a keyboard sends them: each goes to the widget that has the focus by then.
  void Type(const std::string& text) { sales_test::TypeEachKey(text); }
  void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    sales_test::PressKey(key, mods);
  }
  void EnterCell(const char* key, int32_t row) { sales_test::EnterGridCell(*view_, key, row); }
  // Types `text` into cell `key` of `row` and commits it with Enter.
  void TypeCell(const char* key, int32_t row, const std::string& text) {
    EnterCell(key, row);
    Type(text);
    Key(Qt::Key_Return);
  }
  // The same over what the cell holds.
  void RetypeCell(const char* key, int32_t row, const std::string& text) {
    EnterCell(key, row);
    Key(Qt::Key_Backspace);
    Type(text);
    Key(Qt::Key_Return);
  }
  std::string Current() const { return sales_test::CurrentCell(*grid_); }
  std::string Cell(const char* key, int32_t row) const {
    return sales_test::CellText(*grid_, key, row);
  }
  Currency Number(const char* key, int32_t row) const {
    return sales_test::CellNumber(*grid_, key, row);
  }
  // The message numbers of the boxes shown, in order (0 for a text of no known number).
  std::vector<int32_t> Messages() const {
    return sales_test::MessageNumbers(
        answers.boxes,
        {1755, 1775, 1800, 1801, 1802, 1803, 1804, 1806, 1807, 1809, 1882, 2183, 3024, 6531, 6532});
  }
  const j6360::SalesSlipLine& Line(int row) { return *doc_->GetRowPtr(row); }
  std::string Picture(const std::string& name) {
    std::filesystem::create_directories(NUVO_TEST_OUTPUT_DIR);
    return std::string(NUVO_TEST_OUTPUT_DIR) + "/" + name;
  }

  // Types two lines: notebooks P006 priced 160 with a gross profit typed, and juice P001.
  void TypeTwoLines() {
    TypeCell("SCODE", 0, "P006");
    for (int i = 0; i < 4; ++i)  // warehouse, class, pieces, cases: kept
      Key(Qt::Key_Tab);
    Key(Qt::Key_Return);  // name kept
    Type("12");
    Key(Qt::Key_Return);
    Key(Qt::Key_Return);  // unit kept
    Type("160");
    Key(Qt::Key_Return);
    Key(Qt::Key_Return);  // cost unit price kept; the amount and cost follow the prices
    Type("1200");
    Key(Qt::Key_Return);
    for (int i = 0; i < 5; ++i)  // rate, remarks, list price, arrival mark, tax code
      Key(Qt::Key_Tab);
    Type("P001");
    Key(Qt::Key_Tab);
    for (int i = 0; i < 5; ++i)
      Key(Qt::Key_Tab);
    Type("5");
    Key(Qt::Key_Return);
  }
};

TEST_F(LineEntryTest, AClerkTypesLinesWithEnterTabAndTheArrows) {
  TypeCell("SCODE", 0, "P006");
  // The product brings its name, unit, warehouse, prices and tax code.
  EXPECT_EQ(Line(0).NDfNSmsmOldID, sample::kProductNotebook);
  EXPECT_EQ(Cell("HINMEI", 0), "ノート A4");
  EXPECT_EQ(Number("TANKA", 0), Currency::Int(150));
  EXPECT_EQ(Number("GENTANKA", 0), Currency::Int(80));
  EXPECT_EQ(Cell("ZEIKUBUN", 0), Line(0).NDfTaxCode.Utf8());
  EXPECT_EQ(Cell("ZEI", 0), "税抜き");
  EXPECT_EQ(Line(0).NDfTaxRate, Currency::Text("0.1"));
  EXPECT_EQ(Cell("MASTER", 0), "0");
  EXPECT_EQ(Current(), "SOUKO@0");
  for (int i = 0; i < 4; ++i)
    Key(Qt::Key_Tab);
  EXPECT_EQ(Current(), "HINMEI@0");
  Key(Qt::Key_Return);
  EXPECT_EQ(Current(), "SURYO@0");
  // Going on from a quantity of 0 is refused: the cursor stays.
  Key(Qt::Key_Tab);
  EXPECT_EQ(Messages(), std::vector<int32_t>{1800});
  EXPECT_EQ(Current(), "SURYO@0");
  answers.boxes.clear();
  Type("12");
  Key(Qt::Key_Return);
  EXPECT_EQ(Line(0).NDfSuryo, Currency::Int(12));
  EXPECT_EQ(Number("URIAGE", 0), Currency::Int(1800));
  EXPECT_EQ(Current(), "TANI@0");
  Key(Qt::Key_Return);
  Type("160");
  Key(Qt::Key_Return);
  EXPECT_EQ(Line(0).NDfKingaku, Currency::Int(1920));
  EXPECT_EQ(Current(), "GENTANKA@0");
  // The amount and the cost follow the prices: the cursor passes over them to the profit.
  Key(Qt::Key_Return);
  EXPECT_EQ(Current(), "ARARI@0");
  // A gross profit of 1,200 over the cost 960 of 12 gives the unit price 180.
  Type("1200");
  Key(Qt::Key_Return);
  EXPECT_EQ(Line(0).NDfTanka, Currency::Int(180));
  EXPECT_EQ(Line(0).NDfKingaku, Currency::Int(2160));
  EXPECT_EQ(Line(0).NDfArari, Currency::Int(1200));
  EXPECT_EQ(Current(), "RIEKIRITSU@0");
  // A profit rate of 50 % gives the amount twice the cost.
  Type("50");
  Key(Qt::Key_Return);
  EXPECT_EQ(Line(0).NDfTanka, Currency::Int(160));
  EXPECT_EQ(Line(0).NDfKingaku, Currency::Int(1920));
  EXPECT_EQ(Current(), "BIKOU@0");
  for (int i = 0; i < 3; ++i)  // list price, arrival mark
    Key(Qt::Key_Tab);
  EXPECT_EQ(Current(), "ZEIKUBUN@0");
  // Past the last column the next line starts at its product code.
  Key(Qt::Key_Tab);
  EXPECT_EQ(Current(), "SCODE@1");
  // Down from a line without a product stays at the product code of the line below; up returns.
  Key(Qt::Key_Down);
  EXPECT_EQ(Current(), "SCODE@2");
  Key(Qt::Key_Up);
  EXPECT_EQ(Current(), "SCODE@1");
  // Back from the product code goes to the previous line's tax code.
  Key(Qt::Key_Tab, Qt::ShiftModifier);
  EXPECT_EQ(Current(), "ZEIKUBUN@0");
  Key(Qt::Key_Tab);
  // Cases times pieces per case give the quantity (juice: one a case).
  Type("P001");
  Key(Qt::Key_Tab);
  Key(Qt::Key_Tab);
  Key(Qt::Key_Tab);
  Key(Qt::Key_Tab);
  EXPECT_EQ(Current(), "HAKOSU@1");
  Type("5");
  Key(Qt::Key_Return);
  EXPECT_EQ(Line(1).NDfHako, 5);
  EXPECT_EQ(Line(1).NDfSuryo, Currency::Int(5));
  EXPECT_EQ(Line(1).NDfKingaku, Currency::Int(5 * 240));
  EXPECT_EQ(Line(1).NDfTaxRate, Currency::Text("0.08"));
  // With cases given the quantity is passed over.
  EXPECT_EQ(Current(), "HINMEI@1");
  Key(Qt::Key_Return);
  EXPECT_EQ(Current(), "TANI@1");
  EXPECT_TRUE(answers.boxes.empty()) << answers.boxes.front().text;
  EXPECT_EQ(view_->GetDlgItemText(19065), "2");
  EXPECT_EQ(view_->GetDlgItemText(19059), "3,120");
}

TEST_F(LineEntryTest, TextsClassesInstructionsAndMarksTypedIntoALine) {
  TypeCell("SCODE", 0, "P006");
  TypeCell("SURYO", 0, "12");
  ASSERT_EQ(Line(0).NDfMark, 1);
  const struct {
    const char* what;
    const char* key;
    const char* typed;
    std::function<bool(const j6360::SalesSlipLine&)> holds;
    const char* shown;  // the cell afterwards
  } cases[] = {
      {"a name", "HINMEI", "ノート B5",
       [](const auto& l) { return l.NDfMei.Utf8() == "ノート B5"; }, "ノート B5"},
      {"the list price feeds the second standard price", "HKAKAKU", "200",
       [](const auto& l) { return l.NDfHyo2 == Currency::Int(200) && l.NDfHyo != l.NDfHyo2; },
       "200"},
      {"no instruction is stored as 9", "SHUKKA", "0", [](const auto& l) { return l.NDfSiji == 9; },
       "0"},
      {"an unknown instruction is refused", "SHUKKA", "7",
       [](const auto& l) { return l.NDfSiji == 9; }, "0"},
      {"an unknown line class is refused", "KU", "5", [](const auto& l) { return l.NDfKu == 0; },
       "0"},
      {"class 2 clears the prices and the arrival mark", "KU", "2",
       [](const auto& l) {
         return l.NDfKu == 2 && l.NDfTanka == Currency() && l.NDfKingaku == Currency() &&
                l.NDfMark == 0;
       },
       "2"},
      {"class 0 sets the arrival mark again", "KU", "0",
       [](const auto& l) { return l.NDfKu == 0 && l.NDfMark == 1; }, "0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RetypeCell(c.key, 0, c.typed);
    EXPECT_TRUE(c.holds(Line(0)));
    EXPECT_EQ(Cell(c.key, 0), c.shown);
  }
  EXPECT_EQ(Cell("SIJI", 0), " 未");
  EXPECT_EQ(Cell("NYUKA", 0), "*");
  EXPECT_TRUE(answers.boxes.empty());
}

// Once the document stopped its worker (the screen is closing), cells committed late change
// nothing in the slip and ask nothing.
TEST_F(LineEntryTest, ACellCommittedWhileTheScreenClosesChangesNothing) {
  TypeCell("SCODE", 0, "P006");
  TypeCell("SURYO", 0, "12");
  const j6360::SalesSlipLine before = Line(0);
  ASSERT_TRUE(doc_->running());
  doc_->WaitRegistThread();
  EXPECT_FALSE(doc_->running());
  RetypeCell("HINMEI", 0, "ノート B5");
  RetypeCell("SURYO", 0, "5");
  RetypeCell("SCODE", 1, "P001");
  EXPECT_TRUE(Line(0) == before);
  EXPECT_EQ(Line(1).NDfNSmsmOldID, 0);
  EXPECT_EQ(Messages(), std::vector<int32_t>{});
}

TEST_F(LineEntryTest, EachProductRefusalIsAMessageAndTheLineKeepsItsProduct) {
  // What the server's answers mean to the clerk; an answer not known refuses as well.
  const std::map<int32_t, int32_t> messages = {{0, 0},      {100, 1755}, {101, 1775}, {102, 1775},
                                               {103, 1775}, {104, 1775}, {105, 2183}, {106, 6531},
                                               {107, 2183}, {700, 6532}, {999, 1775}};
  for (const auto& [result, message] : messages)
    EXPECT_EQ(j6360::LineEntry::ProductRefusalMessage(result), message) << result;

  // Products the server refuses, each made so in the master, typed over notebooks P006.
  session().Execute("UPDATE NSmsm SET NSmsmSyskbn = 2 WHERE NSmsmOldID = " +
                    std::to_string(sample::kProductPen));
  session().Execute("UPDATE NSmsm SET NSmsmKbnRealEndDate1 = 20240101 WHERE NSmsmOldID = " +
                    std::to_string(sample::kProductTissue));
  session().Execute("UPDATE NSmsm SET NSmsmRealEndDate = 20240601 WHERE NSmsmOldID = " +
                    std::to_string(sample::kProductKit));
  session().Execute("UPDATE NSmsm SET NSmsmKbnRealEndDate2 = 20240601 WHERE NSmsmOldID = " +
                    std::to_string(sample::kProductBoard));
  const struct {
    const char* what;
    const char* typed;
    bool arrival;
    int32_t message;
  } cases[] = {
      {"no such product", "P999", false, 1755},
      {"the code erased", "", false, 1882},
      {"not sold (system class)", "P005", false, 1775},
      {"its class ended before the sales date", "P004", false, 2183},
      {"the product ends before the arrival date", "P007", true, 6531},
      {"its class ends before the arrival date", "P008", true, 2183},
  };
  TypeCell("SCODE", 0, "P006");
  ASSERT_EQ(Line(0).NDfNSmsmOldID, sample::kProductNotebook);
  const j6360::SalesSlipLine before = Line(0);
  auto* arrival = dynamic_cast<ui::CButton*>(view_->GetDlgItem(19105));
  ASSERT_NE(arrival, nullptr);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    answers.boxes.clear();
    arrival->SetCheck(c.arrival ? ui::BST_CHECKED : ui::BST_UNCHECKED);
    doc_->working().header.NDfhYmd3 = c.arrival ? 20240701 : 0;
    RetypeCell("SCODE", 0, c.typed);
    EXPECT_EQ(Messages(), std::vector<int32_t>{c.message});
    EXPECT_EQ(Cell("SCODE", 0), "P006");
    EXPECT_EQ(Current(), "SCODE@0");
    EXPECT_TRUE(Line(0) == before);
  }
  // Without the arrival date the product ending later is taken.
  answers.boxes.clear();
  arrival->SetCheck(ui::BST_UNCHECKED);
  Key(Qt::Key_Backspace);
  Type("P007");
  Key(Qt::Key_Return);
  EXPECT_TRUE(answers.boxes.empty());
  EXPECT_EQ(Line(0).NDfNSmsmOldID, sample::kProductKit);
}

TEST_F(LineEntryTest, FiguresBeyondTheServersLimitsAreRefusedAndTheCursorReturns) {
  TypeCell("SCODE", 0, "P006");
  TypeCell("SURYO", 0, "12");
  // A second line with a price but no quantity yet, and boards P008, a product whose amount
  // keeps the sign of its quantity.
  TypeCell("SCODE", 1, "P005");
  TypeCell("SCODE", 2, "P008");
  TypeCell("SURYO", 2, "2");
  ASSERT_EQ(Line(0).NDfKingaku, Currency::Int(1800));
  ASSERT_EQ(Line(2).NDfKingaku, Currency::Int(1000));
  const struct {
    const char* what;
    const char* key;
    int row;
    const char* typed;
    int32_t message;
  } cases[] = {
      {"a quantity beyond the line's digits", "SURYO", 0, "10000000", 1801},
      {"an amount of 10,000,000,000 or more", "TANKA", 0, "999999999", 1802},
      {"a negative unit price", "TANKA", 2, "-5", 1806},
      {"a profit rate of 100 %", "RIEKIRITSU", 0, "100", 1809},
      {"a gross profit that turns the amount's sign", "ARARI", 2, "-5000", 1807},
      {"a gross profit beyond the amounts' range", "ARARI", 0, "99999999999", 1802},
      {"a gross profit without a quantity", "ARARI", 1, "100", 1800},
      {"a profit rate without a quantity", "RIEKIRITSU", 1, "20", 1800},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    answers.boxes.clear();
    const j6360::SalesSlipLine before = Line(c.row);
    const std::string old = Cell(c.key, c.row);
    TypeCell(c.key, c.row, c.typed);
    EXPECT_EQ(Messages(), std::vector<int32_t>{c.message});
    EXPECT_EQ(Cell(c.key, c.row), old);
    EXPECT_EQ(Current(), std::string(c.key) + "@" + std::to_string(c.row));
    EXPECT_TRUE(Line(c.row) == before);
  }
  EXPECT_EQ(view_->GetDlgItemText(19059), "2,800");
}

TEST_F(LineEntryTest, CasesOfALineWithoutAmountsAndTheQuantityOfALinkedLine) {
  // Tissue as a line of kind 4 (no amounts, no tax), twelve to a case.
  session().Execute("UPDATE NSmsm SET NSmsmMkbn = 4, NSmsmIri = 12 WHERE NSmsmOldID = " +
                    std::to_string(sample::kProductTissue));
  TypeCell("SCODE", 0, "P004");
  ASSERT_EQ(Line(0).NDfMkbn, 4);
  EXPECT_EQ(Cell("MASTER", 0), "4");
  EXPECT_EQ(Cell("ZEI", 0), "");
  TypeCell("HAKOSU", 0, "3");
  EXPECT_EQ(Line(0).NDfHako, 3);
  EXPECT_EQ(Line(0).NDfSuryo, Currency::Int(36));
  EXPECT_EQ(Number("SURYO", 0), Currency::Int(36));
  EXPECT_EQ(Line(0).NDfKingaku, Currency());
  // Cases 0: only the cases change.
  RetypeCell("HAKOSU", 0, "0");
  EXPECT_EQ(Line(0).NDfHako, 0);
  EXPECT_EQ(Line(0).NDfSuryo, Currency::Int(36));

  // A line taken over from an order-received line keeps the sign of its quantity.
  TypeCell("SCODE", 1, "P006");
  TypeCell("SURYO", 1, "5");
  doc_->GetRowPtr(1)->NDfNJucdID = 77;
  answers.boxes.clear();
  RetypeCell("SURYO", 1, "-5");
  EXPECT_EQ(Messages(), std::vector<int32_t>{3024});
  EXPECT_EQ(Number("SURYO", 1), Currency::Int(5));
  EXPECT_EQ(Line(1).NDfSuryo, Currency::Int(5));
  EXPECT_EQ(Current(), "SURYO@1");
  answers.boxes.clear();
  Key(Qt::Key_Backspace);
  Type("3");
  Key(Qt::Key_Return);
  EXPECT_TRUE(answers.boxes.empty());
  EXPECT_EQ(Line(1).NDfKingaku, Currency::Int(450));
}

// The row-kind cell "MASTER", left of a row's first column, is never entered: the grid's move
// onto it is turned into a move to the row's product code, or back to the previous row's tax
// code when the clerk leaves the product code backwards.
TEST_F(LineEntryTest, AMoveOntoTheRowKindCellGoesToTheProductCodeOrBackToTheRowBefore) {
  TypeTwoLines();
  const struct {
    const char* from;  // the column the key handler last read ("" from the header)
    int32_t row;
    const char* lands;
    int32_t prevItem;  // 0: unchanged
  } cases[] = {{"", 1, "SCODE@1", 0},
               {"ZEIKUBUN", 1, "SCODE@1", 0},
               {"HINMEI", 1, "SCODE@1", 0},
               {"SCODE", 1, "ZEIKUBUN@0", 61},
               {"SCODE", 0, "SCODE@0", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " " + std::to_string(c.row));
    EnterCell("HINMEI", 0);
    view_->inputOrder().prevItem = 0;
    view_->cellMoves().curColumn = c.from;
    EXPECT_FALSE(view_->cellMoves().BeforeMove("MASTER", c.row)) << "never entered";
    EXPECT_EQ(view_->cellMoves().curColumn, "MASTER");
    ProcessEvents();
    EXPECT_EQ(Current(), c.lands);
    if (c.prevItem != 0) {
      EXPECT_EQ(view_->inputOrder().prevItem, c.prevItem);
    }
  }
  // Backwards out of the product code of the top visible row the grid scrolls up by one.
  grid_->put_TopRow(1);
  ProcessEvents();
  view_->cellMoves().curColumn = "SCODE";
  view_->cellMoves().BeforeMove("MASTER", 1);
  ProcessEvents();
  EXPECT_EQ(Current(), "ZEIKUBUN@0");
  EXPECT_EQ(grid_->get_TopRow(), 0);
  grid_->put_TopRow(1);
  EnterCell("SCODE", 1);
  Key(Qt::Key_Tab, Qt::ShiftModifier);
  EXPECT_EQ(Current(), "ZEIKUBUN@0");
  EXPECT_EQ(grid_->get_TopRow(), 0);
  // Backwards out of the first line's product code the header's last item takes the input.
  EnterCell("SCODE", 0);
  Key(Qt::Key_Tab, Qt::ShiftModifier);
  EXPECT_EQ(view_->inputOrder().curItem, j6360::kItemSlipKind);
  EXPECT_TRUE(answers.boxes.empty());
}

// The larger layout takes the retail unit price and amount: the unit price gives the amount at
// the line's quantity, an amount of ten thousand million or more is refused, and an amount typed
// is kept as typed.
TEST_F(LineEntryTest, TheLargerLayoutTakesTheRetailPriceAndAmount) {
  view_->SelectGridLayout(3, false);
  ASSERT_EQ(view_->gridLines(), 3);
  TypeCell("SCODE", 0, "P006");
  TypeCell("SURYO", 0, "12");
  answers.boxes.clear();
  TypeCell("BAITANKA", 0, "200");
  EXPECT_EQ(Line(0).NDfBaitan, Currency::Int(200));
  EXPECT_EQ(Line(0).NDfBaika, Currency::Int(2400));
  EXPECT_EQ(Number("BAIKA", 0), Currency::Int(2400));
  EXPECT_TRUE(Messages().empty());
  // 12 × 833,333,334 is just above ten thousand million.
  RetypeCell("BAITANKA", 0, "833333334");
  EXPECT_EQ(Messages(), std::vector<int32_t>{1804});
  EXPECT_EQ(Line(0).NDfBaitan, Currency::Int(200));
  EXPECT_EQ(Number("BAITANKA", 0), Currency::Int(200));
  EXPECT_EQ(Current(), "BAITANKA@0");
  answers.boxes.clear();
  RetypeCell("BAIKA", 0, "2500");
  EXPECT_EQ(Line(0).NDfBaika, Currency::Int(2500));
  EXPECT_TRUE(answers.boxes.empty());
}

TEST_F(LineEntryTest, TheTypedSlipIsStoredByTheServerAsTheFormShowedIt) {
  TypeTwoLines();
  ASSERT_TRUE(answers.boxes.empty()) << answers.boxes.front().text;
  ASSERT_EQ(doc_->usedRows(), 2);
  struct Shown {
    Currency quantity, price, amount, cost;
    std::string taxCode;
  };
  std::vector<Shown> shown;
  for (int row = 0; row < 2; ++row)
    shown.push_back({Number("SURYO", row), Number("TANKA", row), Number("URIAGE", row),
                     Number("GENKA", row), Cell("ZEIKUBUN", row)});
  const std::string amountText = view_->GetDlgItemText(19059);
  const std::string taxText = view_->GetDlgItemText(19091);
  const std::vector<j6360::SalesSlipLine> lines = {Line(0), Line(1)};
  std::string refusal;
  ASSERT_EQ(doc_->PrepareRegist(false, &refusal), 1) << refusal;
  ASSERT_EQ(doc_->RegisterSlip(true), 1);
  const int32_t slipId = doc_->LastRegisteredId();
  ASSERT_GT(slipId, 0);
  auto rows = session().Prepare(
      "SELECT NDfEda, NDfNSmsmOldID, NDfSuryo, NDfTanka, NDfKingaku, NDfGenka, NDfTaxCode, "
      "NDfSotozei, NDfTaxRate FROM NDf WHERE NDfNHedID = ? AND NDfMkbn <> 7 ORDER BY NDfEda");
  rows.Bind(1, com::Variant(slipId));
  int row = 0;
  while (rows.Step()) {
    SCOPED_TRACE(row);
    ASSERT_LT(row, 2);
    EXPECT_EQ(rows.Get(1).ToI4(), lines[row].NDfNSmsmOldID);
    EXPECT_EQ(rows.Get(2).ToCy(), shown[row].quantity);
    EXPECT_EQ(rows.Get(3).ToCy(), shown[row].price);
    EXPECT_EQ(rows.Get(4).ToCy(), shown[row].amount);
    EXPECT_EQ(rows.Get(5).ToCy(), shown[row].cost);
    EXPECT_EQ(rows.Get(6).ToText(), shown[row].taxCode);
    EXPECT_EQ(rows.Get(7).ToCy(), lines[row].NDfSotozei);
    EXPECT_EQ(rows.Get(8).ToCy(), lines[row].NDfTaxRate);
    ++row;
  }
  EXPECT_EQ(row, 2);
  // Notebooks 12 at 180 and juice 5 at 240; 10 % of 2,160 and the reduced 8 % of 1,200.
  EXPECT_EQ(amountText, "3,360");
  EXPECT_EQ(taxText, "312");
  EXPECT_EQ(Value("SELECT NDfhKingaku1 FROM NDfh WHERE NDfhID = " + std::to_string(slipId)).ToCy(),
            Currency::Int(3360));
  auto taxLines =
      session().Prepare("SELECT NDfSotozei FROM NDf WHERE NDfMkbn = 7 AND NDfNHedID = ?");
  taxLines.Bind(1, com::Variant(slipId));
  Currency tax;
  while (taxLines.Step())
    tax += taxLines.Get(0).ToCy();
  EXPECT_EQ(tax, Currency::Int(312));
}

TEST_F(LineEntryTest, EachGridLayoutIsChosenByItsSettingsAndKeepsTheSlipShown) {
  TypeTwoLines();
  grid_->put_TopRow(1);
  const struct {
    int16_t lines;
    bool wide;
    bool project1;
    const char* layout;
  } cases[] = {
      {2, false, false, "IDR_TABLE2"},  {2, true, false, "IDR_TABLE2E"},
      {3, false, false, "IDR_TABLE3"},  {3, true, false, "IDR_TABLE3E"},
      {4, false, false, "IDR_TABLE4P"}, {7, true, false, "IDR_TABLE4PE"},
      {2, false, true, "IDR_TABLE2"},   {3, false, true, "IDR_TABLE3P"},
      {3, true, true, "IDR_TABLE3PE"},  {4, true, true, "IDR_TABLE4PE"},
  };
  // The sample company has no project classes; the later cases are a company using project 1.
  session().Execute(
      "INSERT INTO HanExpItem (HanExpItemSkbn, HanExpItemName) VALUES (11, '色番'), (12, '型番'), "
      "(13, '産地'), (21, '検品日'), (22, '便名'), (23, '納品先')");
  doc_->LoadUserItemNames();
  bool project1 = false;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.layout);
    EXPECT_EQ(slipkit::GridLayouts::LayoutName(c.lines, c.wide, c.project1), c.layout);
    if (!project1 && c.project1) {
      session().Execute(
          "INSERT INTO PjClass (PjClassCode, PjClassShortName, PjClassCodeLen, PjClassFillZero) "
          "VALUES ('1', '案件', 6, 1)");
      doc_->LoadProjectClasses();
      project1 = true;
    }
    view_->SelectGridLayout(c.lines, c.wide);
    ProcessEvents();
    EXPECT_EQ(view_->gridLines(), c.lines == 2 || c.lines == 3 ? c.lines : 4);
    EXPECT_EQ(grid_->get_TopRow(), 1);
    EXPECT_EQ(Cell("GYONO", 199), "200");
    EXPECT_EQ(Cell("SCODE", 0), "P006");
    EXPECT_EQ(Number("URIAGE", 1), Currency::Int(1200));
    // The header of the slip's customer and the count of its lines shown again.
    EXPECT_EQ(view_->GetDlgItemText(19099), "C001");
    EXPECT_EQ(view_->GetDlgItemText(19065), "2");
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    ASSERT_TRUE(grid_->GetCellRect(0, "GYONO", 1, &left, &top, &right, &bottom));
    int32_t l = 0, t = 0, r = 0, b = 0;
    ASSERT_TRUE(grid_->GetCellRect(0, "SCODE", 1, &l, &t, &r, &b));
    const int32_t lines = c.lines == 2 ? 2 : (c.lines == 3 ? 3 : 4);
    EXPECT_EQ((bottom - top + (b - t) / 2) / (b - t), lines + (c.wide ? 1 : 0));
    ASSERT_TRUE(grid_->GetCellRect(0, "SITEM1", 1, &l, &t, &r, &b));
    EXPECT_EQ(r > l, c.wide);
    ASSERT_TRUE(grid_->GetCellRect(0, "PROJECT", 1, &l, &t, &r, &b));
    EXPECT_EQ(r > l, c.layout[9] == '4' || std::string(c.layout).find("3P") != std::string::npos);
    // The picture shows the slip's first lines.
    grid_->put_TopRow(0);
    ProcessEvents();
    mainFrame_->widget()->grab().save(
        QString::fromStdString(Picture(std::string("j6360-lines-") + c.layout + ".png")));
    grid_->put_TopRow(1);
  }
  EXPECT_TRUE(answers.boxes.empty());
}

// With the extra items shown and each of them a stop, Tab alone walks a goods line of every wide
// layout to its end and on to the next line's product code: a column passed over hands the input
// on, never back round the same line.
TEST_F(LineEntryTest, TabWalksALineOfEachWideLayoutOnToTheNextLine) {
  session().Execute(
      "INSERT INTO PjClass (PjClassCode, PjClassShortName, PjClassCodeLen, PjClassFillZero) "
      "VALUES ('1', '案件', 6, 1)");
  const struct {
    int16_t lines;
    bool project1;
    const char* layout;
  } cases[] = {{2, false, "IDR_TABLE2E"},
               {3, false, "IDR_TABLE3E"},
               {4, false, "IDR_TABLE4PE"},
               {3, true, "IDR_TABLE3PE"},
               {4, true, "IDR_TABLE4PE"}};
  bool project1 = false;
  for (const auto& c : cases) {
    if (c.project1 && !project1) {
      doc_->LoadProjectClasses();
      project1 = true;
    }
    // The optional columns each a stop (1), or shown and passed over (3).
    for (const int16_t stop : {1, 3}) {
      SCOPED_TRACE(std::string(c.layout) + (stop == 1 ? " stops" : " passing over"));
      j6360::InputItemSettings settings;
      settings.group1On = c.lines >= 3;
      settings.group1.fill(stop);
      settings.group2On = true;
      settings.group2.fill(stop);
      view_->cellMoves().settings = settings;
      view_->SelectGridLayout(c.lines, true);
      ProcessEvents();
      TypeCell("SCODE", 0, "P006");
      std::vector<std::string> walked;
      for (int step = 0; step < 60 && Current().ends_with("@0"); ++step) {
        walked.push_back(Current());
        if (Current() == "SURYO@0" && Number("SURYO", 0) == Currency())
          Type("2");
        Key(Qt::Key_Tab);
      }
      std::string walk;
      for (const std::string& cell : walked)
        walk += cell + " ";
      EXPECT_EQ(Current(), "SCODE@1") << walk;
      // The quantity is entered on the way and the line is left from its tax code.
      EXPECT_NE(std::find(walked.begin(), walked.end(), "SURYO@0"), walked.end()) << walk;
      EXPECT_EQ(walked.empty() ? "" : walked.back(), "ZEIKUBUN@0") << walk;
      // As the input order numbers them, the extra items follow the amounts.
      const auto at = [&walked](const char* cell) {
        return std::find(walked.begin(), walked.end(), cell) - walked.begin();
      };
      if (stop == 1) {
        EXPECT_LT(at("GENTANKA@0"), at("SITEM1@0")) << walk;
        EXPECT_EQ(at("UITEM3@0") + 1, at("ARARI@0")) << walk;
      }
      EXPECT_TRUE(Messages().empty()) << walk;
      view_->cellMoves().curColumn.clear();
      doc_->GetRowPtr(0)->NDfNSmsmOldID = 0;
    }
  }
}

// The project layouts show the project class's name over the project cell and a line's code in
// it whole: the longest name the class holds and the longest code the cell takes.
TEST_F(LineEntryTest, TheProjectCaptionAndCodeShowWholeInEachProjectLayout) {
  session().Execute(
      "INSERT INTO PjClass (PjClassCode, PjClassShortName, PjClassCodeLen, PjClassFillZero) "
      "VALUES ('1', 'プロジェクト', 14, 0)");
  doc_->LoadProjectClasses();
  TypeCell("SCODE", 0, "P006");
  doc_->GetRowPtr(0)->NDfPj1Code.AssignUtf8("12345678901234");
  for (const int16_t lines : {3, 4}) {
    for (const bool wide : {false, true}) {
      const std::string name = std::string(lines == 3 ? "3p" : "4p") + (wide ? "e" : "");
      SCOPED_TRACE(name);
      view_->SelectGridLayout(lines, wide);
      ProcessEvents();
      for (const nuvo_test::CellText& c : nuvo_test::kLongestProjectTexts) {
        SCOPED_TRACE(c.key);
        const com::Variant value = c.area == 1 ? grid_->GetCellAttr(1, c.key, ui::kAttrFixedText, 0)
                                               : grid_->GetCellValue(0, c.key, 0);
        EXPECT_EQ(value.IsEmpty() ? std::string() : value.ToText(), c.text);
        EXPECT_LE(nuvo_test::TextOverrun(*grid_, c, 0), 0);
      }
      mainFrame_->widget()->grab().save(
          QString::fromStdString(Picture("j6360-project-layout-" + name + ".png")));
    }
  }
}

}  // namespace
