// The six extra item cells of the detail grid in the wide layouts, on a real site: a goods line
// shows its item values (an item nobody filled is 0), a line of any other kind and a line
// without a product show nothing there, also after the layout is chosen again.
#include <gtest/gtest.h>

#include <QPixmap>
#include <QWidget>

#include <filesystem>
#include <string>

#include "client/common/NuvTbl2.h"
#include "client/sales/FormFlags.h"
#include "client/sales/InputOrder.h"
#include "client/sales/J6360Doc.h"
#include "client/sales/J6360Form.h"
#include "client/sales/LineArithmetic.h"
#include "client/sales/SlipCommands.h"
#include "client/sales/SlipTotals.h"
#include "platform/com/Currency.h"
#include "platform/sample/SampleCompany.h"
#include "tests/client/sales/GoodsLines.h"
#include "tests/client/sales/SalesFormFixture.h"
#include "tests/support/UiTestSupport.h"

namespace {

using com::Currency;
namespace sample = components::sample;

constexpr const char* kItems[6] = {"SITEM1", "SITEM2", "SITEM3", "UITEM1", "UITEM2", "UITEM3"};

class ExtraItemCellsTest : public sales_test::SalesFormFixture<> {
 protected:
  void PrepareForm() override {
    auto& header = doc_->working().header;
    header.NDfhLink1OldID = sample::kCustomerTokyo;
    header.NDfhNTmsmTcd.AssignUtf8("C001");
    header.NDfhTax = 1;
    view_->SelectGridLayout(3, true);
    answers.boxes.clear();
  }
};

TEST_F(ExtraItemCellsTest, OnlyAGoodsLineShowsItsItemValues) {
  // Line 0: goods with the first and fourth items filled; line 1: goods with no item filled;
  // line 2: a discount line with an item value left in its fields; line 3: no product.
  sales_test::PutGoodsLine(
      *doc_, 0, {.product = sample::kProductNotebook, .code = "P006", .quantity = 2, .price = 150});
  doc_->GetRowPtr(0)->NDfSItem1 = Currency::Text("2.5");
  doc_->GetRowPtr(0)->NDfUItem1 = Currency::Int(4);
  sales_test::PutGoodsLine(
      *doc_, 1, {.product = sample::kProductTea, .code = "P002", .quantity = 1, .price = 120});
  sales_test::PutGoodsLine(
      *doc_, 2, {.product = sample::kProductTissue, .code = "P004", .quantity = 10, .price = 0});
  doc_->GetRowPtr(2)->NDfMkbn = 3;
  doc_->GetRowPtr(2)->NDfSItem2 = Currency::Int(7);
  doc_->GetRowPtr(3)->NDfUItem3 = Currency::Int(9);
  const struct {
    int32_t row;
    const char* shown[6];  // nullptr: the cell is empty
  } rows[] = {
      {0, {"2.5", "0", "0", "4", "0", "0"}},
      {1, {"0", "0", "0", "0", "0", "0"}},
      {2, {}},
      {3, {}},
  };
  for (const bool again : {false, true}) {
    if (again)
      view_->SelectGridLayout(4, true);
    else
      view_->ShowRows(-1);
    for (const auto& r : rows) {
      for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(std::string(kItems[i]) + " of line " + std::to_string(r.row) +
                     (again ? " after the layout is chosen again" : ""));
        const com::Variant value = grid_->GetCellValue(0, kItems[i], r.row);
        if (r.shown[i] == nullptr) {
          EXPECT_TRUE(value.IsEmpty());
          continue;
        }
        ASSERT_EQ(value.vt(), com::VT_CY);
        EXPECT_EQ(value.cy(), Currency::Text(r.shown[i]));
      }
    }
  }
  std::filesystem::create_directories(NUVO_TEST_OUTPUT_DIR);
  grid_->put_TopRow(0);
  nuvo_test::ProcessEvents();
  mainFrame_->widget()->grab().save(
      QString::fromStdString(std::string(NUVO_TEST_OUTPUT_DIR) + "/j6360-extra-items.png"));
  EXPECT_TRUE(answers.boxes.empty());
}

}  // namespace
