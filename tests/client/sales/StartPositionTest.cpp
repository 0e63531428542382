// Where the sales slip form starts once it is open: on a company that keeps the lengths of its
// customer, product and employee codes the input waits on the first header item; without one of
// them the clerk is told and the host closes the screen, since codes of unknown length can be
// neither typed nor looked up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/sales/InputOrder.h"
#include "tests/client/sales/FormKeys.h"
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

}  // namespace
