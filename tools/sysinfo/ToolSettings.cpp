/*
 * Fills a ToolSettings from the sections of one INI file and works out where that file lies.
 * LoadToolSettings reads numbered rows through List and Editions and single values through a small
 * lambda, with an empty string as the default for each key. Blank rows are treated differently
 * from list to list, which matters to code that goes by position.
 */
#include "tools/sysinfo/ToolSettings.h"

#include <unistd.h>

#include <filesystem>

#include "platform/win/Profile.h"

namespace sysdoc {
namespace {

// Reads keys "1" to the given row count. Only trailing blanks are cut; a blank in between keeps
// its place so that later rows keep their index: 1=A and 3=C give "A", "", "C".
std::vector<std::string> List(const std::string& path, const char* section, int rows) {
  std::vector<std::string> list;
  for (int n = 1; n <= rows; ++n)
    list.push_back(win::GetPrivateProfileString(section, std::to_string(n), "", path));
  while (!list.empty() && list.back().empty())
    list.pop_back();
  return list;
}

// A row without a title is dropped even if it has folders, so positions here need not match the
// key numbers.
std::vector<DataPathEdition> Editions(const std::string& path, const char* section, int rows) {
  std::vector<DataPathEdition> editions;
  for (int n = 1; n <= rows; ++n) {
    const std::string key = std::to_string(n);
    DataPathEdition edition{win::GetPrivateProfileString(section, "Edition" + key, "", path),
                            win::GetPrivateProfileString(section, "Folder" + key, "", path),
                            win::GetPrivateProfileString(section, "Title" + key, "", path)};
    if (!edition.title.empty())
      editions.push_back(edition);
  }
  return editions;
}

}  // namespace

ToolSettings LoadToolSettings(const std::string& path) {
  ToolSettings s;
  auto product = [&](const char* key) {
    return win::GetPrivateProfileString("Products", key, "", path);
  };
  s.listedProducts = List(path, "ListedProducts", 24);
  // Holds two entries even when both are blank, so either can be reached by index.
  s.companionVersionFiles = {product("CompanionVersionFile1"), product("CompanionVersionFile2")};
  s.versionFileProducts = List(path, "VersionFileProducts", 6);
  s.instanceProducts = List(path, "InstanceProducts", 14);
  s.textSetProducts = List(path, "TextSetProducts", 4);
  s.seriesProducts = List(path, "SeriesProducts", 3);
  s.prefixes = List(path, "PrefixedProducts", 3);
  s.workAreaProducts = List(path, "WorkAreaProducts", 2);
  s.workAreaEnvironmentFile =
      win::GetPrivateProfileString("WorkAreaProducts", "EnvironmentFile", "", path);
  s.documentProduct = product("DocumentProduct");
  s.versionTextProduct = product("VersionTextProduct");
  s.versionTextTitle = product("VersionTextTitle");
  s.userProductKey = product("UserProductKey");
  s.yearlyProductKey = product("YearlyProductKey");
  s.yearlyEditionKey = product("YearlyEditionKey");
  s.yearlyEditionTitle = product("YearlyEditionTitle");
  s.yearlyEditionAppId = product("YearlyEditionAppId");
  s.hostedEditionKey = product("HostedEditionKey");
  s.autoUpdatePrefix = product("AutoUpdatePrefix");
  s.autoUpdateProductKey = product("AutoUpdateProductKey");
  s.webProductAppId = product("WebProductAppId");
  s.webFolders = {product("WebFolder1"), product("WebFolder2")};
  // Blank folders are removed, leaving none, one or two.
  std::erase(s.webFolders, std::string());
  s.registrySkipPrefix = product("RegistrySkipPrefix");
  s.dataFolder = product("DataFolder");
  s.backupEditions = Editions(path, "BackupEditions", 3);
  s.appEditions = Editions(path, "AppEditions", 4);
  // Blank thumbprints stay in place, so the list has three entries after loading.
  for (int n = 1; n <= 3; ++n) {
    s.certificateThumbprints.push_back(
        win::GetPrivateProfileString("Certificates", "Thumbprint" + std::to_string(n), "", path));
  }
  return s;
}

std::string DefaultSettingsPath() {
  std::error_code error;
  // The error_code overload reports failure without throwing; the path then falls back to the
  // working directory, "./SysdocV5.ini".
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  return (error ? std::filesystem::path(".") : exe.parent_path()).string() + "/SysdocV5.ini";
}

}  // namespace sysdoc
