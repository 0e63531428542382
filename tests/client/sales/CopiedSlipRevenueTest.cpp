// A copied sales slip takes its revenue basis from the customer's master record at the slip date
// (the customer master component by CLSID): the record's revenue type, 0 without a record, and 0
// after a shown failure, the copy made all the same. On a real site without the host.
#include <gtest/gtest.h>

#include <string>

#include "client/common/Utility.h"
#include "client/sales/J6360Doc.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/components/interfaces/RegistrationInterfaces.h"
#include "platform/sample/SampleCompany.h"
#include "platform/ui/Interaction.h"
#include "tests/client/sales/SalesSiteFixture.h"
#include "tests/support/UiTestSupport.h"

namespace {

namespace sample = components::sample;

class CopiedSlipRevenueTest : public sales_test::SalesSiteFixture {
 protected:
  CopiedSlipRevenueTest() : SalesSiteFixture({NUVO_COMPONENTS_MODULE_PATH}) {}

  void SetUp() override {
    SalesSiteFixture::SetUp();
    // The Tokyo customer's versions: revenue type 1 up to 2024/03/31, then 2.
    session().Execute("UPDATE NTmsm SET NTmsmRevenueType = NTmsmID WHERE NTmsmID IN (1, 2)");
  }

  // A stored slip of `customer` on `date` with revenue basis 9, copied; the copy's basis.
  int16_t CopiedBasis(int32_t customer, int32_t date) {
    j6360::CJ6360Doc doc;
    doc.ClearSlip();
    auto& header = doc.working().header;
    header.NDfhID = 41;
    header.NDfhDenno = 7;
    header.NDfhLink1OldID = customer;
    header.NDfhYmd1 = date;
    header.NDfhKijun = 9;
    doc.CopySlip();
    EXPECT_EQ(header.NDfhID, 0) << "the copy is made";
    EXPECT_EQ(header.NDfhDenno, 0);
    return header.NDfhKijun;
  }

  nuvo_test::RecordingInteraction answers;
  ui::ScopedInteraction scope{answers};
};

TEST_F(CopiedSlipRevenueTest, TheCopyTakesTheCustomersRevenueTypeAtTheSlipDate) {
  const struct {
    const char* what;
    int32_t customer;
    int32_t date;
    int16_t basis;
  } cases[] = {
      {"first version", sample::kCustomerTokyo, 20240331, 1},
      {"second version", sample::kCustomerTokyo, 20240515, 2},
      {"a customer without a revenue type", sample::kCustomerOsaka, 20240515, 0},
      {"before the customer starts", sample::kCustomerFukuoka, 20240515, 0},
      {"no customer", 0, 20240515, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(CopiedBasis(c.customer, c.date), c.basis);
  }
  EXPECT_TRUE(answers.boxes.empty());

  // A master that cannot be read is shown; the copy goes on with basis 0.
  com::ClassOverride failing(components::kClsidMasterRegistration,
                             [](const com::IID&, void**) { return com::E_FAIL; });
  EXPECT_EQ(CopiedBasis(sample::kCustomerTokyo, 20240515), 0);
  ASSERT_EQ(answers.boxes.size(), 1u);
  EXPECT_EQ(answers.boxes[0].caption, "売上伝票");
}

}  // namespace
