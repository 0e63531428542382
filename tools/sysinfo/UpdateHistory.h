// The update history of the report: the installations of the last year, newest day first,
// grouped by day into lines of at most a given width:
//   \t2024/05/01 libc6 2.36-9      成功, openssl 3.0.13-1 成功
//   \t           tzdata 2024a-0    成功
// On Windows an entry names an update by its KB number; on Linux by the package and its version,
// read from the package manager's log.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tools/sysinfo/LocalDateTime.h"

namespace sysdoc {

// When it was installed, then what.
struct UpdateRecord : LocalDateTime {
  std::string name;    // the KB number, or the package and its version
  int32_t result = 2;  // 2 succeeded, 4 failed, other codes as numbers

  int32_t Day() const { return year * 10000 + month * 100 + day; }
  int32_t Time() const { return hour * 10000 + minute * 100 + second; }
};

// Newer day first; within a day by name (byte order); equal names by time.
void SortUpdates(std::vector<UpdateRecord>& records);

// The grouped text of sorted records; "\tなし" when there are none.
std::string UpdateHistoryText(const std::vector<UpdateRecord>& records, size_t lineWidth);

// The installs and upgrades in a dpkg log (/var/log/dpkg.log) on or after day `cutoff`
// (yyyymmdd): one record per "install" or "upgrade" line, named "package version"; it succeeded
// when a later line of the same log reports that package at that version "installed", and
// failed otherwise.
std::vector<UpdateRecord> ParseDpkgLog(std::string_view log, int32_t cutoff);

}  // namespace sysdoc
