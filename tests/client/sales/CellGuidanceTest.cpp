// Units (the cursor put on a cell by code and the entry event called; the clerk's own road by keys
// on X is the clerk suite's, tests/clerk):
// What the sales slip form does as the clerk clicks into a detail cell: the column's hint in the
// status bar, the stock inquiry that opens by itself on a goods line's empty quantity (the
// clerk's "ZAIKOSU" setting 1), and the product list that opens at once on a product code cell
// when the clerk asked for it ("NSmsm_inp").
#include <gtest/gtest.h>

#include <QApplication>
#include <QPoint>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

#include "client/common/AreaProfile.h"
#include "client/common/NuvTbl2.h"
#include "client/common/Utility.h"
#include "client/sales/CellGuidance.h"
#include "client/sales/FormFlags.h"
#include "client/sales/InputOrder.h"
#include "client/sales/J6360Doc.h"
#include "client/sales/J6360Form.h"
#include "client/sales/LineArithmetic.h"
#include "client/sales/SlipCommands.h"
#include "client/sales/SlipTotals.h"
#include "platform/sample/SampleCompany.h"
#include "platform/ui/Frame.h"
#include "platform/win/Profile.h"
#include "tests/client/sales/FormKeys.h"
#include "tests/client/sales/GoodsLines.h"
#include "tests/client/sales/SalesFormFixture.h"
#include "tests/support/UiTestSupport.h"

namespace {

using nuvo_test::ProcessEvents;
namespace sample = components::sample;

constexpr char kStockTitle[] = "在庫数の照会";

bool ReferenceWindowOpen() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->windowTitle().contains(QString::fromUtf8("参照")))
      return true;
  return false;
}

void CloseReferenceWindows() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->windowTitle().contains(QString::fromUtf8("参照")))
      w->close();
  ProcessEvents();
}

// Customer C001 with three lines: the board without a quantity yet, the board of 3 and a
// discount line; the board's stock is kept in the main warehouse.
class CellGuidanceTest : public sales_test::SalesFormFixture<> {
 protected:
  void PrepareSite() override {
    win::WritePrivateProfileString("J6360", "ZAIKOSU", "1", nuvclient::LastUsedAreaFile());
    session().Execute(
        "INSERT INTO NZms (NZmsNSmsmOldID, NZmsNEmsSoOldID, NZmsZai, NZmsHzan, NZmsKzan, "
        "NZmsJzan, NZmsShip, NZmsZai2, NZmsHzan2) VALUES (" +
        std::to_string(sample::kProductBoard) + ", " + std::to_string(sample::kWarehouseMain) +
        ", 1000000, 0, 0, 0, 0, 0, 0)");
  }
  void PrepareForm() override {
    sales_test::PutCustomerC001(doc_->working().header);
    sales_test::PutGoodsLine(
        *doc_, 0, {.product = sample::kProductBoard, .code = "P008", .quantity = 0, .price = 500});
    sales_test::PutGoodsLine(
        *doc_, 1, {.product = sample::kProductBoard, .code = "P008", .quantity = 3, .price = 500});
    sales_test::PutGoodsLine(*doc_, 2,
                             {.product = sample::kProductNotebook,
                              .code = "P006",
                              .name = "値引",
                              .quantity = 0,
                              .price = 0});
    doc_->GetRowPtr(2)->NDfMkbn = 3;
    view_->ShowRows(-1);
    // The input is in the lines already: the header was checked on the way.
    view_->inputOrder().curItem = j6360::kItemProductCode;
    answers.boxes.clear();
  }

  void Click(const char* key, int32_t row) {
    int32_t l = 0, t = 0, r = 0, b = 0;
    ASSERT_TRUE(grid_->GetCellRect(0, key, row, &l, &t, &r, &b)) << key;
    QTest::mouseClick(grid_->widget(), Qt::LeftButton, {}, QPoint((l + r) / 2, (t + b) / 2));
    ProcessEvents();
  }
  std::string Hint() const { return view_->GetTopLevelFrame()->GetPaneText(0); }
};

TEST_F(CellGuidanceTest, EachColumnShowsItsHintAndADiscountRateItsOwn) {
  const struct {
    const char* key;
    int32_t row;
    std::string hint;
  } cells[] = {
      {"SCODE", 1, nuvclient::CUtility::LoadHintText(2424)},
      {"TANKA", 1, nuvclient::CUtility::LoadHintText(2435)},
      {"SURYO", 1, nuvclient::CUtility::LoadHintText(2433)},
      {"SURYO", 2, "値引率を整数3小数1で入力します。直接値引額を入力するなら入力不要です。"},
  };
  for (const auto& c : cells) {
    SCOPED_TRACE(std::string(c.key) + "@" + std::to_string(c.row));
    Click(c.key, c.row);
    ASSERT_EQ(sales_test::CurrentCell(*grid_), std::string(c.key) + "@" + std::to_string(c.row));
    EXPECT_EQ(Hint(), c.hint);
  }
  for (const auto& box : answers.boxes)
    ADD_FAILURE() << box.text;
}

TEST_F(CellGuidanceTest, TheStockInquiryOpensByItselfOnceOnAnEmptyQuantity) {
  // The titles of the modal windows `enter` opened, each closed at once.
  const auto opened = [](const std::function<void()>& enter) {
    std::vector<std::string> titles;
    QTimer watch;
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, [&titles] {
      if (QWidget* modal = QApplication::activeModalWidget()) {
        titles.push_back(modal->windowTitle().toStdString());
        QTest::keyClick(modal, Qt::Key_Escape);
      }
    });
    watch.start();
    enter();
    ProcessEvents();
    return titles;
  };
  const std::vector<std::string> none, stock{kStockTitle};
  EXPECT_EQ(opened([this] { Click("SURYO", 1); }), none) << "a quantity is typed already";
  EXPECT_EQ(opened([this] { Click("SURYO", 0); }), stock) << "a goods line without a quantity";
  EXPECT_EQ(view_->cellGuidance().guideRow, 0);
  // Entered again with no other cell in between (the cell the inquiry returned to).
  EXPECT_EQ(opened([this] { view_->cellGuidance().OnGridCellEntered(0, "SURYO", 0); }), none);
  EXPECT_EQ(sales_test::CurrentCell(*grid_), "SURYO@0");
}

TEST_F(CellGuidanceTest, TheProductListOpensAtOnceWhereTheClerkAskedForIt) {
  Click("SCODE", 1);
  EXPECT_FALSE(ReferenceWindowOpen());
  win::WritePrivateProfileString("NInpConfig", "NSmsm_inp", "1", "NUVO.CFG");
  view_->flags().inputSwitches.Read();
  Click("TANKA", 1);
  Click("SCODE", 0);
  EXPECT_TRUE(ReferenceWindowOpen());
  CloseReferenceWindows();
}

}  // namespace
