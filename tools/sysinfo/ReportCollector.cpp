#include "tools/sysinfo/ReportCollector.h"

#include "tools/sysinfo/ReportText.h"
#include "tools/sysinfo/SysdocTexts.h"

namespace sysdoc {

std::string ReportCollector::T(int32_t id) const {
  return texts_.Get(id);
}

void ReportCollector::AddProbeText(std::string_view utf8) {
  Add(FitCp932(utf8, kWorkBufferBytes - 1));
}

bool ReportCollector::Collect(const std::string& path, bool connectToDatabase) {
  if (!file_.Open(path))
    return false;
  connectToDatabase_ = connectToDatabase;
  progress_.SetDescription(T(3));
  progress_.BeginWait();
  progress_.SetProgress(T(4));
  chunk_.Clear();
  os_ = probes_.GetOsVersion();

  WriteComputerName();
  WriteRegistration();
  WriteOemInformation();
  WriteSystemDate();
  WriteProcessors();
  WriteMemory();
  WriteOperatingSystem();
  WriteFreeResources();
  WriteFolders();
  WriteInputMethods();
  WriteTextServices();
  WriteRegion();
  WriteMonitor();
  WriteKeyboard();
  WriteVideo();
  WriteNetwork();
  WriteDrives();
  WritePrinters();
  WriteCommonPath();
  WriteFileVersions();
  WriteDataAccess();
  WriteComponentServices();
  WriteLogon();
  WriteLocalGroups();
  WriteDomainController();
  WriteBootFiles();
  WriteDatabaseClient();
  WriteDatabaseServers();
  WriteCompactEdition();
  WriteMakerRegistry();
  WriteProducts();
  WriteNetFramework();
  WriteCertificates();
  WriteInstalledPrograms();
  WriteProcesses();
  WriteFeatures();
  WriteUpdateHistory();
  WriteInstallLog();

  progress_.EndWait();
  progress_.SetProgress("");
  progress_.SetDescription(T(7));
  Write();
  file_.Close();
  return true;
}

}  // namespace sysdoc
