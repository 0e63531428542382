#include "tools/sysinfo/ConfigFiles.h"

#include <fstream>
#include <sstream>

#include "tools/sysinfo/ReportText.h"
#include "tools/sysinfo/SecretMask.h"
#include "tools/sysinfo/XmlDocument.h"

namespace sysdoc::config_files {
namespace {

// Paths of the common folder's files fit this many characters, as the original's buffers.
constexpr size_t kPathLimit = 255;
constexpr size_t kWorkCapacity = 1000;
constexpr size_t kSharedWorkCapacity = 3500;
constexpr size_t kNameCapacity = 100;
constexpr size_t kLinePiece = 259;

std::optional<XmlElement> RootOf(const std::optional<XmlDocument>& doc) {
  return doc ? doc->Root() : std::nullopt;
}

// The section "ProgramEnvironment" of an application configuration file.
std::optional<XmlElement> ProgramEnvironmentOf(const std::optional<XmlDocument>& doc) {
  const std::optional<XmlElement> root = RootOf(doc);
  if (!root)
    return std::nullopt;
  return root->ChildWith("Section", "name", "ProgramEnvironment");
}

std::string Cut(std::string_view text, size_t capacity) {
  return std::string(CutToCapacity(text, capacity));
}

std::string EntryValue(const std::string& key, const std::string& value) {
  return IsSecretName(key) ? std::string(kMasked) : MaskSecrets(value);
}

std::optional<std::string> DumpCommonFile(const std::string& path, size_t capacity) {
  if (path.size() > kPathLimit)
    return std::nullopt;
  std::string out;
  if (!DumpSectionConfig(path, out, capacity))
    return std::nullopt;
  return out;
}

}  // namespace

bool DumpSectionConfig(const std::string& path, std::string& out, size_t capacity) {
  const std::optional<XmlDocument> doc = XmlDocument::Load(path);
  const std::optional<XmlElement> root = RootOf(doc);
  if (!root || root->Children().empty())
    return false;
  std::string text;
  for (const XmlElement& section : root->Children()) {
    if (section.Name() != "Section")
      continue;
    if (const auto name = section.Attribute("name"))
      text += "\t" + *name + "\r\n";
    for (const XmlElement& entry : section.Children()) {
      const auto key = entry.Attribute("key");
      if (entry.Name() != "Entry" || !key)
        continue;
      text += "\t     " + *key + " = " + EntryValue(*key, entry.Text()) + "\r\n";
    }
  }
  const size_t used = ToReportBytes(out).size();
  if (capacity > used + 1)
    out += std::string(FitCp932(text, capacity - 1 - used));
  return true;
}

std::optional<ApplicationId> GetApplicationConfig(const std::string& home) {
  const std::optional<XmlDocument> doc = XmlDocument::Load(home + "Bin/Nuv.Application.config");
  const auto section = ProgramEnvironmentOf(doc);
  if (!section)
    return std::nullopt;
  const auto appId = section->ChildWith("Entry", "key", "AppId");
  const auto appAlias = section->ChildWith("Entry", "key", "AppAlias");
  if (!appId || !appAlias)
    return std::nullopt;
  return ApplicationId{Cut(appId->Text(), kNameCapacity), Cut(appAlias->Text(), kNameCapacity)};
}

std::optional<std::string> GetMenuConfig(const std::string& home, const std::string& appId,
                                         const std::string& appAlias) {
  const std::optional<XmlDocument> doc =
      XmlDocument::Load(home + "Script/" + appId + "/Nuv.Menu.config");
  const std::optional<XmlElement> root = RootOf(doc);
  if (!root)
    return std::nullopt;
  const auto list = root->Child("AppAliasList");
  if (!list)
    return std::nullopt;
  const auto alias = list->ChildWith("AppAlias", "name", appAlias);
  const XmlElement& captioned = alias ? *alias : *root;
  return Cut(captioned.Attribute("caption").value_or(""), kNameCapacity);
}

std::optional<std::string> GetSharedAppAlias(const std::string& binFolder, size_t capacity,
                                             const std::string& appId, const std::string& appAlias,
                                             const std::string& common) {
  const std::optional<XmlDocument> doc = XmlDocument::Load(binFolder + "Nuv.Application.config");
  const auto section = ProgramEnvironmentOf(doc);
  if (!section)
    return std::nullopt;
  std::string variant = appAlias;
  if (const auto shared = section->ChildWith("Entry", "key", "SharedAppAlias");
      shared && !shared->Text().empty())
    variant = shared->Text();
  std::string out;
  const auto alias = DumpAliasApplicationConfig(common, appId, variant, kWorkCapacity);
  if (alias) {
    const std::string work = *alias + "\r\n";
    if (ToReportBytes(work).size() >= capacity)
      return Cut(work, capacity);
    out = work;
  }
  const auto profile = DumpProductCommonProfile(common, appId, kWorkCapacity);
  if (!profile)
    return alias ? std::optional<std::string>(out) : std::nullopt;
  return Cut(out + *profile, capacity);
}

std::optional<std::string> DumpAliasApplicationConfig(const std::string& common,
                                                      const std::string& appId,
                                                      const std::string& alias, size_t capacity) {
  return DumpCommonFile(common + "Nuv/" + appId + "/@" + alias + "/Nuv.Application.config",
                        capacity);
}

std::optional<std::string> DumpProductCommonProfile(const std::string& common,
                                                    const std::string& appId, size_t capacity) {
  return DumpCommonFile(common + "Nuv/" + appId + "/CommonProfile.config", capacity);
}

std::optional<std::string> DumpSharedCommonProfile(const std::string& common, size_t capacity) {
  const auto dump = DumpCommonFile(common + "Nuv/Shared/CommonProfile.config", kSharedWorkCapacity);
  if (!dump)
    return std::nullopt;
  return Cut(*dump, capacity);
}

std::optional<std::string> GetProductVersionConfig(const std::string& binFolder, size_t capacity) {
  const std::optional<XmlDocument> doc = XmlDocument::Load(binFolder + "Nuv.Version.config");
  const std::optional<XmlElement> root = RootOf(doc);
  if (!root)
    return std::nullopt;
  std::string text;
  for (const char* name :
       {"ProgramVersion", "AreaDataVersion", "SystemDataVersion", "DataVersion"}) {
    if (const auto element = root->Child(name))
      text += "\t" + std::string(name) + "=" + element->Text() + "\r\n";
  }
  if (const auto publicVersion = root->Child("PublicVersion")) {
    auto part = [&](const char* name) {
      const auto element = publicVersion->Child(name);
      return element ? element->Text() : std::string();
    };
    text += "\tPublicVersion= Ver" + part("Version") + " Rev" + part("Revision") + " Build" +
            part("Build") + "\r\n";
  }
  std::ifstream update(binFolder + "Nuv.UpdateVersion.config", std::ios::binary);
  std::string line;
  while (std::getline(update, line)) {
    if (!line.empty() && line.back() == '\r')
      line.pop_back();
    const std::string utf8 = FromReportBytes(line);
    // Read in pieces of at most 259 characters: a longer line gives several.
    size_t at = 0;
    do {
      const std::string_view piece = FitCp932(std::string_view(utf8).substr(at), kLinePiece);
      text += "\t" + std::string(piece) + "\r\n";
      at += piece.size();
    } while (at < utf8.size());
  }
  return Cut(text, capacity);
}

std::optional<std::string> GetInstallDirConfig(const std::string& path) {
  const std::optional<XmlDocument> doc = XmlDocument::Load(path);
  const std::optional<XmlElement> root = RootOf(doc);
  if (!root)
    return std::nullopt;
  const auto folder = root->Child("InstallDir");
  return Cut(folder ? folder->Text() : std::string(), 260);
}

}  // namespace sysdoc::config_files
