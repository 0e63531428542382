#include "platform/components/services/ProcessIdentity.h"

#include <unistd.h>

#include <array>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

namespace components {
namespace {

std::string ReadFirstLine(const std::string& path) {
  std::ifstream in(path);
  std::string line;
  std::getline(in, line);
  return line;
}

std::string HostName() {
  std::array<char, 256> name{};
  if (gethostname(name.data(), name.size() - 1) != 0)
    return "localhost";
  return name.data();
}

// State and start time of a process from /proc/<pid>/stat; false when there is no such process.
// The command name (field 2) is in parentheses and may hold blanks and parentheses itself, so
// the fields are counted from the last ')'.
bool ReadStat(int32_t pid, char& state, std::string& startToken) {
  const std::string stat = ReadFirstLine("/proc/" + std::to_string(pid) + "/stat");
  const size_t close = stat.rfind(')');
  if (close == std::string::npos)
    return false;
  std::istringstream fields(stat.substr(close + 1));
  std::string field;
  // Field 3 is the state; field 22 the start time.
  for (int number = 3; number <= 22 && fields >> field; ++number) {
    if (number == 3)
      state = field.empty() ? '?' : field[0];
    if (number == 22) {
      startToken = field;
      return true;
    }
  }
  return false;
}

}  // namespace

ProcessIdentity ProcessIdentity::Current() {
  ProcessIdentity self;
  self.host = HostName();
  self.processId = static_cast<int32_t>(getpid());
  // The boot and the process's start stay what they were while the process runs: read once per
  // thread (a forked child, with a pid of its own, reads its own); a failed read is tried again.
  struct Read {
    int32_t processId = -1;
    std::string bootId;
    std::string startToken;
  };
  thread_local Read read;
  if (read.processId != self.processId) {
    Read fresh{self.processId, ReadFirstLine("/proc/sys/kernel/random/boot_id"), {}};
    char state = '?';
    if (!ReadStat(self.processId, state, fresh.startToken) || fresh.bootId.empty())
      fresh.processId = -1;
    read = std::move(fresh);
  }
  self.bootId = read.bootId;
  self.startToken = read.startToken;
  return self;
}

bool ProcessIdentity::IsGone() const {
  const ProcessIdentity self = Current();
  if (host != self.host)
    return false;
  if (bootId != self.bootId)
    return true;
  char state = '?';
  std::string started;
  if (!ReadStat(processId, state, started))
    return true;
  return state == 'Z' || state == 'X' || started != startToken;
}

}  // namespace components
