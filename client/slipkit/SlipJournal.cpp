#include "client/slipkit/SlipJournal.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <system_error>
#include <utility>

#include "platform/win/Folders.h"

namespace slipkit {
namespace {

constexpr char kSuffix[] = ".slip";
constexpr char kLockName[] = "lock";

[[noreturn]] void ThrowErrno(const std::string& what) {
  throw std::system_error(errno, std::generic_category(), what);
}

// A descriptor closed when it goes, unless released.
struct Fd {
  explicit Fd(int f) : fd(f) {}
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd() {
    if (fd >= 0)
      ::close(fd);
  }
  int Release() { return std::exchange(fd, -1); }
  int fd;
};

long long Nanoseconds() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
}

// The folder `name` under `parentFd` (made 0700 when missing), opened; it must be a folder of
// this user, never a link.
int OpenFolder(int parentFd, const std::string& name) {
  if (::mkdirat(parentFd, name.c_str(), 0700) != 0 && errno != EEXIST)
    ThrowErrno("mkdir " + name);
  const int fd = ::openat(parentFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0)
    ThrowErrno("open " + name);
  struct stat st {};
  if (::fstat(fd, &st) != 0 || st.st_uid != ::geteuid()) {
    ::close(fd);
    errno = EPERM;
    ThrowErrno("the journal folder " + name + " is not the user's own");
  }
  return fd;
}

std::vector<std::string> Names(int folderFd, bool folders) {
  std::vector<std::string> names;
  const int fd = ::dup(folderFd);
  if (fd < 0)
    return names;
  DIR* dir = ::fdopendir(fd);
  if (dir == nullptr) {
    ::close(fd);
    return names;
  }
  ::rewinddir(dir);
  while (const dirent* e = ::readdir(dir)) {
    const std::string name = e->d_name;
    if (name == "." || name == "..")
      continue;
    struct stat st {};
    if (::fstatat(folderFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
      continue;
    if (folders ? S_ISDIR(st.st_mode) : S_ISREG(st.st_mode))
      names.push_back(name);
  }
  ::closedir(dir);
  std::sort(names.begin(), names.end());
  return names;
}

bool IsEntry(const std::string& name) {
  const std::string_view suffix = kSuffix;
  return name.size() > suffix.size() && name.ends_with(suffix);
}

std::string ReadEntry(int folderFd, const std::string& name) {
  const int fd = ::openat(folderFd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0)
    ThrowErrno("open " + name);
  std::string text;
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0)
      break;
    text.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  return text;
}

void WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0)
      ThrowErrno("write");
    text.remove_prefix(static_cast<size_t>(n));
  }
}

}  // namespace

std::string SlipJournal::FolderOf(const std::string& programId) {
  return win::JoinPath(win::JoinPath(win::NuvoHomePath(), "Journal"), programId);
}

SlipJournal::SlipJournal(const std::string& programId) {
  const Fd home(::open(win::NuvoHome().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (home.fd < 0)
    ThrowErrno("open the site folder");
  const Fd journal(OpenFolder(home.fd, "Journal"));
  Fd screen(OpenFolder(journal.fd, programId));
  // A name no other queue has had: the moment it started and the process.
  char name[64];
  std::snprintf(name, sizeof name, "%020lld-%d", Nanoseconds(), static_cast<int>(::getpid()));
  Fd own(OpenFolder(screen.fd, name));
  Fd lock(::openat(own.fd, kLockName, O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600));
  if (lock.fd < 0 || ::flock(lock.fd, LOCK_EX | LOCK_NB) != 0)
    ThrowErrno("lock the journal");
  ownName_ = name;
  screenFd_ = screen.Release();
  ownFd_ = own.Release();
  lockFd_ = lock.Release();
}

SlipJournal::~SlipJournal() {
  const std::vector<std::string> left = Names(ownFd_, false);
  if (std::none_of(left.begin(), left.end(), IsEntry)) {
    ::unlinkat(ownFd_, kLockName, 0);
    ::unlinkat(screenFd_, ownName_.c_str(), AT_REMOVEDIR);
  }
  for (const int fd : {lockFd_, ownFd_, screenFd_}) {
    if (fd >= 0)
      ::close(fd);
  }
}

std::string SlipJournal::NextName() {
  // Names sort in the order kept: the time first, then this journal's count.
  char name[80];
  std::snprintf(name, sizeof name, "%020lld-%010llu%s", Nanoseconds(),
                static_cast<unsigned long long>(sequence_.fetch_add(1)), kSuffix);
  return name;
}

std::string SlipJournal::Keep(std::string_view text) {
  const std::string name = NextName();
  const std::string partial = name + ".part";
  const int fd =
      ::openat(ownFd_, partial.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0)
    ThrowErrno("create " + partial);
  try {
    WriteAll(fd, text);
    if (::fsync(fd) != 0)
      ThrowErrno("fsync " + partial);
  } catch (...) {
    ::close(fd);
    ::unlinkat(ownFd_, partial.c_str(), 0);
    throw;
  }
  ::close(fd);
  if (::renameat(ownFd_, partial.c_str(), ownFd_, name.c_str()) != 0) {
    ::unlinkat(ownFd_, partial.c_str(), 0);
    ThrowErrno("rename " + partial);
  }
  ::fsync(ownFd_);
  return name;
}

void SlipJournal::Drop(const std::string& name) {
  if (!name.empty())
    ::unlinkat(ownFd_, name.c_str(), 0);
}

std::vector<SlipJournal::Entry> SlipJournal::TakeOver() {
  std::vector<std::string> taken;
  for (const std::string& folder : Names(screenFd_, true)) {
    if (folder == ownName_)
      continue;
    const Fd dir(
        ::openat(screenFd_, folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (dir.fd < 0)
      continue;
    const int fd = dir.fd;
    const Fd lock(::openat(fd, kLockName, O_RDWR | O_NOFOLLOW | O_CLOEXEC));
    // Held: that queue still lives (another window, another client). A folder without its lock
    // is one being made, never one with entries.
    if (lock.fd < 0 || ::flock(lock.fd, LOCK_EX | LOCK_NB) != 0)
      continue;
    // Kept but never stored; an entry half written was never promised to anybody.
    for (const std::string& name : Names(fd, false)) {
      if (IsEntry(name) && ::renameat(fd, name.c_str(), ownFd_, name.c_str()) == 0)
        taken.push_back(name);
      else
        ::unlinkat(fd, name.c_str(), 0);
    }
    ::unlinkat(screenFd_, folder.c_str(), AT_REMOVEDIR);
  }
  std::sort(taken.begin(), taken.end());
  std::vector<Entry> entries;
  for (const std::string& name : taken)
    entries.push_back({name, ReadEntry(ownFd_, name)});
  return entries;
}

}  // namespace slipkit
