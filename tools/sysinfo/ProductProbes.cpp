/*
 * Finds installed products through registry keys, reads their version files and returns report
 * text for one probe at a time. Block is the entry point: it picks the method for a probe, and
 * most of those build a key from a root and a configured product code, turn a folder value into a
 * path and format the version file found there. An empty code in the settings switches its product
 * off. nullopt means that there is nothing to report, while some methods return an empty text for
 * a product that is registered but has no version file. Long lists are cut to a fixed size at the
 * end.
 */
#include "tools/sysinfo/ProductProbes.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>

#include "platform/win/Profile.h"
#include "platform/win/Registry.h"
#include "tools/sysinfo/ConfigFiles.h"
#include "tools/sysinfo/ReportChunk.h"
#include "tools/sysinfo/ReportText.h"
#include "tools/sysinfo/XmlDocument.h"

namespace sysdoc {
namespace {

namespace fs = std::filesystem;
using win::Registry;
using win::RegistryRoot;

constexpr const char* kFirstRoot = "Software\\Nuv";
constexpr const char* kSecondRoot = "Software\\NUVOFC";
constexpr size_t kIniValueCapacity = 100;
constexpr size_t kListWork = 5120;
constexpr size_t kEditionWork = 1500;
constexpr size_t kVersionTextBytes = 99;
constexpr size_t kVersionConfigCapacity = 1024;
constexpr size_t kSharedCapacity = 2048;

RegistryRoot RootOf(RegistryHive hive) {
  return hive == RegistryHive::CurrentUser ? RegistryRoot::CurrentUser : RegistryRoot::LocalMachine;
}

// A folder value of any type; "" when missing or empty. Ends with "/".
std::string FolderValue(RegistryRoot root, const std::string& key, std::string_view name) {
  std::string folder;
  if (const auto text = Registry::GetString(root, key, name)) {
    // A string value is preferred, and a number is tried only when no string can be read: the
    // number 5 becomes the folder "5/".
    folder = std::string(CutToCapacity(*text, 260));
  } else if (const auto number = Registry::GetDword(root, key, name)) {
    folder = std::to_string(*number);
  }
  // Callers append file names directly, so the slash must be there. An empty folder stays empty,
  // because callers test for that and a lone "/" would point at the root.
  if (!folder.empty() && folder.back() != '/')
    folder += '/';
  return folder;
}

// The machine's registration wins; the user's is read only when the machine has no value or an
// empty one.
std::string ProductFolder(const std::string& code, std::string_view name) {
  const std::string key = std::string(kSecondRoot) + "\\" + code;
  std::string folder = FolderValue(RegistryRoot::LocalMachine, key, name);
  if (folder.empty())
    folder = FolderValue(RegistryRoot::CurrentUser, key, name);
  return folder;
}

bool Exists(const std::string& path) {
  // Tests by opening the file, so one that exists but may not be read counts as absent.
  return std::ifstream(path, std::ios::binary).good();
}

// The order of `files` is the order of preference. Returns the full path of the first that opens,
// or "" when none does.
std::string FirstExisting(const std::string& folder, std::initializer_list<const char*> files) {
  for (const char* file : files) {
    if (Exists(folder + file))
      return folder + file;
  }
  return {};
}

std::string FolderEntryOf(const std::string& path) {
  // An empty path, as FirstExisting gives for no match, yields an empty entry instead of a heading
  // without a name.
  return path.empty() ? std::string() : FolderEntry(ReadVersionIni(path));
}

// The first bytes of a small text file, as CP932 text.
std::string FirstBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string bytes(kVersionTextBytes, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // A file shorter than the buffer makes the read fail but still delivers its bytes; gcount tells
  // how many, and the rest of the zero padding is dropped.
  bytes.resize(static_cast<size_t>(in.gcount()));
  return bytes;
}

// The mode of /configuration/system.web/authentication in a web.config file.
std::string AuthenticationMode(const std::string& path) {
  const std::optional<XmlDocument> doc = XmlDocument::Load(path);
  std::optional<XmlElement> element = doc ? doc->Root() : std::nullopt;
  // The root is checked by name here, since the loop below only looks for children.
  if (element && element->Name() != "configuration")
    element.reset();
  // Goes down one level per name. Once a level is missing the element stays nullopt, so a failed
  // load, a wrong root and a missing node all end in the fallback text.
  for (const char* name : {"system.web", "authentication"})
    element = element ? element->Child(name) : std::nullopt;
  const auto mode = element ? element->Attribute("mode") : std::nullopt;
  return mode ? *mode : "取得できません。";
}

std::optional<std::string> NonEmpty(std::string text) {
  return text.empty() ? std::nullopt : std::optional<std::string>(std::move(text));
}

}  // namespace

VersionIni ReadVersionIni(const std::string& path) {
  // A missing file, section or key gives the default "". Callers take an empty appName as the sign
  // that no usable version file was found.
  auto value = [&](const char* section, const char* key) {
    return std::string(
        CutToCapacity(win::GetPrivateProfileString(section, key, "", path), kIniValueCapacity));
  };
  return {value("APPNAME", "AppName"), value("VERSION", "Version"), value("VERSION", "Revision")};
}

// Differs from FolderEntry only in the colon: full-width here, ASCII there. The two are not
// interchangeable, because the report text would change.
std::string RegisteredEntry(const VersionIni& ini) {
  return "\r\n" + ini.appName + "：\r\n\tVer." + ini.version + " Rev." + ini.revision + "\r\n";
}

std::string FolderEntry(const VersionIni& ini) {
  return "\r\n" + ini.appName + ":\r\n\tVer." + ini.version + " Rev." + ini.revision + "\r\n";
}

std::string PastYearLines(const std::vector<std::string>& values) {
  std::string text = "　　過年度プログラムインストール状況\r\n";
  int year = 1995;
  for (const std::string& value : values) {
    // A value's position decides its year, so the list has to end at the first gap; skipping one
    // would move later values to the wrong year.
    if (value.empty())
      break;
    // Converts to the Heisei year, padded to two places: 1995 prints as " 7" and 1998 as "10".
    text += Printf("\t平成%2d年度版……", year - 1988);
    // "0" stands for running from the CD-ROM; any other value is printed in brackets as the hard
    // disk location.
    text += value == "0" ? std::string("CD-ROMから実行") : "ハードディスクから実行(" + value + ")";
    text += "\r\n";
    ++year;
  }
  return text;
}

std::optional<std::string> ProductProbes::ReadRegisteredVersionIni(
    RegistryHive hive, const std::string& key, std::string_view valueName,
    std::initializer_list<const char*> files) const {
  const std::string folder = FolderValue(RootOf(hive), key, valueName);
  if (folder.empty())
    return std::nullopt;
  std::string path = FirstExisting(folder, files);
  // When no candidate opens, the last name is used all the same. Reading it then gives an empty
  // appName, and the check below returns nullopt. The list of names must not be empty.
  if (path.empty())
    path = folder + *(files.end() - 1);
  const VersionIni ini = ReadVersionIni(path);
  if (ini.appName.empty())
    return std::nullopt;
  return RegisteredEntry(ini);
}

std::optional<std::string> ProductProbes::Block(ProductProbe probe, int32_t index) const {
  using P = ProductProbe;
  // The switch has no default, so a compiler can warn when a new probe is not handled. `index`
  // matters only to the work area, listed product and text set probes; the others ignore it.
  switch (probe) {
    case P::kWorkArea:
      return WorkArea(index);
    case P::kPrefixedProducts:
      return PrefixedProducts();
    case P::kListedProduct:
      return ListedProduct(index);
    case P::kSecondRootProduct:
      // Without a product code the key would name no product, so the probe ends before the
      // registry is read.
      if (settings_.documentProduct.empty())
        return std::nullopt;
      return ReadRegisteredVersionIni(RegistryHive::LocalMachine,
                                      std::string(kSecondRoot) + "\\" + settings_.documentProduct,
                                      "HOME", {"BIN/VERSION.ORG", "BIN/VERSION.CFG"});
    case P::kVersionTextFile:
      return VersionTextFile();
    case P::kVersionTextSet:
      return VersionTextSet(index);
    case P::kInstanceProducts:
      return InstanceProducts();
    case P::kVersionFileList:
      return VersionFileList();
    case P::kYearlyProduct:
      return YearlyProduct();
    case P::kUserProduct:
      if (settings_.userProductKey.empty())
        return std::nullopt;
      return ReadRegisteredVersionIni(RegistryHive::CurrentUser,
                                      std::string(kFirstRoot) + "\\" + settings_.userProductKey,
                                      "install", {"BIN/VERSION.ORG", "BIN/VERSION.INI"});
    case P::kProductSeries:
      return ProductSeries();
    case P::kYearlyEditions:
      return YearlyEditions();
    case P::kOwnProduct:
      return OwnProductVersion();
    case P::kAutoUpdateProducts:
      return AutoUpdateProducts();
    case P::kBackupConfigVersions:
      // The flag chooses between the backup and the application editions, which share one method.
      return DataPathVersions(true);
    case P::kAppConfigVersions:
      return DataPathVersions(false);
    case P::kSharedCommonProfile:
      return config_files::DumpSharedCommonProfile(common_, kWorkBufferBytes);
    case P::kTypeLibLocations:
      // The e-filing software and its type libraries exist only on Windows.
      return std::nullopt;
  }
  return std::nullopt;
}

std::optional<std::string> ProductProbes::OwnProductVersion() const {
  // The client key is tried first and the first entry found is returned, so a machine with both
  // reports only the client.
  for (const char* key : {"SOFTWARE\\Nuv\\NUVO\\CLIENT", "SOFTWARE\\Nuv\\NUVO\\SERVER"}) {
    if (auto entry =
            ReadRegisteredVersionIni(RegistryHive::LocalMachine, key, "HOME", {"BIN/VERSION.CFG"}))
      return entry;
  }
  return std::nullopt;
}

std::optional<std::string> ProductProbes::ListedProduct(int32_t index) const {
  // The index comes from the caller and the list from the settings, so a short list or an empty
  // row counts as a product that is not there.
  if (index < 0 || static_cast<size_t>(index) >= settings_.listedProducts.size() ||
      settings_.listedProducts[static_cast<size_t>(index)].empty())
    return std::nullopt;
  const std::string& code = settings_.listedProducts[static_cast<size_t>(index)];
  // The first two rows keep their version files right in the PROGRAM folder; the later ones keep
  // them in BIN/ below HOME.
  const bool direct = index < 2;
  const std::string folder = ProductFolder(code, direct ? "PROGRAM" : "HOME");
  if (folder.empty())
    return std::nullopt;
  const std::string place = direct ? folder : folder + "BIN/";
  std::string text = FolderEntryOf(FirstExisting(place, {"VERSION.ORG", "VERSION.CFG"}));
  // Rows from 15 on may have a companion product in the same folder. Only the first companion file
  // that exists is added, so their order in the settings matters.
  if (index >= 15) {
    for (const std::string& companion : settings_.companionVersionFiles) {
      if (!companion.empty() && Exists(place + companion)) {
        text += FolderEntryOf(place + companion);
        break;
      }
    }
  }
  // May be empty: the folder is registered, but no version file was found in it.
  return text;
}

// Keeps two cases apart for VersionFileList: nullopt when no folder is registered, and "" when
// there is a folder without a version file.
std::optional<std::string> ProductProbes::VersionFileInfo(const std::string& code) const {
  const std::string folder = ProductFolder(code, "HOME");
  if (folder.empty())
    return std::nullopt;
  return FolderEntryOf(FirstExisting(folder, {"BIN/VERSION.ORG", "BIN/VERSION.CFG"}));
}

std::optional<std::string> ProductProbes::VersionTextFile() const {
  if (settings_.versionTextProduct.empty())
    return std::nullopt;
  const std::string folder =
      FolderValue(RegistryRoot::LocalMachine,
                  std::string(kSecondRoot) + "\\" + settings_.versionTextProduct, "PROGRAM");
  if (folder.empty() || !Exists(folder + "BIN/NuvVER.TXT"))
    return std::nullopt;
  std::string bytes = FirstBytes(folder + "BIN/NuvVER.TXT");
  // A zero byte before the last becomes a blank; an end-of-file mark ends the text.
  for (size_t i = 0; i + 1 < bytes.size(); ++i) {
    if (bytes[i] == '\0')
      bytes[i] = ' ';
  }
  // The loop leaves a zero byte possible only in last place. A mark that is not found gives npos,
  // the largest value, so the minimum picks the earlier mark or keeps the whole text. The bytes
  // '1', 0, '2', 0x1A become "1 2".
  bytes = bytes.substr(0, std::min(bytes.find('\x1A'), bytes.find('\0')));
  return "\r\n" + settings_.versionTextTitle + "：\r\n\t" + FromReportBytes(bytes) + "\r\n";
}

std::optional<std::string> ProductProbes::VersionTextSet(int32_t index) const {
  if (index < 0 || static_cast<size_t>(index) >= settings_.textSetProducts.size() ||
      settings_.textSetProducts[static_cast<size_t>(index)].empty())
    return std::nullopt;
  // The last two rows name their folder in LOCAL and keep the files in SYS/; the first two name it
  // in SET_PATH and use it directly.
  const bool local = index >= 2;
  const std::string folder = FolderValue(
      RegistryRoot::LocalMachine,
      std::string(kSecondRoot) + "\\" + settings_.textSetProducts[static_cast<size_t>(index)],
      local ? "LOCAL" : "SET_PATH");
  if (folder.empty())
    return std::nullopt;
  const std::string place = folder + (local ? "SYS/" : "");
  std::vector<std::string> files;
  std::error_code error;
  // With the error code, a folder that cannot be opened gives an empty loop instead of an
  // exception, and then nullopt below.
  for (const auto& entry : fs::directory_iterator(place, error)) {
    const std::string name = entry.path().filename().string();
    // The match counts case, so "ver1.txt" is taken and "VER1.TXT" is not.
    if (name.starts_with("ver") && name.ends_with(".txt"))
      files.push_back(name);
  }
  if (files.empty())
    return std::nullopt;
  // Directory order is not defined. Sorting fixes the order of the report and also decides which
  // files come before the break below.
  std::sort(files.begin(), files.end());
  std::string text;
  for (const std::string& file : files) {
    const VersionIni ini = ReadVersionIni(place + file);
    // The first file without an application name ends the whole set, not just its own entry; what
    // was collected before it is kept.
    if (ini.appName.empty())
      break;
    text += FolderEntry(ini);
  }
  return text;
}

std::optional<std::string> ProductProbes::InstanceProducts() const {
  std::string text;
  for (const std::string& code : settings_.instanceProducts) {
    if (code.empty())
      continue;
    const std::string key = std::string(kSecondRoot) + "\\" + code;
    // SETUP is a set of bits: 1 for the "vers" files, 2 for the "verh" files, so 3 reports both. A
    // missing value leaves 0 and reports neither.
    uint32_t setup = 0;
    if (const auto number = Registry::GetDword(RegistryRoot::LocalMachine, key, "SETUP")) {
      setup = *number;
    } else if (const auto value = Registry::GetString(RegistryRoot::LocalMachine, key, "SETUP")) {
      // Nine characters are at most 999999999, which fits 32 bits; text that does not start with a
      // number gives 0.
      setup = static_cast<uint32_t>(std::strtoul(value->substr(0, 9).c_str(), nullptr, 10));
    }
    if ((setup & 1) != 0) {
      text += ReadRegisteredVersionIni(RegistryHive::LocalMachine, key, "HOME",
                                       {"vers.org", "vers.cfg"})
                  .value_or("");
    }
    if ((setup & 2) != 0) {
      text += ReadRegisteredVersionIni(RegistryHive::LocalMachine, key, "HOME",
                                       {"verh.org", "verh.cfg"})
                  .value_or("");
    }
  }
  return NonEmpty(std::string(CutToCapacity(text, kListWork)));
}

std::optional<std::string> ProductProbes::VersionFileList() const {
  std::string text;
  // Kept apart from the text, because a registered product without a version file counts as found
  // and yet adds nothing. The result is then "" and not nullopt.
  bool found = false;
  for (const std::string& code : settings_.versionFileProducts) {
    if (const auto entry = code.empty() ? std::nullopt : VersionFileInfo(code)) {
      found = true;
      text += *entry;
    }
  }
  if (!found)
    return std::nullopt;
  return std::string(CutToCapacity(text, kListWork));
}

std::optional<std::string> ProductProbes::YearlyProduct() const {
  if (settings_.yearlyProductKey.empty())
    return std::nullopt;
  const std::string key = std::string(kFirstRoot) + "\\" + settings_.yearlyProductKey;
  auto entry = ReadRegisteredVersionIni(RegistryHive::LocalMachine, key, "Install2",
                                        {"BIN/VERSION.ORG", "BIN/VERSION.INI"});
  // The past years are an addition to the product's own entry, so they are not read when that
  // entry is missing.
  if (!entry)
    return std::nullopt;
  std::vector<std::string> values;
  for (int year = 1995; year <= 2094; ++year) {
    // The name holds the year's last two digits and 04: 1995 gives cdrom9504, 2000 gives
    // cdrom0004. The loop covers exactly 100 years, so no name comes up twice.
    const std::string name = Printf("cdrom%02d04", year % 100);
    const auto value = Registry::GetString(RegistryRoot::LocalMachine, key, name);
    // Ends at the first missing year, as PastYearLines counts the years by position from 1995.
    if (!value || value->empty())
      break;
    values.push_back(*value);
  }
  return *entry + PastYearLines(values);
}

std::optional<std::string> ProductProbes::ProductSeries() const {
  std::string text;
  for (const std::string& code : settings_.seriesProducts) {
    if (code.empty())
      continue;
    text +=
        ReadRegisteredVersionIni(RegistryHive::LocalMachine, std::string(kFirstRoot) + "\\" + code,
                                 "HOME", {"BIN/VERSION.ORG", "BIN/VERSION.INI"})
            .value_or("");
  }
  // Products that gave no entry added "", so an empty sum means that none is installed.
  return NonEmpty(text);
}

std::optional<std::string> ProductProbes::YearlyEditions() const {
  if (settings_.yearlyEditionKey.empty())
    return std::nullopt;
  auto editions = [&](const std::string& productKey) {
    std::string text;
    // Each edition has a key of its own, from "\21.0" to "\50.0". Numbers without a registration
    // add nothing, so gaps between them do no harm.
    for (int n = 21; n <= 50; ++n) {
      const std::string key = std::string(kFirstRoot) + "\\" + productKey + Printf("\\%d.0", n);
      text += ReadRegisteredVersionIni(RegistryHive::LocalMachine, key, "install",
                                       {"BIN/VERSION.ORG", "BIN/VERSION.INI"})
                  .value_or("");
    }
    return text;
  };
  std::string text = editions(settings_.yearlyEditionKey);
  // The shared settings belong to the standalone editions, so the heading and the dump are written
  // only when at least one of those was found.
  if (!text.empty()) {
    text += "\r\n" + settings_.yearlyEditionTitle + " 共通情報：\r\n";
    text += config_files::DumpAliasApplicationConfig(common_, settings_.yearlyEditionAppId,
                                                     "Standalone", 500)
                .value_or("");
  }
  // Independent of the standalone editions: hosted ones are listed even when none of the others is
  // there. They come last and so are cut first when the text exceeds kEditionWork.
  if (!settings_.hostedEditionKey.empty())
    text += editions(settings_.hostedEditionKey);
  return NonEmpty(std::string(CutToCapacity(text, kEditionWork)));
}

std::optional<std::string> ProductProbes::PrefixedProducts() const {
  if (!Registry::KeyExists(RegistryRoot::LocalMachine, kSecondRoot))
    return std::nullopt;
  const std::vector<std::string> keys = Registry::SubKeys(RegistryRoot::LocalMachine, kSecondRoot);
  if (keys.empty())
    return std::nullopt;
  std::string text;
  for (const std::string& name : keys) {
    // The key's name has to start with one of the configured prefixes, ignoring case. Empty
    // prefixes are passed over, since they name no product.
    const bool matches = std::any_of(settings_.prefixes.begin(), settings_.prefixes.end(),
                                     [&](const std::string& prefix) {
                                       return !prefix.empty() && StartsWithNoCase(name, prefix);
                                     });
    if (!matches)
      continue;
    text +=
        ReadRegisteredVersionIni(RegistryHive::LocalMachine, std::string(kSecondRoot) + "\\" + name,
                                 "PROGRAM", {"NuvVER.ORG", "NuvVER.INI"})
            .value_or("");
  }
  // Once the root has subkeys this returns a text, even "" when no name matched; nullopt is kept
  // for a root that is missing or has no subkeys.
  return std::string(CutToCapacity(text, kWorkBufferBytes));
}

std::optional<std::string> ProductProbes::WorkArea(int32_t index) const {
  if (index < 0 || static_cast<size_t>(index) >= settings_.workAreaProducts.size() ||
      settings_.workAreaProducts[static_cast<size_t>(index)].empty())
    return std::nullopt;
  const std::string key =
      std::string(kSecondRoot) + "\\" + settings_.workAreaProducts[static_cast<size_t>(index)];
  const std::string folder = FolderValue(RegistryRoot::LocalMachine, key, "PROGRAM");
  const auto label = Registry::GetString(RegistryRoot::LocalMachine, key, "PRODUCT ID");
  // The label heads each part of the block and the folder leads to its files, so without either
  // there is nothing to write.
  if (folder.empty() || !label)
    return std::nullopt;
  std::string text;
  if (Exists(folder + "NuvVER.TXT")) {
    std::string bytes = FirstBytes(folder + "NuvVER.TXT");
    // Drops the end-of-file marks at the end only; one in the middle of the text stays.
    while (!bytes.empty() && bytes.back() == '\x1A')
      bytes.pop_back();
    text += "\r\n" + *label + ":\r\n\t" + FromReportBytes(bytes) + "\r\n";
  }
  text += "\r\n" + *label + "一時ディレクトリ：\r\n";
  // The temporary folder comes from the product's own environment file, not from the environment
  // of this process.
  std::string tmp =
      win::GetPrivateProfileString("PRGENV", "TMP", "", folder + settings_.workAreaEnvironmentFile);
  if (tmp.empty()) {
    text += "※指定されていません！\r\n";
  } else {
    text += tmp + "\r\n";
    // The slash is removed after the value has been printed, so the report shows the setting as
    // written. For "/" the rest is "", and the test below still looks at "/.".
    if (tmp.back() == '/')
      tmp.pop_back();
    std::error_code error;
    // The added "/." is found only if the path is a folder, so a plain file of that name is
    // reported as missing too. The error code keeps a failed lookup from throwing.
    if (!fs::exists(tmp + "/.", error))
      text += "※このフォルダは存在しません！\r\n";
  }
  return text + "\r\n";
}

std::optional<std::string> ProductProbes::DataPathVersions(bool backup) const {
  if (settings_.dataFolder.empty())
    return std::nullopt;
  const std::string base = common_ + "Nuv/" + settings_.dataFolder + "/";
  std::string text;
  for (const DataPathEdition& edition : backup ? settings_.backupEditions : settings_.appEditions) {
    // An edition without a folder of its own uses the base; edition "X" uses the subfolder "@X/".
    const std::string folder =
        edition.editionFolder.empty() ? base : base + "@" + edition.editionFolder + "/";
    const auto install =
        config_files::GetInstallDirConfig(folder + (backup ? "AutoBackup.config" : "App.config"));
    // An edition without an install folder in its config is passed over, and the remaining ones
    // are still reported.
    if (!install)
      continue;
    std::string bin = *install;
    if (!bin.empty() && bin.back() != '/')
      bin += '/';
    // Joined with one slash between the parts and one at the end: "/opt/app" and "Bin" give
    // "/opt/app/Bin/". An empty product folder leaves the install folder as it is.
    bin += edition.productFolder;
    if (!bin.empty() && bin.back() != '/')
      bin += '/';
    if (const auto versions = config_files::GetProductVersionConfig(bin, 1000))
      text += "\r\n" + edition.title + ":\r\n" + *versions;
  }
  return NonEmpty(text);
}

std::optional<std::string> ProductProbes::AutoUpdateProducts() const {
  if (!Registry::KeyExists(RegistryRoot::LocalMachine, kSecondRoot))
    return std::nullopt;
  // The whole key name has to match, ignoring case: letters, two digits and an optional tail, as
  // in "abc12" or "abc12x", or one of the two fixed names.
  std::string pattern = "[a-z]+\\d{2}[0-9a-z]*|Updater|AutoBackup";
  auto literal = [](const std::string& text) {
    // Puts a backslash before each character that has a meaning in a pattern, so a setting such as
    // "A.B" matches only itself and cannot break the expression.
    return std::regex_replace(text, std::regex(R"([\^$.|?*+()\[\]{}\\])"), R"(\$&)");
  };
  // An empty prefix is left out, because the alternative would become "[a-z]+" and accept every
  // name made of letters alone.
  if (!settings_.autoUpdatePrefix.empty())
    pattern += "|" + literal(settings_.autoUpdatePrefix) + "[a-z]+";
  if (!settings_.autoUpdateProductKey.empty())
    pattern += "|" + literal(settings_.autoUpdateProductKey);
  const std::regex matcher(pattern, std::regex::ECMAScript | std::regex::icase);
  std::vector<std::string> names;
  for (const std::string& name : Registry::SubKeys(RegistryRoot::LocalMachine, kSecondRoot)) {
    if (std::regex_match(name, matcher))
      names.push_back(name);
  }
  // Sorted by bytes, so the report does not depend on the order in which the registry lists its
  // keys.
  std::sort(names.begin(), names.end());
  std::string out;
  for (const std::string& name : names) {
    const auto block = AutoUpdateProduct(name);
    // Both sizes are counted in report bytes. A block that does not fit is left out whole, and a
    // shorter one after it may still be added, so no block is cut.
    if (block && ToReportBytes(out).size() + ToReportBytes(*block).size() < kWorkBufferBytes)
      out += *block;
  }
  return out;
}

std::optional<std::string> ProductProbes::AutoUpdateProduct(const std::string& name) const {
  const std::string key = std::string(kSecondRoot) + "\\" + name;
  std::map<std::string, std::string> values;
  for (const win::RegistryValue& value : Registry::Values(RegistryRoot::LocalMachine, key)) {
    if (value.isDword)
      continue;
    std::string upper = value.name;
    // Registry value names ignore case, but the map's keys do not; with upper case the lookups
    // below find "ProductName" and "PRODUCTNAME" alike.
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    values[upper] = value.text;
  }
  // Looking up a missing name in the map gives "", which the check below treats like an empty
  // value.
  std::string display = std::string(CutToCapacity(values["PRODUCTNAME"], 100));
  // This key gets a fixed name and so needs no PRODUCTNAME, but HOME is still required.
  if (EqualsNoCase(name, "Updater"))
    display = "Nuv自動アップデート";
  std::string home = values["HOME"];
  if (display.empty() || home.empty())
    return std::nullopt;
  if (home.back() != '/')
    home += '/';
  const auto id = config_files::GetApplicationConfig(home);
  // Without a readable application config the ids are those of a default ApplicationId, and the
  // later lookups still run with them.
  const config_files::ApplicationId application = id.value_or(config_files::ApplicationId{});
  // A caption from the menu config replaces the registered name. The check for an empty name came
  // earlier, so a caption cannot stand in for a missing PRODUCTNAME.
  if (const auto caption =
          config_files::GetMenuConfig(home, application.appId, application.appAlias))
    display = *caption;
  std::string block = "\r\n" + display + ":";
  const std::string bin = home + "Bin/";
  if (const auto versions = config_files::GetProductVersionConfig(bin, kVersionConfigCapacity))
    block += "\r\n" + *versions;
  if (const auto shared = config_files::GetSharedAppAlias(bin, kSharedCapacity, application.appId,
                                                          application.appAlias, common_))
    block += "\r\n" + *shared;
  // The setting is tested first, since an empty one would equal an empty appId and give the
  // section to products without an id.
  if (!settings_.webProductAppId.empty() &&
      EqualsNoCase(application.appId, settings_.webProductAppId)) {
    block += "\r\n\t認証方式\r\n";
    // Writes one line per configured folder; a folder whose web.config gives no mode shows the
    // fallback text of AuthenticationMode.
    for (const std::string& folder : settings_.webFolders)
      block +=
          "\t     " + folder + ": " + AuthenticationMode(home + folder + "/web.config") + "\r\n";
  }
  return block;
}

}  // namespace sysdoc
