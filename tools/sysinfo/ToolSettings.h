// The tool's own settings, read from "SysdocV5.ini" beside the program: the lists of the maker's
// other products whose registrations the report looks for, their keys and titles, and the
// thumbprints of the maker's root certificates. They name products of the deployment, not of
// this system, so the file that ships with the system leaves them empty; the system's own
// registration needs none of them.
//
//   [ListedProducts]      1=CODE ... 24=CODE       product codes under Software\NUVOFC
//   [VersionFileProducts] 1 ... 6
//   [InstanceProducts]    1 ... 14
//   [SeriesProducts]      1 ... 3                  codes under Software\Nuv
//   [PrefixedProducts]    1 ... 3                  key-name prefixes
//   [WorkAreaProducts]    1, 2                     codes; EnvironmentFile=the INI file's name
//   [TextSetProducts]     1 ... 4                  key paths under Software\NUVOFC
//   [Products]            single products and texts (see ToolSettings's members)
//   [Certificates]        Thumbprint1 ... Thumbprint3 (SHA-1, 40 hexadecimal digits)
#pragma once

#include <string>
#include <vector>

namespace sysdoc {

struct DataPathEdition {
  std::string editionFolder;  // "" for none
  std::string productFolder;
  std::string title;
};

struct ToolSettings {
  std::vector<std::string> listedProducts;         // up to 24
  std::vector<std::string> companionVersionFiles;  // two names, for rows 16 on
  std::vector<std::string> versionFileProducts;    // up to 6
  std::vector<std::string> instanceProducts;       // up to 14
  std::vector<std::string> textSetProducts;        // up to 4 key paths
  std::vector<std::string> seriesProducts;         // up to 3
  std::vector<std::string> prefixes;               // up to 3
  std::vector<std::string> workAreaProducts;       // up to 2
  std::string workAreaEnvironmentFile;
  std::string documentProduct;
  std::string versionTextProduct;
  std::string versionTextTitle;
  std::string userProductKey;
  std::string yearlyProductKey;
  std::string yearlyEditionKey;
  std::string yearlyEditionTitle;
  std::string yearlyEditionAppId;
  std::string hostedEditionKey;
  std::string autoUpdatePrefix;      // two letters
  std::string autoUpdateProductKey;  // three letters
  std::string webProductAppId;
  std::vector<std::string> webFolders;
  std::string registrySkipPrefix;
  std::string dataFolder;
  std::vector<DataPathEdition> backupEditions;
  std::vector<DataPathEdition> appEditions;
  std::vector<std::string> certificateThumbprints;  // up to 3, in their order
};

// The settings of `path`; empty settings when the file is missing.
ToolSettings LoadToolSettings(const std::string& path);
// "SysdocV5.ini" in the running program's folder.
std::string DefaultSettingsPath();

}  // namespace sysdoc
