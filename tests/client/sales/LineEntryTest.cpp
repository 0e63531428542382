// Detail lines of the sales slip typed as a clerk types them, on a real site with the sales slip
// server: product codes checked against the master and the server, quantities, cases, prices and
// profits with their refusals, the cursor moving with Enter, Tab and the arrows over the columns
// a line takes, the slip handed to registration and stored as the form showed it, and the grid's
// layouts with a picture of each.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPixmap>
#include <QTest>
#include <QWidget>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "client/common/NuvTbl2.h"
#include "client/common/Utility.h"
#include "client/host/HostMainFrame.h"
#include "client/sales/CellMoves.h"
#include "client/sales/GridLayouts.h"
#include "client/sales/J6360Doc.h"
#include "client/sales/J6360View.h"
#include "client/sales/LineArithmetic.h"
#include "client/sales/LineEntry.h"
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

class LineEntryTest : public nuvo_test::SiteFixture {
 protected:
  LineEntryTest()
      : SiteFixture(
            nuvo_test::Site{.sampleCompany = true,
                            .modules = {NUVO_COMPONENTS_MODULE_PATH, NUVO_NDFREGIST_MODULE_PATH,
                                        NUVO_SCREENCOMPONENTS_MODULE_PATH, NUVO_NMON_MODULE_PATH},
                            .caller = "yamada",
                            .callerIsSiteUser = false}) {}

  void SetUp() override {
    SiteFixture::SetUp();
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
    // A clerk who sees costs: the layout loaded again shows the cost columns.
    doc_->SetUserAuthorityArari(1);
    view_->SelectGridLayout(2, false);
    SetHeader();
    answers.boxes.clear();
  }
  void TearDown() override {
    mainFrame_.reset();
    ProcessEvents();
    scope_.reset();
    SiteFixture::TearDown();
  }

  // The header as the header entry leaves it: customer C001 at the sales date, tax per line.
  void SetHeader() {
    view_->ShowDefaultDates(kDate);
    auto& header = doc_->working().header;
    header.NDfhInputDate = kDate;
    header.NDfhLink1OldID = sample::kCustomerTokyo;
    header.NDfhNTmsmTcd.AssignUtf8("C001");
    header.NDfhTanOldID = sample::kEmployeeYamada;
    header.NDfhBmnOldID = sample::kDepartmentSales;
    header.NDfhTax = 1;
    view_->ShowRows(-1);
  }

  // Keys as a keyboard sends them: each goes to the widget that has the focus by then.
  void Type(const std::string& text) {
    const QString s = QString::fromStdString(text);
    for (const QChar c : s) {
      nuvo_test::TypeText(QApplication::focusWidget(), QString(c).toStdString());
      ProcessEvents();
    }
  }
  void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, mods);
    ProcessEvents();
  }
  void EnterCell(const char* key, int32_t row) {
    grid_->SetFocus();
    ProcessEvents();
    ASSERT_TRUE(grid_->SetCurCell(0, key, row));
    view_->cellMoves().curColumn = key;
    view_->cellMoves().curRow = row;
    ProcessEvents();
  }
  std::string Current() const {
    int32_t row = -1;
    const std::string key = grid_->GetCurCell(&row, nullptr);
    return key + "@" + std::to_string(row);
  }
  std::string Cell(const char* key, int32_t row) const {
    com::Variant text;
    const com::Variant value = grid_->GetCellValue(0, key, row);
    if (value.IsEmpty() || com::FAILED(value.ChangeType(com::VT_BSTR, text)))
      return "";
    return text.bstr();
  }
  Currency Number(const char* key, int32_t row) const {
    com::Variant number;
    const com::Variant value = grid_->GetCellValue(0, key, row);
    if (value.IsEmpty() || com::FAILED(value.ChangeType(com::VT_CY, number)))
      return {};
    return number.cy();
  }
  // The message numbers of the boxes shown, in order (0 for a text of no known number).
  std::vector<int32_t> Messages() const {
    std::vector<int32_t> numbers;
    for (const auto& box : answers.boxes) {
      int32_t found = 0;
      for (const int32_t n :
           {1755, 1775, 1800, 1801, 1802, 1803, 1806, 1807, 1809, 1882, 2183, 3024, 6531, 6532})
        if (box.text == nuvclient::CUtility::LoadMessageText(n))
          found = n;
      numbers.push_back(found);
    }
    return numbers;
  }
  const j6360::SalesSlipLine& Line(int row) { return *doc_->GetRowPtr(row); }
  std::string Picture(const std::string& name) {
    std::filesystem::create_directories(NUVO_TEST_OUTPUT_DIR);
    return std::string(NUVO_TEST_OUTPUT_DIR) + "/" + name;
  }

  // Types two lines: notebooks P006 priced 160 with a gross profit typed, and juice P001.
  void TypeTwoLines() {
    EnterCell("SCODE", 0);
    Type("P006");
    Key(Qt::Key_Return);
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

  nuvo_test::RecordingInteraction answers;
  std::unique_ptr<ui::ScopedInteraction> scope_;
  std::unique_ptr<host::HostMainFrame> mainFrame_;
  ui::CMDIChildWnd* frame_ = nullptr;
  j6360::CJ6360View* view_ = nullptr;
  j6360::CJ6360Doc* doc_ = nullptr;
  nuvclient::CNuvTbl2* grid_ = nullptr;
};

TEST_F(LineEntryTest, AClerkTypesLinesWithEnterTabAndTheArrows) {
  EnterCell("SCODE", 0);
  Type("P006");
  Key(Qt::Key_Return);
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

}  // namespace
