// A site set up as setup does it (host::SetUpSite): the sample company's projects can go on a
// slip at once, because setup switches their project classes on; a switch the site had already
// set stays as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "RegistSteps.h"
#include "host/SiteSetup.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/complus/TestCaller.h"
#include "platform/database/Database.h"
#include "platform/sample/SampleCompany.h"
#include "platform/schema/EmptyLayouts.h"
#include "platform/tools/RegistrySettings.h"
#include "platform/win/Registry.h"
#include "support/TempHome.h"

namespace {

using namespace nuvndfregist;
namespace sample = components::sample;

using ndfregist_test::kSlipDate;

std::string SwitchKey(std::string_view code) {
  return std::string(nuvtools::kClientKey) + "\\" + std::string(code);
}

class SiteProjectClasses : public ::testing::Test {
 protected:
  void SetUp() override {
    // The site turned project class 3 off for the second classification before setup ran.
    win::Registry::SetDword(win::RegistryRoot::LocalMachine, SwitchKey("3"), "200", 1);
    // No modules in the folder: the test registers the two it needs itself.
    const std::filesystem::path modules = std::filesystem::path(home_.path()) / "no-modules";
    std::filesystem::create_directories(modules);
    host::SetUpSite(modules.string());
    ASSERT_EQ(com::RegisterModule(NUVO_COMPONENTS_MODULE_PATH), com::S_OK);
    ASSERT_EQ(com::RegisterModule(NUVO_NDFREGIST_MODULE_PATH), com::S_OK);
    complus::testing::SetCallerAccountName("admin");
  }
  void TearDown() override {
    complus::testing::SetCallerAccountName(std::nullopt);
    database::Database::CloseThreadSession();
  }

  // A sales slip of Osaka by Suzuki of the purchase department, naming the projects given.
  static ado::RecordsetPtr Header(int32_t project2, int32_t project3) {
    ado::RecordsetPtr header;
    EXPECT_EQ(nuvschema::MakeNDfhRecordset(header), com::S_OK);
    header->AddNew();
    header->SetValue("NDfhDkbn", com::Variant(int16_t{50}));
    header->SetValue("NDfhDenku", com::Variant(int16_t{0}));
    header->SetValue("NDfhYmd1", com::Variant(kSlipDate));
    header->SetValue("NDfhYmd3", com::Variant(int32_t{0}));
    header->SetValue("NDfhLink1OldID", com::Variant(sample::kCustomerOsaka));
    header->SetValue("NDfhTanOldID", com::Variant(sample::kEmployeeSuzuki));
    header->SetValue("NDfhBmnOldID", com::Variant(sample::kDepartmentPurchase));
    header->SetValue("NDfhCykOldID", com::Variant(int32_t{0}));
    header->SetValue("NDfhNSykhID", com::Variant(int32_t{0}));
    header->SetValue("NDfhPj2ID", com::Variant(project2));
    header->SetValue("NDfhPj3ID", com::Variant(project3));
    header->Update();
    return header;
  }

  nuvo_test::TempHome home_;
};

TEST_F(SiteProjectClasses, SampleProjectsPassTheSlipChecksOfAFreshSite) {
  struct Case {
    const char* name;
    int32_t project2;
    int32_t project3;
    bool valid;
  };
  const Case cases[] = {
      {"no project", 0, 0, true},
      {"class 1 project, second classification", sample::kProjectNewShop, 0, true},
      {"class 2 project, second classification", sample::kProjectFair, 0, true},
      {"class 2 project, third classification", 0, sample::kProjectFair, true},
      {"class 3 project, third classification", 0, sample::kProjectInternal, true},
      {"class 3 project where the site switched it off", sample::kProjectInternal, 0, false},
  };
  auto services = std::make_unique<ndfregist_test::RegistSteps>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ado::RecordsetPtr header = Header(c.project2, c.project3);
    services->CheckSlipProjects(header.get(), nullptr, 0, 0);
    EXPECT_EQ(services->CheckCustomerHeader(*header), c.valid);
  }

  // Every switch of the sample's classes is there; the site's own one kept its value.
  for (const std::string_view code : sample::kProjectClassCodes) {
    for (const std::string_view key : {"100", "200", "300"}) {
      SCOPED_TRACE(std::string(code) + "/" + std::string(key));
      const auto value =
          win::Registry::GetDword(win::RegistryRoot::LocalMachine, SwitchKey(code), key);
      ASSERT_TRUE(value.has_value());
      EXPECT_EQ(*value, code == "3" && key == "200" ? 1u : 0u);
    }
  }
}

TEST_F(SiteProjectClasses, SetupOfASiteWithACompanyWritesNoSwitch) {
  // A site whose company is already there: setup again loads nothing and switches nothing on.
  win::Registry::DeleteKey(win::RegistryRoot::LocalMachine, SwitchKey("1"));
  const std::filesystem::path modules = std::filesystem::path(home_.path()) / "no-modules";
  host::SetUpSite(modules.string());
  EXPECT_FALSE(win::Registry::KeyExists(win::RegistryRoot::LocalMachine, SwitchKey("1")));
  EXPECT_FALSE(components::LoadSampleCompany(*database::Database::ThreadSession()));
}

}  // namespace
