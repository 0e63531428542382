// The probes answered from a Linux machine. Facts that only Windows has (the registration, the
// Windows folders, the keyboard layouts of the input method manager, WIN.INI, the component
// services, the Windows features ...) answer nothing, and the collector leaves their lines or
// sections out. The 64-bit flag of the original stays off: the registry store has one view.
#pragma once

#include <string>

#include "tools/sysinfo/ProbeSource.h"
#include "tools/sysinfo/ProductProbes.h"
#include "tools/sysinfo/ToolSettings.h"

namespace sysdoc {

// Implements the probe interface for Linux. Probes with a Linux answer are defined in the source
// file; those without one are answered inline with nullopt, false or an empty value, so a new
// probe without a Linux counterpart can follow the same pattern. The object keeps only its
// settings and the product probes, and the other facts are read afresh on each call.
class LinuxProbeSource : public ProbeSource {
 public:
  // `settingsPath`: the tool's settings file (ToolSettings.h).
  explicit LinuxProbeSource(const std::string& settingsPath = DefaultSettingsPath());

  // The major and minor numbers of the kernel release, not those of the distribution; GetOsName
  // carries the latter.
  OsVersion GetOsVersion() override;
  std::string ComputerName() override;
  RegisteredOwner GetRegisteredOwner() override { return {}; }
  // Vendor and product from the firmware's DMI attributes; nullopt only if neither can be read.
  std::optional<OemInformation> GetOemInformation() override;
  std::optional<OemInformation> GetOemInfoFile() override { return std::nullopt; }
  SystemDate GetSystemDate() override;

  ProcessorSet GetProcessors() override;
  std::string GetProcessorLine(int32_t number) override;
  std::optional<MemoryStatus> GetMemoryStatus() override;
  // Answers a default record; the real figures come from GetMemoryStatus.
  MemoryStatus GetMemoryStatusLegacy() override { return {}; }

  // The distribution's display name with the word size and the kernel release.
  std::string GetOsName() override;
  std::optional<std::string> GetSubVersionNumber() override { return std::nullopt; }
  std::optional<std::string> GetIeVersion() override { return std::nullopt; }
  bool IsUacEnabled() override { return false; }
  std::optional<FreeResources> GetFreeResources() override { return std::nullopt; }
  std::optional<std::string> GetWindowsFolder() override { return std::nullopt; }
  std::optional<std::string> GetSystemFolder() override { return std::nullopt; }

  std::optional<InputMethodGroup> GetInputMethods() override;
  std::vector<KeyboardLayout> GetKeyboardLayouts() override { return {}; }
  std::optional<bool> GetCuasEnabled() override { return std::nullopt; }
  LocaleInfo GetLocale() override;
  std::optional<std::string> GetCodePages() override;
  std::optional<ScreenInfo> GetScreen() override;
  // Only the XKB model is filled in; the other fields keep their defaults.
  std::optional<KeyboardFacts> GetKeyboard() override;
  std::vector<VideoController> GetVideoControllers() override;

  NetworkFacts GetNetwork() override;
  std::string GetNetworkCards() override { return {}; }
  std::string GetNetworkComponents(std::string_view) override { return {}; }

  std::vector<DriveFacts> GetDrives() override;
  std::optional<FolderProtection> GetFolderProtection() override { return std::nullopt; }
  std::optional<std::vector<Printer>> GetPrinters() override;
  std::vector<std::string> GetWinIniSection(std::string_view) override { return {}; }
  // nullopt for a variable that is not set, an empty string for one set to nothing.
  std::optional<std::string> GetEnvironment(std::string_view name) override;

  // A folder path that ends in a slash, so callers can append a file name directly.
  std::string GetCommonPath() override;
  FileVersionList GetFileVersions() override;
  std::optional<std::string> GetDataAccessVersions() override;
  std::optional<std::string> GetComponentServices() override { return std::nullopt; }

  std::optional<LogonAccount> GetLogonAccount() override;
  std::optional<bool> IsUserAdmin() override;
  SessionInfo GetSession() override;
  std::optional<LocalGroups> GetLocalGroups() override;
  std::optional<std::string> GetDomainController() override { return std::nullopt; }
  std::optional<std::string> GetBootFile(std::string_view) override { return std::nullopt; }

  std::optional<std::string> GetDatabaseClientSettings() override;
  // `connect` is passed through unchanged to the database probe.
  std::optional<std::string> GetDatabaseServers(bool connect) override;
  std::optional<std::string> GetCompactEditionSettings() override { return std::nullopt; }
  std::optional<std::string> GetCompactEditionInstalls() override { return std::nullopt; }
  // Applies the skip prefix from the settings to the dump.
  std::optional<std::string> DumpRegistry(RegistryHive hive, std::string_view key) override;
  std::optional<std::string> GetProductBlock(ProductProbe probe, int32_t index) override;

  // Stays false to agree with GetNetFramework below, which has no text to give.
  bool HasNetFramework() override { return false; }
  std::optional<std::string> GetNetFramework() override { return std::nullopt; }
  std::optional<std::string> GetCertificates() override;
  std::optional<std::vector<ProgramRecord>> GetInstalledPrograms() override;
  std::optional<std::vector<ProcessEntry>> GetProcesses() override;
  std::optional<std::string> GetWindowsFeatures() override { return std::nullopt; }
  // Covers the last 365 days of the package log; nullopt when there is no log to read.
  std::optional<std::vector<UpdateRecord>> GetUpdateHistory() override;
  // The size at the moment of the call. ReadInstallLog opens the file separately, so a log that
  // changes in between can return fewer bytes than this size suggests.
  std::optional<uint64_t> GetInstallLogSize() override;
  std::string ReadInstallLog(uint64_t offset, size_t length) override;

 private:
  // Computed from GetCommonPath on each use, so the size and the read refer to the same path.
  std::string InstallLogPath();

  // Must stay declared before products_: members are initialised in declaration order, and
  // products_ is constructed from these settings.
  ToolSettings settings_;
  ProductProbes products_;
};

// The build's version ("1.0.0"), as the system's own modules carry it.
const char* BuildVersion();

}  // namespace sysdoc
