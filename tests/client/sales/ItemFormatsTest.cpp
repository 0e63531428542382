// Units (the cursor put on cells and handlers called by code; the clerk's own road by keys on X is
// the clerk suite's, tests/clerk):
// The company's settings shaping the detail cells on a real site: each extra item cell draws and
// takes the decimals its item's setting gives, stays empty when emptied and takes a sum, the
// pieces cell takes a sum too; the settings are read again whenever the form starts afresh
// (rows taken over cleared, the masters refreshed, a new slip); the tax-code window opens for
// lines of either side; and a slip whose tax method takes no tax-included lines is refused with
// the cursor on the first such line.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPixmap>
#include <QTest>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <string>

#include "client/common/NuvTbl2.h"
#include "client/common/Utility.h"
#include "client/sales/CellMoves.h"
#include "client/sales/FormChecks.h"
#include "client/sales/FormFlags.h"
#include "client/sales/HeaderEditors.h"
#include "client/sales/InputOrder.h"
#include "client/sales/J6360Doc.h"
#include "client/sales/J6360Form.h"
#include "client/sales/LineArithmetic.h"
#include "client/sales/LinkedSlips.h"
#include "client/sales/ReferenceWindows.h"
#include "client/sales/RowToolCommands.h"
#include "client/sales/SlipCommands.h"
#include "client/sales/SlipTotals.h"
#include "platform/com/Currency.h"
#include "platform/sample/SampleCompany.h"
#include "platform/ui/controls/GridCellText.h"
#include "platform/ui/controls/GridStyles.h"
#include "tests/client/sales/GoodsLines.h"
#include "tests/client/sales/SalesFormFixture.h"
#include "tests/support/UiTestSupport.h"

namespace {

using com::Currency;
using nuvo_test::ProcessEvents;
namespace sample = components::sample;

// The notebook on line 0 of the wide three-line layout; items 11, 12, 13, 21 and 22 have 0 to 4
// decimals, item 23 has no setting.
class ItemFormatsTest : public sales_test::SalesFormFixture<> {
 protected:
  void PrepareSite() override {
    session().Execute(
        "INSERT INTO HanExpItem (HanExpItemSkbn, HanExpItemName, HanExpItemKeta) VALUES "
        "(11, '幅', 0), (12, '高さ', 1), (13, '奥行', 2), (21, '重さ', 3), (22, '比重', 4)");
  }
  void PrepareForm() override {
    auto& header = doc_->working().header;
    header.NDfhLink1OldID = sample::kCustomerTokyo;
    header.NDfhNTmsmTcd.AssignUtf8("C001");
    header.NDfhTax = 1;
    sales_test::PutGoodsLine(
        *doc_, 0,
        {.product = sample::kProductNotebook, .code = "P006", .quantity = 2, .price = 150});
    doc_->GetRowPtr(0)->NDfIri = 10;
    view_->SelectGridLayout(3, true);
    view_->ShowRows(-1);
    answers.boxes.clear();
  }

  void Key(Qt::Key key) {
    QTest::keyClick(QApplication::focusWidget(), key);
    ProcessEvents();
  }
  // Types `text` over cell `key` of line 0 and commits it with Enter; "" empties the cell.
  void Enter(const char* key, const std::string& text) {
    grid_->SetFocus();
    ProcessEvents();
    ASSERT_TRUE(grid_->SetCurCell(0, key, 0));
    view_->cellMoves().curColumn = key;
    view_->cellMoves().curRow = 0;
    ProcessEvents();
    Key(Qt::Key_F2);
    for (int i = 0; i < 16; ++i)
      Key(Qt::Key_Backspace);
    nuvo_test::TypeText(QApplication::focusWidget(), text);
    ProcessEvents();
    Key(Qt::Key_Return);
  }
  int32_t Attr(const char* key, int32_t attr) const {
    return grid_->GetCellAttr(0, key, attr, -1).ToI4();
  }
  // What cell `key` of line 0 draws for `value`, by the cell's own attributes.
  std::string Drawn(const char* key, const com::Variant& value) const {
    ui::GridCellFormat format;
    format.type = ui::GridCellType::kMoney;
    format.style = static_cast<uint32_t>(grid_->GetCellAttr(0, key, 1, 0).ToI4());
    format.exStyle = static_cast<uint32_t>(grid_->GetCellAttr(0, key, 2, 0).ToI4());
    format.limit = grid_->GetCellAttr(0, key, 0, 0).ToI4();
    return ui::CellDisplayText(format, value);
  }
  std::string Picture(const std::string& name) {
    std::filesystem::create_directories(NUVO_TEST_OUTPUT_DIR);
    return std::string(NUVO_TEST_OUTPUT_DIR) + "/" + name;
  }
};

TEST_F(ItemFormatsTest, EachItemCellDrawsAndTakesTheDecimalsOfItsSetting) {
  const struct {
    const char* key;
    const char* halves;   // 2.5 drawn
    const char* typed;    // what "1234.5678" becomes
    const char* shown;    // and how it is drawn
    const char* longest;  // what fourteen nines typed become (the digits the cell takes)
  } cells[] = {
      {"SITEM1", "2", "1235", "1,235", "9999999999999"},
      {"SITEM2", "2.5", "1234.6", "1,234.6", "9999999999999"},
      {"SITEM3", "2.50", "1234.57", "1,234.57", "9999999999999"},
      {"UITEM1", "2.500", "1234.568", "1,234.568", "9999999999999"},
      {"UITEM2", "2.5000", "1234.5678", "1,234.5678", "999999999999"},
      {"UITEM3", "2.5", "1234.5678", "1,234.5678", "9999999999"},  // no setting
  };
  for (const auto& c : cells) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(Drawn(c.key, com::Variant(Currency::Text("2.5"))), c.halves);
    Enter(c.key, "1234.5678");
    com::Variant value = grid_->GetCellValue(0, c.key, 0);
    ASSERT_EQ(value.vt(), com::VT_CY);
    EXPECT_EQ(value.cy(), Currency::Text(c.typed));
    EXPECT_EQ(Drawn(c.key, value), c.shown);
    Enter(c.key, "99999999999999");
    EXPECT_EQ(grid_->GetCellValue(0, c.key, 0).cy(), Currency::Text(c.longest));
    // Emptied, the cell stays empty and the line holds no value.
    Enter(c.key, "");
    EXPECT_TRUE(grid_->GetCellValue(0, c.key, 0).IsEmpty());
    EXPECT_EQ(Drawn(c.key, grid_->GetCellValue(0, c.key, 0)), "");
  }
  const j6360::SalesSlipLine& line = *doc_->GetRowPtr(0);
  for (const Currency item : {line.NDfSItem1, line.NDfSItem2, line.NDfSItem3, line.NDfUItem1,
                              line.NDfUItem2, line.NDfUItem3})
    EXPECT_EQ(item, Currency());
  // Items and pieces are typed as sums; pieces never below 0.
  const struct {
    const char* key;
    const char* typed;
    const char* value;
  } sums[] = {{"SITEM2", "2*3.25", "6.5"},
              {"UITEM2", "10/4", "2.5"},
              {"IRISU", "2*6", "12"},
              {"IRISU", "-3", "12"}};
  for (const auto& s : sums) {
    SCOPED_TRACE(std::string(s.key) + " " + s.typed);
    Enter(s.key, s.typed);
    const com::Variant value = grid_->GetCellValue(0, s.key, 0);
    com::Variant number;
    ASSERT_FALSE(com::FAILED(value.ChangeType(com::VT_CY, number)));
    EXPECT_EQ(number.cy(), Currency::Text(s.value));
  }
  EXPECT_EQ(line.NDfSItem2, Currency::Text("6.5"));
  EXPECT_EQ(line.NDfUItem2, Currency::Text("2.5"));
  EXPECT_EQ(line.NDfIri, 12);
  Enter("SITEM3", "2.5");
  Enter("UITEM1", "2.5");
  Enter("UITEM3", "0.125");
  grid_->put_TopRow(0);
  ProcessEvents();
  mainFrame_->widget()->grab().save(QString::fromStdString(Picture("j6360-item-formats.png")));
}

TEST_F(ItemFormatsTest, TheSettingsAreReadAgainWheneverTheFormStartsAfresh) {
  session().Execute(
      "INSERT INTO HHistory (HHistoryClass, HHistoryGroupCode, HHistoryCodeLen, "
      "HHistoryFillZero, HHistoryStartDate, HHistoryEndDate) VALUES "
      "(2, '100', 8, 0, 19000101, 29991231)");
  const struct {
    const char* what;
    std::function<void()> road;
  } roads[] = {
      {"the rows taken over are cleared",
       [this] {
         doc_->working().header.NDfhNMithDenno = 5;
         view_->SetDlgItemText(19092, "");
         EXPECT_EQ(view_->linkedSlips().CheckLinkedNumber(90), 1);
       }},
      {"the masters are refreshed", [this] { view_->rowTools().OnEditRefresh(); }},
      {"a new slip", [this] { commands_->ResetToNewSlip(); }},
  };
  int32_t length = 9;
  int32_t decimals = 0;
  for (const auto& r : roads) {
    SCOPED_TRACE(r.what);
    ++length;
    ++decimals;
    session().Execute("UPDATE HHistory SET HHistoryCodeLen = " + std::to_string(length));
    session().Execute("UPDATE HanExpItem SET HanExpItemKeta = " + std::to_string(decimals) +
                      " WHERE HanExpItemSkbn = 11");
    r.road();
    ProcessEvents();
    EXPECT_EQ(view_->headerEditors().formats.productCodeLen, length);
    EXPECT_EQ(Attr("SCODE", 0), length);
    EXPECT_EQ(ui::DecimalsOf(static_cast<uint32_t>(Attr("SITEM1", 2))), decimals);
    EXPECT_EQ(grid_->GetCellValue(0, "GYONO", 199).ToText(), "200");
    for (const auto& box : answers.boxes)
      ADD_FAILURE() << box.text;
    answers.boxes.clear();
  }
}

QWidget* ReferenceWindow() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->windowTitle().contains(QString::fromUtf8("参照")))
      return w;
  return nullptr;
}

TEST_F(ItemFormatsTest, TheTaxCodeWindowOpensForLinesOfEitherSide) {
  sales_test::PutGoodsLine(
      *doc_, 1, {.product = sample::kProductTea, .code = "P002", .quantity = 1, .price = 120});
  sales_test::PutGoodsLine(
      *doc_, 2, {.product = sample::kProductTissue, .code = "P004", .quantity = 3, .price = 80});
  doc_->GetRowPtr(1)->NDfMkbn = 3;  // a discount line
  doc_->GetRowPtr(2)->NDfKu = 2;    // a line of class 2
  view_->ShowRows(-1);
  for (const int32_t row : {0, 1, 2}) {
    SCOPED_TRACE(row);
    grid_->SetFocus();
    ASSERT_TRUE(grid_->SetCurCell(0, "ZEIKUBUN", row));
    view_->referenceWindows().OnGridReference(0, "ZEIKUBUN", row, grid_->GetSafeHwnd());
    ProcessEvents();
    QWidget* window = ReferenceWindow();
    ASSERT_NE(window, nullptr);
    window->activateWindow();
    ProcessEvents();
    Key(Qt::Key_Return);
    EXPECT_EQ(ReferenceWindow(), nullptr);
    EXPECT_EQ(doc_->GetRowPtr(row)->NDfTaxCode.Utf8(), "10");
    for (const auto& box : answers.boxes)
      ADD_FAILURE() << box.text;
    answers.boxes.clear();
  }
}

TEST_F(ItemFormatsTest, ASlipTakingNoTaxIncludedLinesIsRefusedOnTheFirstOne) {
  sales_test::PutGoodsLine(
      *doc_, 1, {.product = sample::kProductTea, .code = "P002", .quantity = 1, .price = 120});
  sales_test::PutGoodsLine(
      *doc_, 2, {.product = sample::kProductTissue, .code = "P004", .quantity = 3, .price = 80});
  const std::string refusal = nuvclient::CUtility::LoadMessageText(2222);
  const struct {
    int16_t taxMethod;
    bool included;  // lines 1 and 2 priced with their tax included
    bool passes;
  } cases[] = {
      {0, true, false}, {0, false, true}, {1, true, true}, {2, true, true}, {3, true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE("tax method " + std::to_string(c.taxMethod) +
                 (c.included ? " with tax-included lines" : ""));
    doc_->working().header.NDfhTax = c.taxMethod;
    for (int n = 0; n < 3; ++n)
      doc_->GetRowPtr(n)->NDfKomi = c.included && n > 0 ? 1 : 0;
    view_->inputOrder().curItem = 1;
    ASSERT_TRUE(grid_->SetCurCell(0, "SURYO", 0));
    answers.boxes.clear();
    j6360::FormChecks checks({*view_, view_->detailGrid(), view_->inputOrder()}, *doc_);
    EXPECT_EQ(checks.CheckTaxIncludedRows(), c.passes);
    if (c.passes) {
      EXPECT_TRUE(answers.boxes.empty());
      continue;
    }
    ASSERT_EQ(answers.boxes.size(), 1u);
    EXPECT_EQ(answers.boxes.front().text, refusal);
    EXPECT_EQ(view_->inputOrder().curItem, 31);
    int32_t row = -1;
    EXPECT_EQ(grid_->GetCurCell(&row, nullptr), "SCODE");
    EXPECT_EQ(row, 1);
  }
}

}  // namespace
