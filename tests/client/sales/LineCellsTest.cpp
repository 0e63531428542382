// Units (the cursor put on the cell by code before the value is typed; the clerk's own road by keys
// on X is the clerk suite's, tests/clerk):
// Detail cells that go through the masters, typed on a real site: a line
// whose product has a sales expression gets its quantity worked out from the cases, pieces per
// case and items, and is priced by it; project and warehouse codes are taken from their masters;
// the company's code settings shape the code and item columns. What a master or the expression
// cannot take is put back with the cursor on its cell.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPixmap>
#include <QTest>
#include <QWidget>

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "client/common/NuvTbl2.h"
#include "client/common/SetProductDlg.h"
#include "client/common/Utility.h"
#include "client/sales/CellMoves.h"
#include "client/sales/FormFlags.h"
#include "client/sales/HeaderEditors.h"
#include "client/sales/InputOrder.h"
#include "client/sales/J6360Doc.h"
#include "client/sales/J6360Form.h"
#include "client/sales/LineArithmetic.h"
#include "client/sales/SetProductCommand.h"
#include "client/sales/SlipCommands.h"
#include "client/sales/SlipTotals.h"
#include "platform/sample/SampleCompany.h"
#include "platform/tools/RegistrySettings.h"
#include "platform/ui/controls/GridStyles.h"
#include "platform/win/Registry.h"
#include "tests/client/sales/FormKeys.h"
#include "tests/client/sales/GoodsLines.h"
#include "tests/client/sales/SalesFormFixture.h"
#include "tests/support/UiTestSupport.h"

namespace {

using com::Currency;
using nuvo_test::ProcessEvents;
namespace sample = components::sample;

constexpr int32_t kDate = 20240515;

// The notebook P006 (150 a piece, 10 to a case, item 1 of 2.5) sold by the expression
// "HAKOSU * IRISU + UITEM1 * SITEM1"; projects of the first class; the wide layout of three
// lines a row, which shows the items and the project.
class LineCellsTest : public sales_test::SalesFormFixture<> {
 protected:
  void PrepareSite() override {
    auto product = session().Prepare(
        "UPDATE NSmsm SET NSmsmHExp = 5, NSmsmIri = 10, NSmsmSItem1 = ? WHERE NSmsmScd = 'P006'");
    product.Bind(1, com::Variant(Currency::Text("2.5")));
    product.Step();
    SetExpression("HAKOSU * IRISU + UITEM1 * SITEM1");
    session().Execute(
        "INSERT INTO Pj (PjCode, PjName, PjPjClassCode, PjStartDate, PjEndDate) VALUES "
        "('00001', '新店舗計画', '100', 20240101, 20241231), "
        "('00002', '来期展示会', '100', 20240601, 20250331), "
        "('00003', '春の催事', '100', 20240101, 20240515)");
    session().Execute(
        "INSERT INTO PjClass (PjClassCode, PjClassShortName, PjClassCodeLen, PjClassFillZero) "
        "VALUES ('100', '工事', 5, 1)");
    // The servers take projects of a class the program switches enable.
    win::RegistryBatch switches;
    switches.SetDword(win::RegistryRoot::LocalMachine, std::string(nuvtools::kClientKey) + "\\100",
                      "100", 0);
    switches.Commit();
  }
  void PrepareForm() override {
    doc_->LoadProjectClasses();
    view_->SelectGridLayout(3, true);
    view_->ShowDefaultDates(kDate);
    auto& header = doc_->working().header;
    header.NDfhInputDate = kDate;
    sales_test::PutCustomerC001(header);
    view_->ShowRows(-1);
    answers.boxes.clear();
  }

  static void SetExpression(const std::string& text) {
    session().Execute("DELETE FROM HanExph");
    auto insert = session().Prepare(
        "INSERT INTO HanExph (HanExphID, HanExphName, HanExphSuryo) VALUES (5, '冊数', ?)");
    insert.Bind(1, com::Variant(text));
    insert.Step();
  }

  void Type(const std::string& text) { sales_test::TypeKeys(text); }
  void Key(Qt::Key key) { sales_test::PressKey(key); }
  // Types `text` into cell `key` of `row` and commits it with Enter.
  void Enter(const char* key, int32_t row, const std::string& text) {
    sales_test::EnterGridCell(*view_, key, row);
    Type(text);
    Key(Qt::Key_Return);
  }
  std::string Current() const { return sales_test::CurrentCell(*grid_); }
  Currency Number(const char* key, int32_t row) const {
    return sales_test::CellNumber(*grid_, key, row);
  }
  std::string Cell(const char* key, int32_t row) const {
    return sales_test::CellText(*grid_, key, row);
  }
  int32_t ColumnAttr(const char* key, int32_t attr) const {
    return grid_->GetCellAttr(0, key, attr, -1).ToI4();
  }
  static int32_t ProjectId(const char* code) {
    return Value(std::string("SELECT PjID FROM Pj WHERE PjCode = '") + code + "'").ToI4();
  }
  const j6360::SalesSlipLine& Line(int row) { return *doc_->GetRowPtr(row); }
  std::string Picture(const std::string& name) {
    std::filesystem::create_directories(NUVO_TEST_OUTPUT_DIR);
    return std::string(NUVO_TEST_OUTPUT_DIR) + "/" + name;
  }
};

TEST_F(LineCellsTest, AFormulaRowsQuantityFollowsTheItemsTheClerkTypes) {
  Enter("SCODE", 0, "P006");
  ASSERT_TRUE(answers.boxes.empty()) << answers.boxes.front().text;
  EXPECT_EQ(Line(0).NDfHanExphID, 5);
  EXPECT_EQ(Line(0).NDfSuryo, Currency());  // no cases, no items yet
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

// A set's component (a line with a sales expression) keeps its quantity open beside its cases;
// on another line the cases decide the quantity and the cursor passes over it.
TEST_F(LineCellsTest, TheQuantityOfASetsComponentStaysOpenBesideItsCases) {
  Enter("SCODE", 0, "P006");
  Enter("HAKOSU", 0, "3");
  Enter("SCODE", 1, "P001");
  Enter("HAKOSU", 1, "5");
  ASSERT_EQ(Line(0).NDfHanExphID, 5);
  ASSERT_EQ(Line(1).NDfHanExphID, 0);
  ASSERT_EQ(Line(1).NDfHako, 5);
  ASSERT_TRUE(answers.boxes.empty()) << answers.boxes.front().text;
  for (const int32_t row : {0, 1}) {
    SCOPED_TRACE(row);
    sales_test::EnterGridCell(*view_, "TANI", row);
    sales_test::PressKey(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(Current() == "SURYO@" + std::to_string(row), row == 0) << Current();
  }
}

TEST_F(LineCellsTest, WhatTheExpressionCannotTakeIsPutBackAndTheCursorReturns) {
  Enter("SCODE", 0, "P006");
  Enter("HAKOSU", 0, "3");
  ASSERT_EQ(Line(0).NDfSuryo, Currency::Int(30));
  const std::string limit = nuvclient::CUtility::LoadMessageText(1801);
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

TEST_F(LineCellsTest, ProjectAndWarehouseCodesAreTakenFromTheirMasters) {
  Enter("SCODE", 0, "P006");
  const auto box = [](int32_t n) { return nuvclient::CUtility::LoadMessageText(n); };
  const int32_t running = ProjectId("00001"), ended = ProjectId("00003");
  const struct {
    const char* what;
    const char* key;
    const char* typed;
    std::vector<int32_t> answers;   // to the questions asked
    std::vector<std::string> says;  // the boxes shown
    const char* cell;               // what the cell shows afterwards
    int32_t id;                     // the line's project or warehouse id afterwards
    const char* code;               // its code
    bool returns;                   // the cursor is back on the cell
  } cases[] = {
      {"a running project", "PROJECT", "00001", {}, {}, "00001", running, "00001", false},
      {"the same code again asks nothing",
       "PROJECT",
       "00001",
       {},
       {},
       "00001",
       running,
       "00001",
       false},
      {"an unknown project", "PROJECT", "00009", {}, {box(5367)}, "00001", running, "00001", true},
      {"a project not started",
       "PROJECT",
       "00002",
       {},
       {box(5415)},
       "00001",
       running,
       "00001",
       true},
      {"an ended project, kept out",
       "PROJECT",
       "00003",
       {ui::IDNO},
       {box(5416)},
       "00001",
       running,
       "00001",
       true},
      {"an ended project, taken",
       "PROJECT",
       "00003",
       {ui::IDYES},
       {box(5416)},
       "00003",
       ended,
       "00003",
       false},
      {"no project", "PROJECT", "", {}, {}, "", 0, "", false},
      {"the main warehouse",
       "SOUKO",
       "0000",
       {},
       {},
       "0000",
       sample::kWarehouseMain,
       "0000",
       false},
      {"an unknown warehouse",
       "SOUKO",
       "0099",
       {},
       {box(1756)},
       "0000",
       sample::kWarehouseMain,
       "0000",
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    answers.boxes.clear();
    answers.answers.assign(c.answers.begin(), c.answers.end());
    grid_->SetFocus();
    ProcessEvents();
    ASSERT_TRUE(grid_->SetCurCell(0, c.key, 0));
    view_->cellMoves().curColumn = c.key;
    view_->cellMoves().curRow = 0;
    ProcessEvents();
    // Whatever the cell held is typed over.
    Key(Qt::Key_F2);
    for (int i = 0; i < 8; ++i)
      Key(Qt::Key_Backspace);
    Type(c.typed);
    Key(Qt::Key_Return);
    ProcessEvents();
    std::vector<std::string> shown;
    for (const auto& b : answers.boxes)
      shown.push_back(b.text);
    EXPECT_EQ(shown, c.says);
    EXPECT_EQ(Cell(c.key, 0), c.cell);
    const bool project = std::string(c.key) == "PROJECT";
    EXPECT_EQ(project ? Line(0).NDfPj1ID : Line(0).NDfNEmsSoOldID, c.id);
    EXPECT_EQ(project ? Line(0).NDfPj1Code.Utf8() : Line(0).NDfNEmsCode.Utf8(), c.code);
    if (c.returns) {
      EXPECT_EQ(Current(), std::string(c.key) + "@0");
    }
  }
  EXPECT_EQ(Line(0).NDfPj1Name.Utf8(), "");
}

TEST_F(LineCellsTest, TheLineStoredCarriesTheProjectAndWarehouseTyped) {
  Enter("SCODE", 0, "P006");
  Enter("PROJECT", 0, "00001");
  Enter("SOUKO", 0, "0000");
  Enter("SURYO", 0, "4");
  ASSERT_TRUE(answers.boxes.empty()) << answers.boxes.front().text;
  EXPECT_EQ(Line(0).NDfPj1Name.Utf8(), "新店舗計画");
  std::string refusal;
  ASSERT_EQ(doc_->PrepareRegist(false, &refusal), 1) << refusal;
  ASSERT_EQ(doc_->RegisterSlip(true), 1);
  auto stored = session().Prepare(
      "SELECT NDfPj1ID, NDfNEmsSoOldID, NDfSuryo FROM NDf WHERE NDfNHedID = ? AND NDfMkbn = 0");
  stored.Bind(1, com::Variant(doc_->LastRegisteredId()));
  ASSERT_TRUE(stored.Step()) << (answers.boxes.empty() ? "" : answers.boxes.front().text);
  EXPECT_EQ(stored.Get(0).ToI4(), ProjectId("00001"));
  EXPECT_EQ(stored.Get(1).ToI4(), sample::kWarehouseMain);
  EXPECT_EQ(stored.Get(2).ToCy(), Currency::Int(4));
}

TEST_F(LineCellsTest, TheCodeSettingsOfTheSalesDateShapeTheCodeAndItemFields) {
  session().Execute(
      "INSERT INTO HHistory (HHistoryClass, HHistoryGroupCode, HHistoryCodeLen, "
      "HHistoryFillZero, HHistoryStartDate, HHistoryEndDate) VALUES "
      "(1, '100', 6, 1, 20190101, 20240501), (1, '100', 7, 0, 20240501, 29991231), "
      "(2, '100', 8, 0, 20190101, 29991231), (1, '130', 5, 1, 20190101, 29991231)");
  session().Execute("INSERT INTO SHistory (SHistorySoshikiCodeLen) VALUES (4)");
  session().Execute(
      "INSERT INTO HanExpItem (HanExpItemSkbn, HanExpItemName, HanExpItemKeta) VALUES "
      "(11, '幅', 0), (12, '高さ', 1), (13, '奥行', 2), (21, '重さ', 3), (22, '比重', 4), "
      "(23, '番号', 7)");
  const int32_t uitem3Style = ColumnAttr("UITEM3", 2);
  const int32_t uitem3Length = ColumnAttr("UITEM3", 0);
  const struct {
    int32_t date;
    int32_t customerLength;
    bool customerFill;
  } dates[] = {{20240430, 6, true}, {20240501, 7, false}};
  for (const auto& d : dates) {
    SCOPED_TRACE(d.date);
    view_->ShowDefaultDates(d.date);
    view_->SelectGridLayout(3, true);
    const j6360::CodeFormats& f = view_->headerEditors().formats;
    EXPECT_EQ(f.custCodeLen, d.customerLength);
    EXPECT_EQ(f.custCodeFill, d.customerFill);
    EXPECT_EQ(f.productCodeLen, 8);
    EXPECT_FALSE(f.productCodeFill);
    EXPECT_EQ(f.empCodeLen, 5);
    EXPECT_TRUE(f.empCodeFill);
    EXPECT_EQ(f.deptCodeLen, 4);
  }
  // Items: money typed as a sum with its digits counted, an emptied item left empty.
  constexpr int32_t kItem =
      ui::CSEX_IME_OFF | ui::CSEX_CALC | ui::CSEX_LIMITCOUNT_ABS | ui::CSEX_ALLOWEMPTY;
  const struct {
    const char* key;
    int32_t style, length;
  } columns[] = {
      {"SCODE", 0x400020, 8},
      {"PROJECT", 0x400021, 5},
      {"SITEM1", kItem, 13},
      {"SITEM2", kItem | ui::CSEX_DIGIT_1, 13},
      {"SITEM3", kItem | ui::CSEX_DIGIT_2, 13},
      {"UITEM1", kItem | ui::CSEX_DIGIT_3, 13},
      {"UITEM2", kItem | ui::CSEX_DIGIT_4, 12},
      {"UITEM3", uitem3Style, uitem3Length},  // 7 decimals: kept
  };
  for (const auto& c : columns) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(ColumnAttr(c.key, 2), c.style);
    EXPECT_EQ(ColumnAttr(c.key, 0), c.length);
  }
  // A layout without the project column takes the rest as well.
  view_->SelectGridLayout(2, false);
  EXPECT_EQ(ColumnAttr("SCODE", 0), 8);
  EXPECT_TRUE(answers.boxes.empty()) << answers.boxes.front().text;
}

// The inserted components show their own items on goods lines; a line of another kind shows
// none, whatever items its component carried.
TEST_F(LineCellsTest, ASetsComponentsShowTheirItemsOnGoodsLinesOnly) {
  nuvclient::SetComponentLine components[2];
  components[0].productOldId = sample::kProductJuice;
  components[0].productCode = "P001";
  components[0].name = "オレンジジュース";
  components[0].sellingPrice = Currency::Int(120);
  components[0].quantity = Currency::Int(2);
  components[0].items = {Currency::Text("1.5"), Currency::Int(3), Currency()};
  components[1] = components[0];
  components[1].productOldId = sample::kProductTissue;
  components[1].productCode = "P004";
  components[1].name = "送料";
  components[1].productKind = 1;
  components[1].items = {Currency::Int(9), Currency::Int(9), Currency::Int(9)};
  ASSERT_TRUE(view_->setProducts().InsertSetRows(0, std::span(components)));
  EXPECT_EQ(Line(1).NDfMkbn, 1);
  EXPECT_EQ(Number("SITEM1", 0), Currency::Text("1.5"));
  EXPECT_EQ(Number("SITEM2", 0), Currency::Int(3));
  for (const char* key : {"SITEM1", "SITEM2", "SITEM3", "UITEM1", "UITEM2", "UITEM3"}) {
    SCOPED_TRACE(key);
    EXPECT_TRUE(grid_->GetCellValue(0, key, 1).IsEmpty()) << Cell(key, 1);
  }
  EXPECT_TRUE(answers.boxes.empty()) << answers.boxes.front().text;
  ASSERT_TRUE(view_->widget()->grab().save(QString::fromStdString(Picture("j6360-set-items.png"))));
}

TEST_F(LineCellsTest, ASetComponentKeepsItsSalesExpression) {
  nuvclient::SetComponentLine notebook;
  notebook.productOldId = sample::kProductNotebook;
  notebook.productCode = "P006";
  notebook.name = "ノート A4";
  notebook.piecesPerCase = 10;
  notebook.costPrice = Currency::Int(80);
  notebook.sellingPrice = Currency::Int(150);
  notebook.taxKind = 1;
  notebook.cases = 2;
  notebook.quantity = Currency::Int(20);
  notebook.salesAccount = 5;
  notebook.items = {Currency::Text("2.5"), Currency(), Currency()};
  ASSERT_TRUE(view_->setProducts().InsertSetRows(0, std::span(&notebook, 1)));
  EXPECT_EQ(Line(0).NDfHanExphID, 5);
  EXPECT_EQ(Line(0).NDfSuryo, Currency::Int(20));  // the set's quantity stands
  EXPECT_EQ(Line(0).NDfKingaku, Currency::Int(3000));
  Enter("UITEM1", 0, "2");
  EXPECT_EQ(Line(0).NDfSuryo, Currency::Int(25));
  EXPECT_EQ(Line(0).NDfKingaku, Currency::Int(3750));
  EXPECT_TRUE(answers.boxes.empty()) << answers.boxes.front().text;
}

}  // namespace
