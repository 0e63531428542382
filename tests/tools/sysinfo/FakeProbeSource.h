// A scripted machine for the collector's tests: every probe answers what its member holds, and a
// test changes a member to make the probe answer otherwise (nullopt: the probe answers false).
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tools/sysinfo/ProbeSource.h"

namespace sysdoc_test {

using namespace sysdoc;

class FakeProbeSource : public ProbeSource {
 public:
  FakeProbeSource();

  OsVersion GetOsVersion() override { return os; }
  std::string ComputerName() override {
    if (duringCollection)
      duringCollection();
    return computerName;
  }
  RegisteredOwner GetRegisteredOwner() override { return owner; }
  std::optional<OemInformation> GetOemInformation() override { return oem; }
  std::optional<OemInformation> GetOemInfoFile() override { return oemFile; }
  SystemDate GetSystemDate() override { return date; }
  ProcessorSet GetProcessors() override { return processors; }
  std::string GetProcessorLine(int32_t number) override {
    return "Processor line of CPU " + std::to_string(number);
  }
  std::optional<MemoryStatus> GetMemoryStatus() override { return memory; }
  MemoryStatus GetMemoryStatusLegacy() override { return legacyMemory; }
  std::string GetOsName() override { return osName; }
  std::optional<std::string> GetSubVersionNumber() override { return subVersion; }
  std::optional<std::string> GetIeVersion() override { return ieVersion; }
  bool IsUacEnabled() override { return uac; }
  std::optional<FreeResources> GetFreeResources() override { return freeResources; }
  std::optional<std::string> GetWindowsFolder() override { return windowsFolder; }
  std::optional<std::string> GetSystemFolder() override { return systemFolder; }
  std::optional<InputMethodGroup> GetInputMethods() override { return inputMethods; }
  std::vector<KeyboardLayout> GetKeyboardLayouts() override { return layouts; }
  std::optional<bool> GetCuasEnabled() override { return cuas; }
  LocaleInfo GetLocale() override { return locale; }
  std::optional<std::string> GetCodePages() override { return codePages; }
  std::optional<ScreenInfo> GetScreen() override { return screen; }
  std::optional<KeyboardFacts> GetKeyboard() override { return keyboard; }
  std::vector<VideoController> GetVideoControllers() override { return video; }
  NetworkFacts GetNetwork() override { return network; }
  std::string GetNetworkCards() override { return "Card A\r\n\t"; }
  std::string GetNetworkComponents(std::string_view kind) override {
    return "Component " + std::string(kind);
  }
  std::vector<DriveFacts> GetDrives() override { return drives; }
  std::optional<FolderProtection> GetFolderProtection() override { return folderProtection; }
  std::optional<std::vector<Printer>> GetPrinters() override { return printers; }
  std::vector<std::string> GetWinIniSection(std::string_view name) override {
    const auto it = winIni.find(std::string(name));
    return it == winIni.end() ? std::vector<std::string>{} : it->second;
  }
  std::optional<std::string> GetEnvironment(std::string_view name) override {
    const auto it = environment.find(std::string(name));
    return it == environment.end() ? std::nullopt : std::optional<std::string>(it->second);
  }
  std::string GetCommonPath() override { return commonPath; }
  FileVersionList GetFileVersions() override { return fileVersions; }
  std::optional<std::string> GetDataAccessVersions() override { return dataAccess; }
  std::optional<std::string> GetComponentServices() override { return componentServices; }
  std::optional<LogonAccount> GetLogonAccount() override { return logon; }
  std::optional<bool> IsUserAdmin() override { return admin; }
  SessionInfo GetSession() override { return session; }
  std::optional<LocalGroups> GetLocalGroups() override { return groups; }
  std::optional<std::string> GetDomainController() override { return domainController; }
  std::optional<std::string> GetBootFile(std::string_view name) override {
    const auto it = bootFiles.find(std::string(name));
    return it == bootFiles.end() ? std::nullopt : std::optional<std::string>(it->second);
  }
  std::optional<std::string> GetDatabaseClientSettings() override { return databaseClient; }
  std::optional<std::string> GetDatabaseServers(bool connect) override {
    askedToConnect = connect;
    return databaseServers;
  }
  std::optional<std::string> GetCompactEditionSettings() override { return compactSettings; }
  std::optional<std::string> GetCompactEditionInstalls() override { return compactInstalls; }
  std::optional<std::string> DumpRegistry(RegistryHive hive, std::string_view key) override {
    const auto it = registry.find({hive, std::string(key)});
    return it == registry.end() ? std::nullopt : std::optional<std::string>(it->second);
  }
  std::optional<std::string> GetProductBlock(ProductProbe probe, int32_t index) override {
    const auto it = products.find({probe, index});
    return it == products.end() ? std::nullopt : std::optional<std::string>(it->second);
  }
  bool HasNetFramework() override { return hasNetFramework; }
  std::optional<std::string> GetNetFramework() override { return netFramework; }
  std::optional<std::string> GetCertificates() override { return certificates; }
  std::optional<std::vector<ProgramRecord>> GetInstalledPrograms() override { return programs; }
  std::optional<std::vector<ProcessEntry>> GetProcesses() override { return processes; }
  std::optional<std::string> GetWindowsFeatures() override { return features; }
  std::optional<std::vector<UpdateRecord>> GetUpdateHistory() override { return updates; }
  std::optional<uint64_t> GetInstallLogSize() override {
    return installLog ? std::optional<uint64_t>(installLog->size()) : std::nullopt;
  }
  std::string ReadInstallLog(uint64_t offset, size_t length) override {
    ++installLogReads;
    return installLog && offset < installLog->size() ? installLog->substr(offset, length) : "";
  }

  OsVersion os;
  std::string computerName;
  RegisteredOwner owner;
  std::optional<OemInformation> oem;
  std::optional<OemInformation> oemFile;
  SystemDate date;
  ProcessorSet processors;
  std::optional<MemoryStatus> memory;
  MemoryStatus legacyMemory;
  std::string osName;
  std::optional<std::string> subVersion;
  std::optional<std::string> ieVersion;
  bool uac = false;
  std::optional<FreeResources> freeResources;
  std::optional<std::string> windowsFolder;
  std::optional<std::string> systemFolder;
  std::optional<InputMethodGroup> inputMethods;
  std::vector<KeyboardLayout> layouts;
  std::optional<bool> cuas;
  LocaleInfo locale;
  std::optional<std::string> codePages;
  std::optional<ScreenInfo> screen;
  std::optional<KeyboardFacts> keyboard;
  std::vector<VideoController> video;
  NetworkFacts network;
  std::vector<DriveFacts> drives;
  std::optional<FolderProtection> folderProtection;
  std::optional<std::vector<Printer>> printers;
  std::map<std::string, std::vector<std::string>> winIni;
  std::map<std::string, std::string> environment;
  std::string commonPath;
  FileVersionList fileVersions;
  std::optional<std::string> dataAccess;
  std::optional<std::string> componentServices;
  std::optional<LogonAccount> logon;
  std::optional<bool> admin;
  SessionInfo session;
  std::optional<LocalGroups> groups;
  std::optional<std::string> domainController;
  std::map<std::string, std::string> bootFiles;
  std::optional<std::string> databaseClient;
  std::optional<std::string> databaseServers;
  bool askedToConnect = false;
  std::optional<std::string> compactSettings;
  std::optional<std::string> compactInstalls;
  std::map<std::pair<RegistryHive, std::string>, std::string> registry;
  std::map<std::pair<ProductProbe, int32_t>, std::string> products;
  bool hasNetFramework = false;
  std::optional<std::string> netFramework;
  std::optional<std::string> certificates;
  std::optional<std::vector<ProgramRecord>> programs;
  std::optional<std::vector<ProcessEntry>> processes;
  std::optional<std::string> features;
  std::optional<std::vector<UpdateRecord>> updates;
  std::optional<std::string> installLog;
  int installLogReads = 0;
  // Runs while the report is being collected (at the computer name).
  std::function<void()> duringCollection;
};

}  // namespace sysdoc_test
