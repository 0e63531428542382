// Setting up a site registers the system's own installation, where the system information tool
// finds it: HOME under the client key and the version file it names.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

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

// The print forms shipped beside the modules are installed into the site's forms folder; a form
// the site holds already is its own and stays as it is.
TEST(SiteRegistration, InstallsTheShippedPrintFormsAndKeepsTheSitesOwn) {
  nuvo_test::TempHome home;
  const std::string modules = home.file("modules");
  std::filesystem::create_directories(modules + "/forms");
  std::ofstream(modules + "/forms/J7420-0.json") << R"({"shipped": 0})";
  std::ofstream(modules + "/forms/J7420-1.json") << R"({"shipped": 1})";
  std::ofstream(modules + "/forms/notes.txt") << "not a form";
  const std::string site = home.file("Forms");
  std::filesystem::create_directories(site);
  std::ofstream(site + "/J7420-1.json") << R"({"own": 1})";

  const host::SetupReport report = host::SetUpSite(modules);
  EXPECT_EQ(report.installedForms, std::vector<std::string>{"J7420-0.json"});
  const auto read = [](const std::string& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  EXPECT_EQ(read(site + "/J7420-0.json"), R"({"shipped": 0})");
  EXPECT_EQ(read(site + "/J7420-1.json"), R"({"own": 1})");
  EXPECT_FALSE(std::filesystem::exists(site + "/notes.txt"));
  EXPECT_TRUE(host::InstallPrintForms(modules).empty()) << "a second setup copies nothing";
}

}  // namespace
