// Readers of the Linux facts the report shows, split into a pure parser of each file's text
// (tested on sample texts) and the read of the file itself.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/sysinfo/ProbeSource.h"

namespace sysdoc::linux_facts {

// The whole file, or nullopt when it cannot be read; at most `limit` bytes.
std::optional<std::string> ReadFile(const std::string& path, size_t limit = 16 * 1048576);
// The first line of a small file (a /sys attribute), without its line end.
std::optional<std::string> ReadLine(const std::string& path);

// The value of `key` in a shell-style assignment file (/etc/os-release, /etc/default/keyboard),
// unquoted; nullopt when absent.
std::optional<std::string> ShellValue(std::string_view text, std::string_view key);

// The memory figures of /proc/meminfo: the total, the load (100 - 100 * available / total) and
// the total paging (memory and swap).
std::optional<MemoryStatus> ParseMemInfo(std::string_view text);

// The default gateways of /proc/net/route, by interface, in dotted form.
std::map<std::string, std::vector<std::string>> ParseDefaultGateways(std::string_view text);

// One mount of /proc/self/mountinfo.
struct Mount {
  std::string mountPoint;
  std::string fileSystem;
  std::string source;
};
std::vector<Mount> ParseMountInfo(std::string_view text);

// How the report lists a mount: kUnknown for the pseudo file systems it leaves out.
DriveKind KindOfMount(const Mount& mount, bool removable);

// The name of a PCI device in a pci.ids list, "" when it is not listed.
std::string PciDeviceName(std::string_view ids, uint32_t vendor, uint32_t device);

// The installed packages of a dpkg status file, as program records ("name", "v" + version).
std::vector<ProgramRecord> ParseDpkgStatus(std::string_view text);
// The version of an installed package in a dpkg status file.
std::optional<std::string> PackageVersion(std::string_view status, std::string_view package);

// The input method lines of the variables that choose it (QT_IM_MODULE, GTK_IM_MODULE,
// XMODIFIERS, each "name=value"), the one the tool's own toolkit uses marked "*"; "" when none
// is set. `values` in that order, nullopt for a variable that is not set.
std::string InputMethodLines(const std::optional<std::string>& qt,
                             const std::optional<std::string>& gtk,
                             const std::optional<std::string>& xmodifiers);

// libpq's version number (150006) as text ("15.6"; before 10 "9.6.24").
std::string LibpqVersionText(int version);

// The date `days` days before the local date yyyymmdd `today` (negative goes forward).
int32_t DaysBefore(int32_t today, int32_t days);

}  // namespace sysdoc::linux_facts
