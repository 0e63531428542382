// The running processes of a Linux machine, from /proc: each program's path (its executable, or
// its command name when the executable cannot be read), its session, whether it is a 32-bit
// program on a 64-bit system, and the systemd service it runs in as the service it hosts.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "tools/sysinfo/ProcessText.h"

namespace sysdoc::linux_processes {

std::optional<std::vector<ProcessEntry>> ReadProcesses();

// The session id of a /proc/<pid>/stat line (its sixth field, after the command in
// parentheses); -1 when the line cannot be read.
int32_t SessionOfStat(std::string_view stat);
// The service of a /proc/<pid>/cgroup text: the last ".service" unit of its path, "" for none.
std::string ServiceOfCgroup(std::string_view cgroup);

}  // namespace sysdoc::linux_processes
