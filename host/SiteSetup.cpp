#include "host/SiteSetup.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <stdexcept>

#include "host/ScreenSetup.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/components/interfaces/PrintInterfaces.h"
#include "platform/database/Database.h"
#include "platform/database/PostgresRoles.h"
#include "platform/database/PostgresUri.h"
#include "platform/sample/SampleCompany.h"
#include "platform/win/Folders.h"
#include "platform/win/Profile.h"
#include "platform/win/Registry.h"
#include "platform/win/SiteFiles.h"

namespace host {

const std::vector<std::string>& ModuleNames() {
  static const std::vector<std::string> names = {
      "NuvoComponents", "NuvNMon",     "NuvNDfRegist", "NuvNJucRegist", "NuvNSykRegist",
      "NuvNSstMaking",  "NuvHanTehai", "NuvQGenHan",   "J6360",         "J5240",
      "J9460",          "J6361",       "J6390",        "JX500",         "NuvoScreenComponents",
      "NuvHanyoExport"};
  return names;
}

namespace {

constexpr const char* kSharedFolders[] = {"Journal", "Documents/Nuv/NUVO/Print", "Logs", "locks",
                                          "Temp"};

// The system's own registration, as the system information tool reports it: the installation
// folder under the client key and its version file BIN/VERSION.CFG.
void RegisterInstallation(const std::string& home) {
  const std::string folder = home.ends_with("/") ? home : home + "/";
  std::filesystem::create_directories(folder + "BIN");
  const std::string versionFile = folder + "BIN/VERSION.CFG";
  win::WritePrivateProfileString("APPNAME", "AppName", "NUVO 販売管理", versionFile);
  win::WritePrivateProfileString("VERSION", "Version", NUVO_VERSION_MAJOR_MINOR, versionFile);
  win::WritePrivateProfileString("VERSION", "Revision", NUVO_VERSION_PATCH, versionFile);
  win::Registry::SetString(win::RegistryRoot::LocalMachine, "SOFTWARE\\Nuv\\NUVO\\CLIENT", "HOME",
                           folder);
}

}  // namespace

std::vector<std::string> InstallPrintForms(const std::string& moduleFolder) {
  namespace fs = std::filesystem;
  std::vector<std::string> installed;
  const fs::path shipped = fs::path(moduleFolder) / "forms";
  if (!fs::is_directory(shipped))
    return installed;
  const fs::path site = fs::path(win::NuvoHome()) / std::string(components::kFormFolder);
  fs::create_directories(site);
  std::vector<fs::path> forms;
  for (const auto& entry : fs::directory_iterator(shipped)) {
    if (entry.is_regular_file() && entry.path().extension() == ".json")
      forms.push_back(entry.path());
  }
  std::sort(forms.begin(), forms.end());
  for (const fs::path& form : forms) {
    const fs::path target = site / form.filename();
    if (fs::exists(target))
      continue;
    std::error_code error;
    if (!fs::copy_file(form, target, error))
      throw std::runtime_error("installing the print form " + form.string() +
                               " failed: " + error.message());
    installed.push_back(form.filename().string());
  }
  return installed;
}

SetupReport SetUpSite(const std::string& moduleFolder, const std::string& clerksGroup) {
  SetupReport report;
  report.home = win::NuvoHome();
  // The folders every clerk writes, made here so that a group's site gives them to the group
  // (below) before any clerk makes one: the slip journals, the failure logs and prints, the
  // error log, the named locks and the temporary folder.
  for (const char* folder : kSharedFolders)
    win::MakeSiteFolders(win::JoinPath(report.home, folder));
  RegisterInstallation(report.home);

  database::Database::CreateSchema();
  if (database::IsPostgresUri(database::Database::Path()))
    report.clerksGroup = database::PostgresRoles::SetUpClerksGroup(database::Database::Path());
  // The sample's project classes are switched on with it; a site's own company keeps its switches.
  if (components::LoadSampleCompany(*database::Database::ThreadSession()))
    components::EnableSampleProjectClasses();
  // The account that sets the site up runs its main job, so it is a user of the company.
  // On PostgreSQL that is the role it connected as.
  components::AddAdministrator(
      *database::Database::ThreadSession(),
      database::Database::AuthenticatedAccount().value_or(win::LoginAccountName()));
  report.databasePath = database::Database::Shown(database::Database::Path());

  namespace fs = std::filesystem;
  for (const auto& name : ModuleNames()) {
    std::string found;
    for (const auto& candidate : {"lib" + name + ".so", name + ".so"}) {
      const fs::path path = fs::absolute(fs::path(moduleFolder) / candidate);
      if (fs::exists(path)) {
        found = path.string();
        break;
      }
    }
    if (found.empty()) {
      report.missingModules.push_back(name);
      continue;
    }
    // Screen plug-ins are registered by program id for the client host, not as COM servers.
    if (IsScreenLibrary(name)) {
      RegisterScreenLibrary(name, found);
      report.registeredModules.push_back(found);
      continue;
    }
    const com::HRESULT hr = com::RegisterModule(found);
    if (com::FAILED(hr)) {
      throw std::runtime_error("registering " + found +
                               " failed: " + com::ComError::DescribeHResult(hr));
    }
    report.registeredModules.push_back(found);
  }
  report.installedForms = InstallPrintForms(moduleFolder);
  // A site is shared only when a setup was told so: a folder made beforehand with its primary
  // group's bits (mkdir under umask 022) is the account's own.
  const std::optional<gid_t> group =
      clerksGroup.empty() ? win::SiteGroup(report.home) : win::GroupNamed(clerksGroup);
  win::RestrictSite(report.home, group);
  if (group)
    report.siteGroup = clerksGroup.empty() ? std::to_string(*group) : clerksGroup;
  return report;
}

}  // namespace host
