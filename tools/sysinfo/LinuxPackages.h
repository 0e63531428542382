// The package database of a Debian system: the installed packages, the log of installs and
// upgrades, and which package a library file belongs to.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tools/sysinfo/InstalledPrograms.h"
#include "tools/sysinfo/UpdateHistory.h"

namespace sysdoc::linux_packages {

// The installed packages ("name", "v" + version); nullopt without a package database.
std::optional<std::vector<ProgramRecord>> InstalledPackages();

// The installs and upgrades on or after day `cutoff` (yyyymmdd) in the package manager's log and
// its uncompressed rotations; nullopt when there is no log.
std::optional<std::vector<UpdateRecord>> PackageUpdates(int32_t cutoff);

// "package version" for each file (a library's path), asked of dpkg-query with a time limit;
// files it does not know are absent. Paths compare by the files they name, so a library loaded
// as /usr/lib/... is found under the /lib/... that the package lists.
std::map<std::string, std::string> OwningPackages(const std::vector<std::string>& paths);

}  // namespace sysdoc::linux_packages
