// Setting up a site registers the screen plug-ins it finds by their program ids.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "host/ScreenSetup.h"
#include "host/SiteSetup.h"
#include "platform/ui/ScreenPrograms.h"
#include "tests/support/TempHome.h"

namespace {

TEST(ScreenSetup, EveryScreenLibraryIsAModuleTheSetUpLooksFor) {
  for (const auto& entry : host::ScreenLibraries()) {
    SCOPED_TRACE(entry.library);
    EXPECT_NE(std::find(host::ModuleNames().begin(), host::ModuleNames().end(), entry.library),
              host::ModuleNames().end());
    EXPECT_FALSE(entry.programs.empty());
  }
  EXPECT_FALSE(host::IsScreenLibrary("NuvNMon"));
  EXPECT_THROW(host::RegisterScreenLibrary("NuvNMon", "/x.so"), std::invalid_argument);
}

TEST(ScreenSetup, SettingUpASiteRegistersTheScreenLibrariesFoundByProgramId) {
  nuvo_test::TempHome home;
  const std::string modules = home.file("modules");
  std::filesystem::create_directories(modules);
  // The set-up registers without loading: an empty file stands for the built library.
  std::ofstream(modules + "/libJ6361.so").put('\0');

  const host::SetupReport report = host::SetUpSite(modules);
  EXPECT_EQ(report.registeredModules, (std::vector<std::string>{modules + "/libJ6361.so"}));
  for (const char* id : {"J6361", "P6361", "P9461"}) {
    SCOPED_TRACE(id);
    const auto program = ui::FindScreenProgram(id);
    ASSERT_TRUE(program);
    EXPECT_EQ(program->modulePath, modules + "/libJ6361.so");
  }
  EXPECT_EQ(ui::FindScreenProgram("P6361")->caption, "仕入伝票チェックリスト");
  EXPECT_FALSE(ui::FindScreenProgram("J6360"));  // not built, not registered
}

}  // namespace
