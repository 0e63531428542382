// The report collector: asks every probe in a fixed order and writes the report SYSDOC.TXT
// section by section. Each section is a heading and the probe's facts, framed by the rules of its
// step; a probe that answers nothing leaves out its line or section, and no failing probe stops
// the report. The chunk is written and flushed at the end of each step, so a report cut short
// keeps every section before the cut.
//
// Steps, in report order (the numbers are the steps' own):
//   3 computer name      4 registration        5 OEM information      6 system date
//   7 processors         8 memory              9 operating system    10 free resources
//  11 folders           12 input methods      13 text services       14 region and language
//  15 monitor           16 keyboard           17 video               18 network
//  19 drives            20 printers, TEMP, PATH                       21 shared folder
//  22 file versions     23 data access        24 component services  25 logon account
//  26 local groups      27 domain controller  28 boot files          29 database client
//  30 database servers  31, 32 compact edition                       33 the maker's registry
//  34 product blocks    35 .NET Framework     36 root certificates   37 installed programs
//  38 processes         39 features           40 update history      41 installation log
#pragma once

#include <string>
#include <string_view>

#include "tools/sysinfo/ProbeSource.h"
#include "tools/sysinfo/ReportChunk.h"
#include "tools/sysinfo/ReportFile.h"

namespace sysdoc {

class TextTable;

// What the collector shows while it works: the description (control 1001), the progress line
// (control 1002) and the wait cursor.
class CollectorProgress {
 public:
  virtual ~CollectorProgress() = default;
  virtual void SetDescription(const std::string& text) = 0;
  virtual void SetProgress(const std::string& text) = 0;
  virtual void BeginWait() = 0;
  virtual void EndWait() = 0;
};

class ReportCollector {
 public:
  ReportCollector(ProbeSource& probes, const TextTable& texts, CollectorProgress& progress)
      : probes_(probes), texts_(texts), progress_(progress) {}

  // Writes the report to `path` (ReportFile's rules). `connectToDatabase` is the dialog's option
  // to ask the database server itself. False, with nothing collected, when the file cannot be
  // created; true otherwise, also when probes failed.
  bool Collect(const std::string& path, bool connectToDatabase);

 private:
  std::string T(int32_t id) const;
  void Add(std::string_view utf8) { chunk_.Append(utf8); }
  // Appends a probe's text, cut to the work buffer.
  void AddProbeText(std::string_view utf8);
  void Write() { chunk_.WriteTo(file_); }

  // CollectorSystemSteps.cpp
  void WriteComputerName();
  void WriteRegistration();
  void WriteOemInformation();
  void WriteSystemDate();
  void WriteProcessors();
  void WriteMemory();
  void WriteOperatingSystem();
  void WriteFreeResources();
  void WriteFolders();
  // CollectorDeviceSteps.cpp
  void WriteInputMethods();
  void WriteTextServices();
  void WriteRegion();
  void WriteMonitor();
  void WriteKeyboard();
  void WriteVideo();
  void WriteNetwork();
  void WriteDrives();
  void WritePrinters();
  // CollectorSoftwareSteps.cpp
  void WriteCommonPath();
  void WriteFileVersions();
  void WriteDataAccess();
  void WriteComponentServices();
  void WriteLogon();
  void WriteLocalGroups();
  void WriteDomainController();
  void WriteBootFiles();
  // CollectorProductSteps.cpp
  void WriteDatabaseClient();
  void WriteDatabaseServers();
  void WriteCompactEdition();
  void WriteMakerRegistry();
  void WriteProducts();
  void WriteProductGroup(std::initializer_list<std::pair<ProductProbe, int32_t>> probes);
  // CollectorClosingSteps.cpp
  void WriteNetFramework();
  void WriteCertificates();
  void WriteInstalledPrograms();
  void WriteProcesses();
  void WriteFeatures();
  void WriteUpdateHistory();
  void WriteInstallLog();

  ProbeSource& probes_;
  const TextTable& texts_;
  CollectorProgress& progress_;
  // Valid while Collect runs.
  ReportFile file_;
  ReportChunk chunk_;
  OsVersion os_;
  std::string commonPath_;
  bool connectToDatabase_ = false;
};

}  // namespace sysdoc
