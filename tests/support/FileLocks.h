// The POSIX record locks a process holds on a file, as the kernel lists them in /proc/locks.
//
// A line there reads "<n>: POSIX  ADVISORY  READ  <pid> <major>:<minor>:<inode> <start> <end>"
// (major and minor in hex); a line whose second field is "->" is a request still waiting, not a
// lock held. SQLite keeps its locks this way, so a test sees what another process would see.
#pragma once

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/types.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace nuvo_test {

struct FileLock {
  std::string mode;  // READ or WRITE
  std::string start;
  std::string end;  // EOF for a lock to the end of the file
};

// The locks `pid` holds on the file at `path` now (none when the file is missing).
inline std::vector<FileLock> LocksHeld(pid_t pid, const std::string& path) {
  std::vector<FileLock> held;
  struct stat file {};
  if (::stat(path.c_str(), &file) != 0)
    return held;
  char device[64];
  std::snprintf(device, sizeof device, "%02x:%02x:%llu", major(file.st_dev), minor(file.st_dev),
                static_cast<unsigned long long>(file.st_ino));
  std::ifstream list("/proc/locks");
  for (std::string line; std::getline(list, line);) {
    std::istringstream fields(line);
    std::string number, kind, advisory, mode, owner, where, start, end;
    fields >> number >> kind;
    if (kind == "->")
      continue;
    fields >> advisory >> mode >> owner >> where >> start >> end;
    if (kind == "POSIX" && owner == std::to_string(pid) && where == device)
      held.push_back({mode, start, end});
  }
  return held;
}

}  // namespace nuvo_test
