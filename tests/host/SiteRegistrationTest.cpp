// Setting up a site registers the system's own installation, where the system information tool
// finds it: HOME under the client key and the version file it names.
#include <gtest/gtest.h>

#include <filesystem>

#include "host/SiteSetup.h"
#include "platform/win/Profile.h"
#include "platform/win/Registry.h"
#include "tests/support/TempHome.h"
#include "tools/sysinfo/ProductProbes.h"

namespace {

TEST(SiteRegistration, WritesHomeAndTheVersionFileTheReportShows) {
  nuvo_test::TempHome home;
  const std::string modules = home.file("modules");
  std::filesystem::create_directories(modules);
  host::SetUpSite(modules);

  const std::string folder = home.path() + "/";
  EXPECT_EQ(win::Registry::GetString(win::RegistryRoot::LocalMachine, "SOFTWARE\\Nuv\\NUVO\\CLIENT",
                                     "HOME"),
            folder);
  const std::string versionFile = folder + "BIN/VERSION.CFG";
  EXPECT_EQ(win::GetPrivateProfileString("APPNAME", "AppName", "", versionFile), "NUVO 販売管理");

  const sysdoc::ProductProbes probes(sysdoc::ToolSettings{}, folder + "ProgramData/");
  const std::string version = win::GetPrivateProfileString("VERSION", "Version", "", versionFile);
  EXPECT_FALSE(version.empty());
  EXPECT_EQ(probes.OwnProductVersion(),
            "\r\nNUVO 販売管理：\r\n\tVer." + version + " Rev." +
                win::GetPrivateProfileString("VERSION", "Revision", "", versionFile) + "\r\n");
}

}  // namespace
