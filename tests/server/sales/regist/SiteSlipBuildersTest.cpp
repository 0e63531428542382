// On a site set up as setup does it (host::SetUpSite), a purchase slip of the sample company
// passes its master and accounting-link checks (the sample's terms do not post journals), takes
// the next number of its series and gets its tax line.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "RegistSteps.h"
#include "host/SiteSetup.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/complus/CallScope.h"
#include "platform/complus/TestCaller.h"
#include "platform/database/Database.h"
#include "platform/database/Session.h"
#include "platform/database/Statement.h"
#include "platform/sample/SampleCompany.h"
#include "platform/schema/EmptyLayouts.h"
#include "support/TempHome.h"

namespace {

using namespace nuvndfregist;
namespace sample = components::sample;

using ndfregist_test::kSlipDate;

// This fixture makes a site through host::SetUpSite in a temporary home. The test then drives the
// registering steps one at a time instead of saving a whole slip, so each step's result can be
// looked at.
class SiteSlipBuilders : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder stays empty, so setup finds no modules in it; the two that the steps need are
    // registered by path below. A failed registration ends SetUp before the caller's name is set.
    const std::filesystem::path modules = std::filesystem::path(home_.path()) / "no-modules";
    std::filesystem::create_directories(modules);
    host::SetUpSite(modules.string());
    ASSERT_EQ(com::RegisterModule(NUVO_COMPONENTS_MODULE_PATH), com::S_OK);
    ASSERT_EQ(com::RegisterModule(NUVO_NDFREGIST_MODULE_PATH), com::S_OK);
    // BuildHeaderRow takes the input user from this account name; the test expects "admin" in
    // NDfhInputUserID.
    complus::testing::SetCallerAccountName("admin");
  }
  void TearDown() override {
    complus::testing::SetCallerAccountName(std::nullopt);
    // The thread's session is closed here, while home_ still exists, because members are destroyed
    // only after TearDown has run.
    database::Database::CloseThreadSession();
  }

  // Gives the number stored for slip kind 10, or 0 when the series has no row yet, so that "series
  // + 1" also holds for the first slip.
  static int32_t PurchaseSeries() {
    database::Statement query = database::Database::ThreadSession()->Prepare(
        "SELECT NDenNumber FROM NDen WHERE NDenDkbn = 10");
    return query.Step() ? query.Get(0).ToI4() : 0;
  }

  nuvo_test::TempHome home_;
};

TEST_F(SiteSlipBuilders, SamplePurchaseSlipIsCheckedNumberedAndTaxed) {
  ado::RecordsetPtr header;
  ASSERT_EQ(nuvschema::MakeNDfhRecordset(header), com::S_OK);
  header->AddNew();
  const std::pair<const char*, com::Variant> columns[] = {
      {"NDfhID", com::Variant(int32_t{0})},
      {"NDfhDkbn", com::Variant(int16_t{10})},
      {"NDfhDenku", com::Variant(int16_t{0})},
      {"NDfhDenno", com::Variant(int32_t{0})},
      {"NDfhTax", com::Variant(int16_t{1})},
      {"NDfhYmd1", com::Variant(kSlipDate)},
      {"NDfhYmd3", com::Variant(int32_t{0})},
      {"NDfhLink1OldID", com::Variant(sample::kSupplierHokkaido)},
      {"NDfhTanOldID", com::Variant(sample::kEmployeeSato)},
      {"NDfhBmnOldID", com::Variant(sample::kDepartmentPurchase)},
      {"NDfhPj2ID", com::Variant(int32_t{0})},
      {"NDfhPj3ID", com::Variant(int32_t{0})},
      {"NDfhOldID", com::Variant(int32_t{0})}};
  for (const auto& [name, value] : columns)
    header->SetValue(name, value);
  header->Update();
  ado::RecordsetPtr lines;
  ASSERT_EQ(nuvschema::MakeEmptyRecordset("NDfID", lines), com::S_OK);
  // One goods line whose amounts fit together: 1,000 at a rate of 0.10 gives the 100 in
  // NDfSotozei.
  lines->AddNew();
  lines->SetValue("NDfDkbn", com::Variant(int16_t{10}));
  lines->SetValue("NDfMkbn", com::Variant(int16_t{0}));
  lines->SetValue("NDfNSmsmOldID", com::Variant(sample::kProductTissue));
  lines->SetValue("NDfNEmsSoOldID", com::Variant(sample::kWarehouseMain));
  lines->SetValue("NDfTaxRate", com::Variant(com::Currency::Double(0.10)));
  lines->SetValue("NDfTaxCode", com::Variant("34"));
  lines->SetValue("NDfKingaku", com::Variant(com::Currency::Int(1000)));
  lines->SetValue("NDfSotozei", com::Variant(com::Currency::Int(100)));
  lines->Update();

  // Read before any step runs, as the base for both number checks below.
  const int32_t series = PurchaseSeries();
  auto regist = std::make_unique<ndfregist_test::RegistSteps>();
  complus::ObjectContext caller;
  // The build steps run inside this scope, and its Close below must answer S_OK before the series
  // is read back.
  complus::CallScope scope(caller);
  regist->CheckSlipProjects(header.get(), lines.get(), 0, 0);
  EXPECT_TRUE(regist->CheckMasters(*header, *lines));
  EXPECT_TRUE(regist->CheckAccountingLink(*header, *lines));
  const ado::RecordsetPtr built = regist->BuildHeaderRow(10, *header, 0, "J6360", 0, 0, 0);
  EXPECT_EQ(built->GetValue("NDfhDenno").ToI4(), series + 1);
  EXPECT_EQ(built->GetValue("NDfhInputUserID").ToText(), "admin");
  const auto records = regist->BuildDetailRecords(10, *built, *lines, "J6360", 0);
  // One line goes in and two come out: the goods line at index 0 and its tax line (class 7, NDfEda
  // 10001) at index 1, which carries the product of the goods line.
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[1].NDfMkbn, 7);
  EXPECT_EQ(records[1].NDfEda, 10001);
  EXPECT_EQ(records[1].NDfNSmsmOldID, sample::kProductTissue);
  EXPECT_EQ(scope.Close(), com::S_OK);
  // The stored series has moved by exactly one, so it agrees with the number in the built header.
  EXPECT_EQ(PurchaseSeries(), series + 1);
}

}  // namespace
