// The maker's product registrations, version files and work areas, and the product list of the
// automatic update: the product blocks of the report, read from the registry store and the files
// it names (folders with "/"). The products other than the system itself are named by the tool's
// settings (ToolSettings.h); the system's own registration is `SOFTWARE\Nuv\NUVO\CLIENT` (or
// SERVER) `HOME`, with its version file BIN/VERSION.CFG.
//
// Entries, as the report shows them:
//   registered  "\r\n" AppName "：\r\n\tVer." Version " Rev." Revision "\r\n"
//   folder      "\r\n" AppName ":\r\n\tVer." Version " Rev." Revision "\r\n"
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "tools/sysinfo/ProbeSource.h"
#include "tools/sysinfo/ToolSettings.h"

namespace sysdoc {

struct VersionIni {
  std::string appName;
  std::string version;
  std::string revision;
};

// Section APPNAME key AppName, section VERSION keys Version and Revision of a version INI file
// (each at most 99 characters; "" when missing).
VersionIni ReadVersionIni(const std::string& path);
std::string RegisteredEntry(const VersionIni& ini);
std::string FolderEntry(const VersionIni& ini);
// The past-year install lines of the values "cdromYY04" from 1995 on, up to the first missing.
std::string PastYearLines(const std::vector<std::string>& values);

class ProductProbes {
 public:
  // `common`: the common application data folder, ending with "/".
  ProductProbes(ToolSettings settings, std::string common)
      : settings_(std::move(settings)), common_(std::move(common)) {}

  std::optional<std::string> Block(ProductProbe probe, int32_t index) const;

  std::optional<std::string> OwnProductVersion() const;
  std::optional<std::string> AutoUpdateProducts() const;

 private:
  std::optional<std::string> ReadRegisteredVersionIni(
      RegistryHive hive, const std::string& key, std::string_view valueName,
      std::initializer_list<const char*> files) const;
  std::optional<std::string> ListedProduct(int32_t index) const;
  std::optional<std::string> VersionFileInfo(const std::string& code) const;
  std::optional<std::string> VersionTextFile() const;
  std::optional<std::string> VersionTextSet(int32_t index) const;
  std::optional<std::string> InstanceProducts() const;
  std::optional<std::string> VersionFileList() const;
  std::optional<std::string> YearlyProduct() const;
  std::optional<std::string> ProductSeries() const;
  std::optional<std::string> YearlyEditions() const;
  std::optional<std::string> PrefixedProducts() const;
  std::optional<std::string> WorkArea(int32_t index) const;
  std::optional<std::string> DataPathVersions(bool backup) const;
  std::optional<std::string> AutoUpdateProduct(const std::string& name) const;

  ToolSettings settings_;
  std::string common_;
};

}  // namespace sysdoc
