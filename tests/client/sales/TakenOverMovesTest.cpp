// Units (the cursor put on cells by code, as clicks would; the clerk's own road by keys on X is the
// clerk suite's, tests/clerk):
// Where the cursor may go on lines taken over from an order-received slip, and on a shipment
// line whose instruction leaves nothing to enter, on a real site: an order typed into its number
// field is taken over through the pending-slip list and the inspection dialog, then cells of its
// line are clicked.
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <QWidget>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "client/common/NuvTbl2.h"
#include "client/sales/CellMoves.h"
#include "client/sales/FormFlags.h"
#include "client/sales/InputOrder.h"
#include "client/sales/J6360Doc.h"
#include "client/sales/J6360Form.h"
#include "client/sales/LineArithmetic.h"
#include "client/sales/LinkedSlips.h"
#include "client/sales/SlipCommands.h"
#include "client/sales/SlipTotals.h"
#include "platform/sample/SampleCompany.h"
#include "tests/client/sales/SalesFormFixture.h"
#include "tests/client/sales/SourceSlipRows.h"
#include "tests/support/ModalSteps.h"
#include "tests/support/UiTestSupport.h"

namespace {

using com::Currency;
using com::Variant;
using nuvo_test::ProcessEvents;
namespace sample = components::sample;

using nuvo_test::ModalSteps;
using nuvo_test::Press;
using nuvo_test::TakeFirst;

class TakenOverMovesTest : public sales_test::SalesFormFixture<> {
 protected:
  TakenOverMovesTest()
      : SalesFormFixture(
            {.moreModules = {NUVO_NJUCREGIST_MODULE_PATH, NUVO_NSYKREGIST_MODULE_PATH}}) {}

  void PrepareForm() override {
    doc_->LoadTaxCodes();
    auto& header = doc_->working().header;
    header.NDfhYmd1 = header.NDfhYmd2 = 20240215;
    header.NDfhLink1OldID = sample::kCustomerTokyo;
    header.NDfhNTmsmTcd.AssignUtf8("C001");
    header.NDfhTax = 1;
    // The input has left the header for the grid.
    view_->inputOrder().curItem = j6360::kItemFirstGrid;
    answers.boxes.clear();
  }

  // An order-received slip of one line of `quantity` tissues, of a condition class not 0.
  static void Order(int32_t number, int quantity) {
    sales_test::InsertOrder({.number = number, .conditionClass = 1, .date = 20240201}, quantity);
  }
  // Clicks `key` of `row` and answers where the cursor is once the moves are made.
  std::string ClickCell(const char* key, int32_t row) {
    grid_->SetFocus();
    ProcessEvents();
    int32_t l = 0, t = 0, r = 0, b = 0;
    EXPECT_TRUE(grid_->GetCellTextRect(0, key, row, &l, &t, &r, &b)) << key;
    QTest::mouseClick(grid_->widget(), Qt::LeftButton, Qt::NoModifier,
                      QPoint((l + r) / 2, (t + b) / 2));
    ProcessEvents();
    int32_t at = -1;
    const std::string column = grid_->GetCurCell(&at, nullptr);
    return column + "@" + std::to_string(at);
  }
};

TEST_F(TakenOverMovesTest, ALineTakenOverForItsWholeQuantityIsEnteredAtItsInstruction) {
  Order(801, 3);
  view_->SetDlgItemText(19093, "801");
  {
    ModalSteps steps({TakeFirst, Press("全点出荷・入力")});
    ASSERT_EQ(view_->linkedSlips().CheckLinkedNumber(80), 1);
  }
  ASSERT_TRUE(view_->linkedSlips().takenOver());
  ASSERT_EQ(doc_->GetRowPtr(0)->NDfSiji, 1);
  ASSERT_NE(doc_->GetRowPtr(0)->NDfNJucdID, 0);
  // The instruction is the line's to change; its product code is passed over to what remains.
  EXPECT_EQ(ClickCell("SHUKKA", 0), "SHUKKA@0");
  const std::string fromCode = ClickCell("SCODE", 0);
  EXPECT_NE(fromCode, "SCODE@0");
  EXPECT_EQ(fromCode.substr(fromCode.find('@')), "@0");
  // The row-kind cell before a taken-over line sends the input to its instruction.
  for (const char* from : {"", "HINMEI"}) {
    SCOPED_TRACE(from);
    view_->inputOrder().prevItem = 32;
    view_->cellMoves().curColumn = from;
    EXPECT_FALSE(view_->cellMoves().BeforeMove("MASTER", 0));
    ProcessEvents();
    int32_t at = -1;
    EXPECT_EQ(grid_->GetCurCell(&at, nullptr), "SHUKKA");
    EXPECT_EQ(at, 0);
  }
  for (const auto& box : answers.boxes)
    ADD_FAILURE() << box.text;
}

TEST_F(TakenOverMovesTest, AShipmentLineWithNothingToEnterIsSelectedWhole) {
  // A line from a shipment not to be shipped (instruction 9): every column is passed over.
  j6360::SalesSlipLine& line = *doc_->GetRowPtr(1);
  line.NDfNSmsmOldID = sample::kProductNotebook;
  line.NDfNSmsmScd.AssignUtf8("P006");
  line.NDfMei.AssignUtf8("ノートＡ４");
  line.NDfSuryo = Currency::Int(2);
  line.NDfNSykdID = 77;
  line.NDfSiji = 9;
  doc_->UpdateRowUsed(1);
  view_->ShowRows(-1);
  grid_->ClearSelection();
  ASSERT_EQ(ClickCell("SCODE", 0), "SCODE@0");
  EXPECT_EQ(ClickCell("SCODE", 1), "SCODE@0") << "the move is refused";
  int32_t c1 = 0, c2 = 0, r1 = 0, r2 = 0;
  ASSERT_TRUE(grid_->GetSelectRange(&c1, &c2, &r1, &r2));
  EXPECT_EQ(r1, 1);
  EXPECT_EQ(r2, 1);
}

}  // namespace
