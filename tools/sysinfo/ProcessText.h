// The process section of the report: one line per running program, like processes of one program
// merged into one line with their count:
//   \t/usr/sbin/cron (プロセス数: 2)
//   \t/usr/lib/systemd/systemd-journald (サービス名: systemd-journald.service)
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace sysdoc {

struct ProcessEntry {
  std::string name;      // the program's path, or its name when the path cannot be read
  std::string services;  // the services it hosts, joined by ", "
  int32_t session = -1;  // -1: unknown
  std::string bitness;   // "32 ビット" for a 32-bit program on a 64-bit system, else ""
  int32_t count = 1;
};

// Sorts by name and then services, both ignoring case, and merges each entry into the kept one
// before it when their names (case counted), bitness and session are equal and neither hosts a
// service, counting it there.
std::vector<ProcessEntry> MergeProcesses(std::vector<ProcessEntry> entries);

// The lines of `entries`, the session shown in a remote session; a line that would bring the
// text (counted from `startLength` CP932 bytes) to `capacity` ends the list there.
std::string ProcessLines(const std::vector<ProcessEntry>& entries, bool remote, size_t capacity,
                         size_t startLength = 0);

}  // namespace sysdoc
