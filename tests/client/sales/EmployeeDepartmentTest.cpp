// Units (the header's fields set by code; the clerk's own road by keys on X is the clerk suite's,
// tests/clerk):
// The department that follows an employee typed into the sales slip header, on a real site: it
// is taken when it exists at the sales date; when the department master cannot be asked, the
// failure is shown and the slip keeps the employee without a department.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/common/Utility.h"
#include "client/sales/FormFlags.h"
#include "client/sales/HeaderFieldChecks.h"
#include "client/sales/InputOrder.h"
#include "client/sales/J6360Doc.h"
#include "client/sales/J6360Form.h"
#include "client/sales/LineArithmetic.h"
#include "client/sales/SlipCommands.h"
#include "client/sales/SlipTotals.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/components/interfaces/ScreenInterfaces.h"
#include "platform/sample/SampleCompany.h"
#include "tests/client/sales/SalesFormFixture.h"

namespace {

namespace sample = components::sample;

class EmployeeDepartmentTest : public sales_test::SalesFormFixture<> {
 protected:
  void PrepareForm() override {
    view_->ShowDefaultDates(20240515);
    answers.boxes.clear();
  }
};

TEST_F(EmployeeDepartmentTest, ADepartmentThatCannotBeAskedIsLeftOutAndTheEmployeeTaken) {
  const auto& header = doc_->working().header;
  view_->SetDlgItemText(19082, "0002");
  {
    com::ClassOverride failing(components::kClsidMasterReader,
                               [](const com::IID&, void**) { return com::E_FAIL; });
    EXPECT_TRUE(view_->headerChecks().LeaveEmployee());
  }
  ASSERT_EQ(answers.boxes.size(), 2u);  // the failure, then the department left out
  EXPECT_EQ(answers.boxes[1].text, nuvclient::CUtility::LoadMessageText(5034));
  EXPECT_EQ(header.NDfhEmployeeCode.Utf8(), "0002");
  EXPECT_EQ(header.NDfhBmnOldID, 0);
  EXPECT_TRUE(header.NDfhSoshikiCode.empty());
  EXPECT_EQ(view_->GetDlgItemText(19083), "");

  answers.boxes.clear();
  view_->SetDlgItemText(19082, "0003");
  EXPECT_TRUE(view_->headerChecks().LeaveEmployee());
  EXPECT_TRUE(answers.boxes.empty());
  EXPECT_EQ(header.NDfhBmnOldID, sample::kDepartmentPurchase);
  EXPECT_EQ(view_->GetDlgItemText(19083), header.NDfhSoshikiCode.Utf8());
  EXPECT_FALSE(header.NDfhSoshikiCode.empty());
}

}  // namespace
