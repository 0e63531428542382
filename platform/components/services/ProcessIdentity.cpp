#include "platform/components/services/ProcessIdentity.h"

#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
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

// A process descriptor (pidfd): it names one process, never a later one given the same id, and
// polls readable once that process has ended, before it is reaped too.
class ProcessHandle {
 public:
  // The process `pid` now; an empty handle when it cannot be opened (errno tells why).
  static ProcessHandle Open(int32_t pid) {
    return ProcessHandle(static_cast<int>(syscall(SYS_pidfd_open, pid, 0)));
  }
  ProcessHandle(ProcessHandle&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  ProcessHandle& operator=(ProcessHandle&&) = delete;
  ProcessHandle(const ProcessHandle&) = delete;
  ProcessHandle& operator=(const ProcessHandle&) = delete;
  ~ProcessHandle() {
    if (fd_ >= 0)
      ::close(fd_);
  }

  bool valid() const { return fd_ >= 0; }
  bool Ended() const {
    pollfd ready{fd_, POLLIN, 0};
    return ::poll(&ready, 1, 0) > 0;
  }

 private:
  explicit ProcessHandle(int fd) : fd_(fd) {}
  int fd_;
};

// The holders of this host and boot once found alive, watched through their handles from then
// on: the lock services ask after every holder of a lock at each request, and one poll answers
// where reading and parsing /proc/<pid>/stat cost far more. Bounded: past kLimit the watch
// starts over.
class WatchedProcesses {
 public:
  static WatchedProcesses& Instance() {
    static WatchedProcesses watched;
    return watched;
  }
  // Whether the watched process `pid` started at `startToken` has ended; nullopt when it is
  // not watched.
  std::optional<bool> Ended(int32_t pid, const std::string& startToken) {
    const std::lock_guard<std::mutex> lock(mutex_);
    const auto found = handles_.find({pid, startToken});
    if (found == handles_.end())
      return std::nullopt;
    if (!found->second.Ended())
      return false;
    handles_.erase(found);
    return true;
  }
  void Watch(int32_t pid, const std::string& startToken, ProcessHandle handle) {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (handles_.size() >= kLimit)
      handles_.clear();
    handles_.emplace(std::make_pair(pid, startToken), std::move(handle));
  }

 private:
  static constexpr size_t kLimit = 64;
  std::mutex mutex_;
  std::map<std::pair<int32_t, std::string>, ProcessHandle> handles_;
};

}  // namespace

const ProcessIdentity& ProcessIdentity::Current() {
  // The host, the boot and the process's start stay what they were while the process runs: read
  // once per thread and process (a forked child, with a pid of its own, reads its own), so a
  // request pays for one getpid; a failed read is tried again at the next call. A host renamed
  // while the process runs keeps its old name in the process's locks, as in those it took before.
  struct Read {
    int32_t processId = -1;
    bool whole = false;
    ProcessIdentity self;
  };
  thread_local Read read;
  const auto processId = static_cast<int32_t>(getpid());
  if (read.processId != processId || !read.whole) {
    Read fresh{processId,
               false,
               {HostName(), ReadFirstLine("/proc/sys/kernel/random/boot_id"), processId, {}}};
    char state = '?';
    fresh.whole = ReadStat(processId, state, fresh.self.startToken) && !fresh.self.bootId.empty();
    read = std::move(fresh);
  }
  return read.self;
}

bool ProcessIdentity::IsGone() const {
  const ProcessIdentity& self = Current();
  if (host != self.host)
    return false;
  if (bootId != self.bootId)
    return true;
  WatchedProcesses& watched = WatchedProcesses::Instance();
  if (const std::optional<bool> ended = watched.Ended(processId, startToken))
    return *ended;
  // Opened before the start time is read: while the process lives its id is not given to
  // another, so a start time that matches is that of the process the handle names.
  ProcessHandle handle = ProcessHandle::Open(processId);
  if (!handle.valid() && errno == ESRCH)
    return true;
  char state = '?';
  std::string started;
  if (!ReadStat(processId, state, started))
    return true;
  if (state == 'Z' || state == 'X' || started != startToken)
    return true;
  if (!handle.valid())
    return false;  // no handles here (an old kernel, no descriptors left): /proc each time
  if (handle.Ended())
    return true;
  watched.Watch(processId, startToken, std::move(handle));
  return false;
}

}  // namespace components
