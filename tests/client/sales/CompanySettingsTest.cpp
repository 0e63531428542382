// The sales slip screen's company settings, all read from the one settings row: the date bounds
// of the header and of the register command, the amount rounding and the approval mode, with
// the row and for a company without it (each reader's own rule).
#include <gtest/gtest.h>

#include "client/sales/ClosedPeriod.h"
#include "client/sales/CompanyAmountRounding.h"
#include "client/sales/CompanyDateBounds.h"
#include "client/sales/FormChecks.h"
#include "platform/com/HResult.h"
#include "platform/database/Session.h"
#include "tests/client/sales/SalesSiteFixture.h"

namespace {

class CompanySettingsTest : public sales_test::SalesSiteFixture {
 protected:
  CompanySettingsTest() : SalesSiteFixture({NUVO_COMPONENTS_MODULE_PATH}) {}

  void SetUp() override {
    SalesSiteFixture::SetUp();
    session().Execute(
        "UPDATE CompLast SET CompLastStartDate = 20240101, CompLastDenCloseDateUri = 20240131, "
        "CompLastIntroduceDatePj2 = 20240401, CompLastIntroduceDatePj3 = 20240501, "
        "CompLastDeliveryDays = 3, CompLastHasuuWayHanbai = 2, "
        "CompLastDenApproveModeUriage = 1");
  }
};

TEST_F(CompanySettingsTest, EveryReaderTakesItsColumnsFromTheSettingsRow) {
  const j6360::SlipDateBounds header = j6360::ReadSlipDateBounds(20250331);
  EXPECT_EQ(header.first, 20240101);
  EXPECT_EQ(header.lowest, 20240101);
  EXPECT_EQ(header.last, 20250331);
  EXPECT_EQ(header.closing, 20240131);
  EXPECT_EQ(header.project2Start, 20240401);
  EXPECT_EQ(header.project3Start, 20240501);
  EXPECT_EQ(header.deliveryDays, 3);

  const j6360::SalesDateBounds registering = j6360::FormChecks::ReadDateBounds();
  EXPECT_EQ(registering.dataStart, 20240101);
  EXPECT_EQ(registering.closing, 20240131);

  EXPECT_EQ(j6360::ReadCompanyAmountRounding(), 2);
  EXPECT_EQ(j6360::ClosedPeriod::CompanyApprovalMode(), 1);
}

TEST_F(CompanySettingsTest, ACompanyWithoutItsRowKeepsEachReadersRule) {
  session().Execute("DELETE FROM CompLast");

  const j6360::SlipDateBounds header = j6360::ReadSlipDateBounds(20250331);
  EXPECT_EQ(header.first, 0);
  EXPECT_EQ(header.closing, 0);
  EXPECT_EQ(header.last, 20250331);
  EXPECT_EQ(j6360::ReadCompanyAmountRounding(), 0);
  EXPECT_EQ(j6360::ClosedPeriod::CompanyApprovalMode(), 0);
  // No period a slip could lie in: the register command refuses rather than pass every date.
  EXPECT_THROW(j6360::FormChecks::ReadDateBounds(), com::ComError);
}

}  // namespace
