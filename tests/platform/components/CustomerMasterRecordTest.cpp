// The customer record the master registration component answers by history id at a date (the
// record a copied sales slip takes its revenue type from).
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ComponentsFixture.h"
#include "platform/components/interfaces/RegistrationInterfaces.h"
#include "platform/sample/SampleCompany.h"

namespace {

using namespace components;
namespace sample = components::sample;

class CustomerMasterRecordTest : public nuvo_test::ComponentsFixture {
 protected:
  void SetUp() override {
    ComponentsFixture::SetUp();
    LoadSampleCompany(session());
    // The Tokyo customer's two versions tell apart by their revenue types.
    session().Execute("UPDATE NTmsm SET NTmsmRevenueType = NTmsmID WHERE NTmsmID IN (1, 2)");
  }
};

TEST_F(CustomerMasterRecordTest, TheCustomersRecordValidAtTheDate) {
  const struct {
    const char* what;
    int32_t oldId;
    int32_t date;
    std::optional<int32_t> version;  // NTmsmID of the row answered; none for no row
  } cases[] = {
      {"the first version's last day", sample::kCustomerTokyo, 20240331, 1},
      {"the second version's first day", sample::kCustomerTokyo, 20240401, 2},
      {"an open version", sample::kCustomerOsaka, 99991230, 3},
      {"before the customer starts", sample::kCustomerFukuoka, 20240531, std::nullopt},
      {"no such customer", 9999, 20240515, std::nullopt},
  };
  auto master = Create<IMasterRegistration>(kClsidMasterRegistration);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ado::RecordsetPtr rows;
    ASSERT_EQ(master->GetMasterRecord(8, c.oldId, c.date, rows), com::S_OK);
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(rows->RecordCount(), c.version ? 1 : 0);
    if (!c.version)
      continue;
    rows->MoveFirst();
    EXPECT_EQ(rows->GetValue("NTmsmID").ToI4(), *c.version);
    EXPECT_EQ(rows->GetValue("NTmsmOldID").ToI4(), c.oldId);
    if (*c.version <= 2) {
      EXPECT_EQ(rows->GetValue("NTmsmRevenueType").ToI4(), *c.version);
    }
  }

  // Only the customer's kind is read here: any other is refused with its reason.
  for (const int16_t kind : {0, 4, 67}) {
    SCOPED_TRACE(kind);
    ado::RecordsetPtr rows;
    EXPECT_EQ(master->GetMasterRecord(kind, sample::kCustomerTokyo, 20240515, rows),
              com::E_INVALIDARG);
    EXPECT_EQ(rows, nullptr);
    const auto info = com::GetErrorInfo();
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->guid, IMasterRegistration::kIid);
    EXPECT_NE(info->description.find(std::to_string(kind)), std::string::npos);
  }
}

}  // namespace
