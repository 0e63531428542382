// Units (the header's fields set and the item entered by code; the clerk's own road by keys on X is
// the clerk suite's, tests/clerk):
// A customer whose trading limit (its master's last day) comes before the arrival date its
// delivery days give: the clerk types the customer on the form, and the arrival date is kept
// the day before the limit with message 6533; a destination with a nearer limit of its own
// moves it again with its own message. On a real site, the form opened in the host.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/sales/ArrivalDateField.h"
#include "client/sales/HeaderState.h"
#include "client/sales/InputOrder.h"
#include "platform/ui/Button.h"
#include "tests/client/sales/FormKeys.h"
#include "tests/client/sales/SalesFormFixture.h"

namespace {

class CustomerLimitDateTest : public sales_test::SalesFormFixture<> {
 protected:
  void PrepareForm() override {
    view_->headerState().autoNumber = false;
    view_->SetDlgItemText(19101, "");
    view_->ShowDefaultDates(20240515);
    answers.boxes.clear();
  }
  void TypeCustomer(const std::string& code) {
    sales_test::EnterHeaderItem(*view_, j6360::kItemSlipNumber);
    sales_test::TypeKeys("1");
    sales_test::PressKey(Qt::Key_Return);
    ASSERT_EQ(view_->inputOrder().curItem, j6360::kItemCustomer);
    sales_test::TypeKeys(code);
    sales_test::PressKey(Qt::Key_Return);
    ASSERT_EQ(doc_->working().header.NDfhNTmsmTcd.Utf8(), code);
  }
  std::vector<int32_t> Messages() {
    const auto numbers = sales_test::MessageNumbers(answers.boxes, {1823, 6533, 6534});
    answers.boxes.clear();
    return numbers;
  }
};

TEST_F(CustomerLimitDateTest, TheArrivalDateIsKeptBeforeTheCustomersTradingLimit) {
  // Billed on arrival, ten days after the sale; traded with until the 20th.
  session().Execute(
      "UPDATE NTmsm SET NTmsmRevenueType = 2, NTmsmDeliveryDays = 10, NTmsmRealEndDate = 20240520 "
      "WHERE NTmsmTcd = 'C001'");
  TypeCustomer("C001");
  EXPECT_EQ(doc_->CustomerLimitDate(), 20240520);
  EXPECT_EQ(doc_->working().header.NDfhYmd3, 20240519);
  EXPECT_EQ(Messages(), std::vector<int32_t>{6533});

  // A destination traded with until the 18th: its limit is the one that holds, and said.
  view_->headerState().arrivalLimit = 20240518;
  doc_->working().header.NDfhNTmsm3Tcd.AssignUtf8("D001");
  doc_->working().header.NDfhNTmsm3DeliveryDays = 10;
  EXPECT_EQ(view_->arrivalDate().SetArrivalDate(2, true), 20240517);
  EXPECT_EQ(Messages(), std::vector<int32_t>{6534});

  // Within the limit nothing moves and nothing is said.
  doc_->working().header.NDfhNTmsm3Tcd.AssignUtf8("");
  doc_->working().header.NDfhNTmsmDeliveryDays = 3;
  EXPECT_EQ(view_->arrivalDate().SetArrivalDate(2, true), 20240518);
  EXPECT_EQ(Messages(), std::vector<int32_t>{});
}

}  // namespace
