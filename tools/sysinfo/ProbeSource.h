// What the system information collector asks of the machine: one probe per fact of the report,
// behind one interface. LinuxProbeSource answers from the Linux facts that answer the same
// questions; tests answer from a script. A probe returns its facts, or nullopt (false) when it
// has nothing to report, and the collector then leaves out the line or section by its own rules
// (ReportCollector.h). Facts that the Windows original read and Linux does not have always answer
// nullopt on Linux.
//
// Texts are UTF-8. Where a fact is made into report text by a rule of its own (processor names,
// sizes, adapters, drives, file versions, installed programs, update history, processes), the
// probe gives the facts and a formatter of this folder makes the text; where a probe's text is
// the machine's own (a registry dump, a version block), the probe gives the text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/sysinfo/DriveText.h"
#include "tools/sysinfo/FileVersionText.h"
#include "tools/sysinfo/InstalledPrograms.h"
#include "tools/sysinfo/KeyboardText.h"
#include "tools/sysinfo/NetworkText.h"
#include "tools/sysinfo/ProcessText.h"
#include "tools/sysinfo/UpdateHistory.h"

namespace sysdoc {

// The version record: platform 1 is the Windows 9x family, 2 the NT family (Linux answers 2:
// the collector takes the NT family's roads, the ones without the 9x-only sections).
struct OsVersion {
  int32_t major = 0;
  int32_t minor = 0;
  int32_t build = 0;
  int32_t platformId = 2;
  std::string servicePack;
};

struct RegisteredOwner {
  std::string owner;
  std::string organization;
};

struct OemInformation {
  std::string manufacturer;
  std::string model;
};

struct SystemDate {
  std::string longDate;  // in the locale's long form
  std::string time;      // 24-hour time
};

struct ProcessorSet {
  int32_t count = 1;
  std::vector<int32_t> allowed;  // processor numbers the process may run on, ascending
};

// Byte counts and the load in percent.
struct MemoryStatus {
  int32_t load = 0;
  uint64_t totalPhysical = 0;
  uint64_t totalPaging = 0;
  uint64_t totalVirtual = 0;
};

struct FreeResources {
  int32_t system = 0;
  int32_t user = 0;
  int32_t gdi = 0;
};

// One group of input methods: its tag ("TSF" for the text services, "IM" for the variables that
// choose the input method on Linux) and its lines ("\t*" or "\t ", a name, "\r\n").
struct InputMethodGroup {
  std::string tag;
  std::string lines;
};

struct KeyboardLayout {
  bool current = false;
  std::optional<std::string> imeDescription;  // nullopt: not an input method
};

struct LocaleInfo {
  std::string country;
  std::string decimal;
  std::string extra;  // one more line of locale facts, "" for none
};

struct ScreenInfo {
  int32_t width = 0;
  int32_t height = 0;
  int32_t dpi = 96;
  int32_t depth = 32;
};

struct VideoController {
  std::string name;
  std::string driverVersion;
};

// The controlled folder access of the report's drive section; `enabled` false stands for the
// setting being off or missing.
struct FolderProtection {
  bool enabled = false;
  std::vector<std::string> protectedFolders;
  std::vector<std::string> allowedApplications;
};

struct Printer {
  std::string name;
  std::string where;  // the server, or when there is none the port
  bool isDefault = false;
};

struct LogonAccount {
  std::string domain;
  std::string user;
};

struct SessionInfo {
  bool remote = false;
  std::optional<int32_t> id;  // the remote session's number, nullopt when unknown
};

struct LocalGroups {
  std::string server;   // "" for this machine
  bool listed = false;  // false: the groups could not be read
  std::vector<std::string> groups;
};

enum class RegistryHive { CurrentUser, LocalMachine };

// The product probes of the maker's registrations, in the collector's order; `index` selects a
// row of the listed products (0 to 23), the text-set products (0 to 3) or the work-area
// product (0 and 1).
enum class ProductProbe {
  kWorkArea,
  kPrefixedProducts,
  kListedProduct,
  kSecondRootProduct,
  kVersionTextFile,
  kVersionTextSet,
  kInstanceProducts,
  kVersionFileList,
  kYearlyProduct,
  kUserProduct,
  kProductSeries,
  kYearlyEditions,
  kOwnProduct,
  kAutoUpdateProducts,
  kBackupConfigVersions,
  kAppConfigVersions,
  kSharedCommonProfile,
  kTypeLibLocations,
};

class ProbeSource {
 public:
  virtual ~ProbeSource() = default;

  virtual OsVersion GetOsVersion() = 0;
  virtual std::string ComputerName() = 0;
  virtual RegisteredOwner GetRegisteredOwner() = 0;
  virtual std::optional<OemInformation> GetOemInformation() = 0;
  // The OEM file of the system folder, asked when the OEM key is missing.
  virtual std::optional<OemInformation> GetOemInfoFile() = 0;
  virtual SystemDate GetSystemDate() = 0;

  virtual ProcessorSet GetProcessors() = 0;
  // The processor line of processor `number`, measured on that processor.
  virtual std::string GetProcessorLine(int32_t number) = 0;
  virtual std::optional<MemoryStatus> GetMemoryStatus() = 0;
  virtual MemoryStatus GetMemoryStatusLegacy() = 0;

  virtual std::string GetOsName() = 0;
  virtual std::optional<std::string> GetSubVersionNumber() = 0;
  virtual std::optional<std::string> GetIeVersion() = 0;
  virtual bool IsUacEnabled() = 0;
  virtual std::optional<FreeResources> GetFreeResources() = 0;
  virtual std::optional<std::string> GetWindowsFolder() = 0;
  virtual std::optional<std::string> GetSystemFolder() = 0;

  virtual std::optional<InputMethodGroup> GetInputMethods() = 0;
  virtual std::vector<KeyboardLayout> GetKeyboardLayouts() = 0;
  // Whether the advanced text services reach every program; nullopt without that setting.
  virtual std::optional<bool> GetCuasEnabled() = 0;
  virtual LocaleInfo GetLocale() = 0;
  // The code page lines ("\tANSI Code Page:...\r\n").
  virtual std::optional<std::string> GetCodePages() = 0;
  virtual std::optional<ScreenInfo> GetScreen() = 0;
  virtual std::optional<KeyboardFacts> GetKeyboard() = 0;
  virtual std::vector<VideoController> GetVideoControllers() = 0;

  virtual NetworkFacts GetNetwork() = 0;
  // The Windows 9x family's network class lists (separator "\r\n\t").
  virtual std::string GetNetworkCards() = 0;
  virtual std::string GetNetworkComponents(std::string_view kind) = 0;

  virtual std::vector<DriveFacts> GetDrives() = 0;
  // nullopt: the protection setting does not exist.
  virtual std::optional<FolderProtection> GetFolderProtection() = 0;
  // nullopt: the printers cannot be listed.
  virtual std::optional<std::vector<Printer>> GetPrinters() = 0;
  // The entries of a WIN.INI section ("key=value"); empty when missing.
  virtual std::vector<std::string> GetWinIniSection(std::string_view name) = 0;
  virtual std::optional<std::string> GetEnvironment(std::string_view name) = 0;

  virtual std::string GetCommonPath() = 0;
  virtual FileVersionList GetFileVersions() = 0;
  virtual std::optional<std::string> GetDataAccessVersions() = 0;
  virtual std::optional<std::string> GetComponentServices() = 0;

  virtual std::optional<LogonAccount> GetLogonAccount() = 0;
  virtual std::optional<bool> IsUserAdmin() = 0;
  virtual SessionInfo GetSession() = 0;
  virtual std::optional<LocalGroups> GetLocalGroups() = 0;
  virtual std::optional<std::string> GetDomainController() = 0;
  // A boot file of the Windows 9x family ("CONFIG.SYS", "AUTOEXEC.BAT"), as bytes.
  virtual std::optional<std::string> GetBootFile(std::string_view name) = 0;

  virtual std::optional<std::string> GetDatabaseClientSettings() = 0;
  // `connect`: the dialog's option to ask the server itself.
  virtual std::optional<std::string> GetDatabaseServers(bool connect) = 0;
  virtual std::optional<std::string> GetCompactEditionSettings() = 0;
  virtual std::optional<std::string> GetCompactEditionInstalls() = 0;
  virtual std::optional<std::string> DumpRegistry(RegistryHive hive, std::string_view key) = 0;
  virtual std::optional<std::string> GetProductBlock(ProductProbe probe, int32_t index) = 0;

  // Whether the machine can have the .NET Framework at all; without it the collector writes no
  // .NET heading.
  virtual bool HasNetFramework() = 0;
  virtual std::optional<std::string> GetNetFramework() = 0;
  virtual std::optional<std::string> GetCertificates() = 0;
  virtual std::optional<std::vector<ProgramRecord>> GetInstalledPrograms() = 0;
  virtual std::optional<std::vector<ProcessEntry>> GetProcesses() = 0;
  virtual std::optional<std::string> GetWindowsFeatures() = 0;
  // nullopt: the history cannot be read.
  virtual std::optional<std::vector<UpdateRecord>> GetUpdateHistory() = 0;
  // The installation log of the shared folder: its size (nullopt when it cannot be opened), and
  // `length` bytes of it from `offset` (fewer at its end).
  virtual std::optional<uint64_t> GetInstallLogSize() = 0;
  virtual std::string ReadInstallLog(uint64_t offset, size_t length) = 0;
};

}  // namespace sysdoc
