// Where the sales slip form starts once it is open: on a company that keeps the lengths of its
// customer, product and employee codes the input waits on the first header item; without one of
// them the clerk is told and the host closes the screen, since codes of unknown length can be
// neither typed nor looked up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/common/NuvDateTimeCtrl.h"
#include "client/sales/FormCommands.h"
#include "client/sales/HeaderState.h"
#include "client/sales/InputOrder.h"
#include "client/sales/SlipRegistration.h"
#include "platform/sample/SampleCompany.h"
#include "platform/win/Profile.h"
#include "tests/client/sales/FormKeys.h"
#include "tests/client/sales/GoodsLines.h"
#include "tests/client/sales/SalesFormFixture.h"
#include "tests/support/UiTestSupport.h"

namespace {

using nuvo_test::ProcessEvents;

class StartPositionTest : public sales_test::SalesFormFixture<> {
 protected:
  StartPositionTest() : SalesFormFixture({.open = false}) {}
};

TEST_F(StartPositionTest, TheFormStartsOnTheSlipClassWhenEveryCodeLengthIsKept) {
  OpenForm();
  ASSERT_FALSE(HasFatalFailure());
  ProcessEvents();
  EXPECT_EQ(mainFrame_->screens().size(), 1u);
  for (const auto& box : answers.boxes)
    ADD_FAILURE() << box.text;
}

TEST_F(StartPositionTest, AMissingCodeLengthIsShownAndTheHostClosesTheScreen) {
  const struct {
    const char* what;
    int codeClass;
    const char* group;  // the code setting the company lacks
  } cases[] = {{"customers", 1, "100"}, {"products", 2, "100"}, {"employees", 1, "130"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string which = " WHERE HHistoryClass = " + std::to_string(c.codeClass) +
                              " AND HHistoryGroupCode = '" + c.group + "'";
    session().Execute("UPDATE HHistory SET HHistoryClass = 9" + which);
    answers.boxes.clear();
    ASSERT_NE(mainFrame_->OpenScreen("J6360"), nullptr) << mainFrame_->lastError();
    ProcessEvents();
    EXPECT_EQ(sales_test::MessageNumbers(answers.boxes, {1514}), std::vector<int32_t>{1514});
    EXPECT_TRUE(mainFrame_->screens().empty()) << "the host closed the screen";
    session().Execute("UPDATE HHistory SET HHistoryClass = " + std::to_string(c.codeClass) +
                      " WHERE HHistoryClass = 9");
  }
}

TEST_F(StartPositionTest, ANewSlipProposesTheSalesDateOfTheLastSlip) {
  OpenForm();
  ASSERT_FALSE(HasFatalFailure());
  ProcessEvents();
  // A slip of 2024-06-15 stored through the front.
  doc_->ClearSlip();
  auto& header = doc_->working().header;
  header.NDfhYmd1 = header.NDfhYmd2 = header.NDfhInputDate = 20240615;
  sales_test::PutCustomerC001(header);
  sales_test::PutGoodsLine(*doc_, 0,
                           {.product = components::sample::kProductNotebook,
                            .code = "P006",
                            .quantity = 2,
                            .price = 150});
  doc_->RecalcAllRows();
  doc_->CalcTaxLines();
  doc_->PrepareRowDates();
  header.NDfhKingaku1 = doc_->SumRowAmounts();
  doc_->AssignTaxLineProducts();
  doc_->NumberLines();
  ASSERT_NE(j6360::SlipRegistration::Register(doc_->working(), doc_->computerName()).id, 0);
  CloseHost();
  scope_ = std::make_unique<ui::ScopedInteraction>(answers);
  LogIn("yamada");
  OpenForm();
  ASSERT_FALSE(HasFatalFailure());
  ProcessEvents();
  auto* date = dynamic_cast<nuvclient::CNuvDateTimeCtrl*>(view_->GetDlgItem(19007));
  ASSERT_NE(date, nullptr);
  EXPECT_EQ(date->get_Date(), 20240615);
  EXPECT_EQ(doc_->working().header.NDfhYmd1, 20240615);
  EXPECT_EQ(commands_->defaultDate, 20240615);
}

TEST_F(StartPositionTest, AClassTheClerkDoesNotTypeIsTheDefaultOneAndTheInputGoesOn) {
  // The clerk's input items: the slip class is not typed, the default class is the third
  // named (5 仮納品), the employee and department follow the common ones.
  for (const auto& [key, value] : {std::pair{"TABSTOP00", "0"}, std::pair{"DEFAULTVAL00", "2"},
                                   std::pair{"DEFAULTVAL01", "1"}})
    win::WritePrivateProfileString("J6360", key, value, "NUVO.CFG");
  OpenForm();
  ASSERT_FALSE(HasFatalFailure());
  ProcessEvents();
  const j6360::HeaderState& header = view_->headerState();
  EXPECT_FALSE(view_->inputOrder().IsSet(j6360::kItemSlipClass));
  EXPECT_EQ(header.defaultDenku, 5);
  EXPECT_EQ(header.employeeChoice, 1);
  EXPECT_TRUE(header.numberOptional);
  EXPECT_EQ(view_->GetDlgItemText(19100), "5");
  EXPECT_GT(view_->inputOrder().curItem, j6360::kItemSlipClass) << "past the class";
}

}  // namespace
