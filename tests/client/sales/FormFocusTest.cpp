// Units (the cursor and the current item set by code; the clerk's own road by keys on X is the
// clerk suite's, tests/clerk):
// The controls of the sales slip form that take the input outside the floating editors and the
// grid, on a real site with the form opened by the host: a date control taken by the clerk
// becomes the current item, shows its hint and checks again the item the clerk left; the
// tax-rate box and the tax editor do the same, and a tax typed into the editor corrects the
// slip's tax of the rate chosen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <string>
#include <vector>

#include "client/common/Utility.h"
#include "client/sales/FormFlags.h"
#include "client/sales/HeaderState.h"
#include "client/sales/InputOrder.h"
#include "client/sales/J6360Doc.h"
#include "client/sales/J6360Form.h"
#include "client/sales/LineArithmetic.h"
#include "client/sales/SlipAmounts.h"
#include "client/sales/SlipCommands.h"
#include "client/sales/SlipTotals.h"
#include "platform/sample/SampleCompany.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Frame.h"
#include "tests/client/sales/FormKeys.h"
#include "tests/client/sales/GoodsLines.h"
#include "tests/client/sales/SalesFormFixture.h"
#include "tests/support/UiTestSupport.h"

namespace {

using com::Currency;
using nuvo_test::ProcessEvents;
namespace sample = components::sample;

class FormFocusTest : public sales_test::SalesFormFixture<> {
 protected:
  void PrepareForm() override {
    view_->headerState().autoNumber = false;
    view_->SetDlgItemText(19101, "");
    view_->ShowDefaultDates(20240515);
    answers.boxes.clear();
  }
  int32_t item() const { return view_->inputOrder().curItem; }
  // The clerk clicks into control `id`: it takes the focus and the form handles what it posts.
  void FocusInto(int32_t id) {
    view_->GetDlgItem(id)->widget()->setFocus(Qt::MouseFocusReason);
    ProcessEvents();
  }
  std::string Hint() const { return mainFrame_->GetPaneText(0); }
  // The hint of `message` as the pane shows it: its lines on one line.
  static std::string WholeHint(int32_t message) {
    return nuvclient::CUtility::LoadHintText(message);
  }
  std::vector<int32_t> Messages(const std::vector<int32_t>& known) {
    const auto numbers = sales_test::MessageNumbers(answers.boxes, known);
    answers.boxes.clear();
    return numbers;
  }
};

TEST_F(FormFocusTest, ADateControlTakenByTheClerkChecksTheItemLeftAgain) {
  sales_test::TypeSlipNumberAndCustomer(*view_);
  ASSERT_EQ(doc_->working().header.NDfhLink1OldID, sample::kCustomerTokyo);
  answers.boxes.clear();
  // An employee code no employee has, left by a click into the sales date: refused, the input
  // back on the employee.
  sales_test::EnterHeaderItem(*view_, j6360::kItemEmployee);
  sales_test::TypeKeys("9999");
  FocusInto(19007);
  EXPECT_EQ(Messages({1793}), std::vector<int32_t>{1793});
  EXPECT_EQ(item(), j6360::kItemEmployee);
  EXPECT_EQ(view_->GetDlgItemText(19082), doc_->working().header.NDfhEmployeeCode.Utf8());
  // From the contact into the billing date: the date is the current item, with its hint.
  sales_test::EnterHeaderItem(*view_, j6360::kItemContact);
  FocusInto(19009);
  EXPECT_TRUE(answers.boxes.empty());
  EXPECT_EQ(item(), j6360::kItemBillingDate);
  EXPECT_EQ(view_->inputOrder().prevItem, j6360::kItemBillingDate) << "the contact passed";
  EXPECT_EQ(Hint(), WholeHint(2411));
  // The sales date taken from the billing date keeps the date shown to compare with later.
  FocusInto(19007);
  EXPECT_EQ(item(), j6360::kItemSalesDate);
  EXPECT_EQ(view_->headerState().dateAtFocus, 20240515);
  EXPECT_EQ(Hint(), WholeHint(2410));
  EXPECT_TRUE(answers.boxes.empty());
}

// A click into the grid leaves the header item through its check: a refused code keeps the
// input in the header, an accepted one lets the grid take it.
TEST_F(FormFocusTest, AClickIntoTheGridLeavesTheHeaderItemThroughItsCheck) {
  sales_test::TypeSlipNumberAndCustomer(*view_);
  answers.boxes.clear();
  const auto click = [&](const char* key, int32_t row) {
    int32_t l = 0, t = 0, r = 0, b = 0;
    ASSERT_TRUE(grid_->GetCellTextRect(0, key, row, &l, &t, &r, &b)) << key;
    QTest::mouseClick(grid_->widget(), Qt::LeftButton, Qt::NoModifier,
                      QPoint((l + r) / 2, (t + b) / 2));
    ProcessEvents();
  };
  sales_test::EnterHeaderItem(*view_, j6360::kItemEmployee);
  sales_test::TypeKeys("9999");
  click("SCODE", 0);
  EXPECT_EQ(Messages({1793}), std::vector<int32_t>{1793});
  EXPECT_EQ(item(), j6360::kItemEmployee);
  EXPECT_NE(sales_test::CurrentCell(*grid_), "SCODE@0");
  sales_test::EnterHeaderItem(*view_, j6360::kItemEmployee);
  sales_test::PressKey(Qt::Key_A, Qt::ControlModifier);
  sales_test::TypeKeys("0002");
  click("SCODE", 0);
  EXPECT_TRUE(answers.boxes.empty());
  EXPECT_EQ(doc_->working().header.NDfhTanOldID, sample::kEmployeeSuzuki);
  EXPECT_EQ(sales_test::CurrentCell(*grid_), "SCODE@0");
  EXPECT_EQ(item(), j6360::kItemProductCode);
}

TEST_F(FormFocusTest, TheTaxBoxAndEditorTakeTheInputAndTheEditorCorrectsTheSlipsTax) {
  // Fukuoka mart is taxed on each slip: the box and the editor are offered.
  view_->ShowDefaultDates(20240603);
  auto& header = doc_->working().header;
  header.NDfhLink1OldID = sample::kCustomerFukuoka;
  header.NDfhNTmsmTcd.AssignUtf8("C004");
  header.NDfhTanOldID = sample::kEmployeeYamada;
  header.NDfhBmnOldID = sample::kDepartmentSales;
  header.NDfhTax = 2;
  sales_test::PutGoodsLine(*doc_, 0,
                           {sample::kProductNotebook, "P006", "ノート", 12, 180, "0.1", "10"});
  Retotal();
  ASSERT_EQ(view_->GetDlgItemText(19091), "216");
  ASSERT_TRUE(view_->GetDlgItem(19108)->IsWindowEnabled());
  sales_test::EnterHeaderItem(*view_, j6360::kItemRemarks);
  FocusInto(19108);
  EXPECT_EQ(item(), 24);
  EXPECT_EQ(Hint(), WholeHint(2447));
  FocusInto(19080);
  EXPECT_EQ(item(), 23);
  EXPECT_EQ(Hint(), WholeHint(2448));
  // The clerk's tax for the rate: 250 instead of 216, the tax-included total with it.
  sales_test::PressKey(Qt::Key_A, Qt::ControlModifier);
  sales_test::TypeKeys("250");
  FocusInto(19021);
  EXPECT_EQ(view_->GetDlgItemText(19091), "250");
  EXPECT_EQ(view_->GetDlgItemText(19060), "2,410");
  EXPECT_EQ(header.NDfhKingaku2, Currency::Int(250));
  // Enter in the editor goes on to the register button with an empty hint; Shift+Enter back to
  // the box.
  FocusInto(19080);
  sales_test::PressKey(Qt::Key_Return);
  EXPECT_TRUE(view_->GetDlgItem(19021)->widget()->hasFocus());
  EXPECT_EQ(Hint(), "");
  FocusInto(19080);
  sales_test::PressKey(Qt::Key_Return, Qt::ShiftModifier);
  EXPECT_TRUE(view_->GetDlgItem(19108)->widget()->hasFocus());
  // The tax line of the rate the box shows carries it.
  auto* box = dynamic_cast<ui::CComboBox*>(view_->GetDlgItem(19108));
  ASSERT_NE(box, nullptr);
  const auto chosen = static_cast<size_t>(box->GetCurSel());
  EXPECT_EQ(doc_->amounts().entries()[chosen].rate, Currency::Text("0.1"));
  EXPECT_EQ(doc_->working().taxLines[chosen].NDfSotozei, Currency::Int(250));
  EXPECT_TRUE(answers.boxes.empty());
}

}  // namespace
