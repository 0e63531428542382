// Units (the source set by code; the clerk's own road by keys on X is the clerk suite's,
// tests/clerk):
// A source slip the sales slip server cannot build a sales slip from (a line whose product the
// master does not know): the take-over answers 3 and leaves the document's slip and locks as
// they were, while the source's approval is still noted. On a real site with the real fronts.
#include <gtest/gtest.h>

#include <string>

#include "client/sales/J6360Doc.h"
#include "platform/sample/SampleCompany.h"
#include "platform/ui/Interaction.h"
#include "tests/client/sales/SalesSiteFixture.h"
#include "tests/client/sales/SourceSlipRows.h"
#include "tests/support/UiTestSupport.h"

namespace {

using j6360::CJ6360Doc;
namespace sample = components::sample;

class TakeOverNotBuiltTest : public sales_test::SalesSiteFixture {
 protected:
  TakeOverNotBuiltTest()
      : SalesSiteFixture({NUVO_COMPONENTS_MODULE_PATH, NUVO_NDFREGIST_MODULE_PATH,
                          NUVO_NMON_MODULE_PATH, NUVO_NJUCREGIST_MODULE_PATH,
                          NUVO_NSYKREGIST_MODULE_PATH}) {}

  nuvo_test::RecordingInteraction answers;
  ui::ScopedInteraction scope{answers};
};

TEST_F(TakeOverNotBuiltTest, AnOrderTheServerCannotBuildFromAnswers3AndChangesNothing) {
  const int32_t taken = sales_test::InsertOrder({.number = 801, .date = 20240201}, 2);
  const int32_t unknownProduct =
      sales_test::InsertOrder({.number = 802, .date = 20240201, .approved = true}, 4);
  session().Execute("UPDATE NJucd SET NJucdNSmsmOldID = 999999 WHERE NJucdNHedID = " +
                    std::to_string(unknownProduct));
  CJ6360Doc doc;
  doc.ClearSlip();
  doc.LoadTaxCodes();
  ASSERT_TRUE(doc.LoadTaxRates());
  auto& header = doc.working().header;
  header.NDfhYmd1 = header.NDfhYmd2 = 20240515;
  header.NDfhLink1OldID = sample::kCustomerTokyo;
  header.NDfhNTmsmTcd.AssignUtf8("C001");
  header.NDfhTanOldID = sample::kEmployeeYamada;
  header.NDfhBmnOldID = sample::kDepartmentSales;
  header.NDfhTax = 1;
  header.NDfhNJuchID = taken;
  ASSERT_EQ(doc.TakeOverLinkedSlip(80, 0), 0);
  const int32_t lock = doc.GetTakeOverLockId();
  ASSERT_GT(lock, 0);
  ASSERT_FALSE(doc.OrderSourceApproved());
  const j6360::SalesSlip before = doc.working();

  doc.working().header.NDfhNJuchID = unknownProduct;
  EXPECT_EQ(doc.TakeOverLinkedSlip(80, 0), 3);
  EXPECT_TRUE(doc.OrderSourceApproved()) << "noted before the server was asked";
  doc.working().header.NDfhNJuchID = taken;
  EXPECT_EQ(doc.working(), before);
  EXPECT_EQ(doc.GetTakeOverLockId(), lock);
  EXPECT_EQ(doc.IsModified(), 0);
  EXPECT_TRUE(answers.boxes.empty());
  EXPECT_TRUE(doc.UnlockRecords());
}

}  // namespace
