// The maker's application configuration files (XML), read into report text: an installation's
// application id and variant, its display caption, its version lines, the folder a data-path file
// names, and plain dumps of settings files:
//   \tSectionName
//   \t     Key = value
// {home} is an installation folder and {common} the machine's common application data folder;
// both end with "/". A value whose key speaks of a secret is written as "********", and the
// password of a URI in a value is masked.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace sysdoc::config_files {

// The dump of a Section/Entry file appended to `out`, the whole cut to `capacity` - 1 bytes;
// false (nothing appended) when the file cannot be read or its root has no children.
bool DumpSectionConfig(const std::string& path, std::string& out, size_t capacity);

struct ApplicationId {
  std::string appId;
  std::string appAlias;
};
// AppId and AppAlias of {home}Bin/Nuv.Application.config; nullopt unless both are there.
std::optional<ApplicationId> GetApplicationConfig(const std::string& home);

// The caption of variant `appAlias` in {home}Script/{appId}/Nuv.Menu.config (the root's caption
// when the variant is not listed; "" without either); nullopt without the file or its alias list.
std::optional<std::string> GetMenuConfig(const std::string& home, const std::string& appId,
                                         const std::string& appAlias);

// The dumps of the variant's settings ({common}Nuv/{appId}/@{variant}/Nuv.Application.config,
// the variant being SharedAppAlias when set, else `appAlias`) and of the application's common
// profile; nullopt when the application file or its ProgramEnvironment section is missing.
std::optional<std::string> GetSharedAppAlias(const std::string& binFolder, size_t capacity,
                                             const std::string& appId, const std::string& appAlias,
                                             const std::string& common);

std::optional<std::string> DumpAliasApplicationConfig(const std::string& common,
                                                      const std::string& appId,
                                                      const std::string& alias, size_t capacity);
std::optional<std::string> DumpProductCommonProfile(const std::string& common,
                                                    const std::string& appId, size_t capacity);
// {common}Nuv/Shared/CommonProfile.config.
std::optional<std::string> DumpSharedCommonProfile(const std::string& common, size_t capacity);

// The version lines of {binFolder}Nuv.Version.config and Nuv.UpdateVersion.config.
std::optional<std::string> GetProductVersionConfig(const std::string& binFolder, size_t capacity);

// The InstallDir element's text of a data-path file ("" when the element is missing).
std::optional<std::string> GetInstallDirConfig(const std::string& path);

}  // namespace sysdoc::config_files
