#include "client/slipkit/SlipJournal.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <optional>
#include <system_error>
#include <utility>

#include "platform/win/Folders.h"
#include "platform/win/SiteFiles.h"

namespace slipkit {
namespace {

constexpr char kSuffix[] = ".slip";
constexpr char kLockName[] = "lock";
constexpr char kJournalFolder[] = "Journal";

[[noreturn]] void ThrowErrno(const std::string& what) {
  throw std::system_error(errno, std::generic_category(), what);
}

// A descriptor closed when it goes, unless released.
struct Fd {
  explicit Fd(int f) : fd(f) {}
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  Fd& operator=(Fd&& other) noexcept {
    if (this != &other) {
      if (fd >= 0)
        ::close(fd);
      fd = std::exchange(other.fd, -1);
    }
    return *this;
  }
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

// The folder `name` under `parentFd`, made with the site's folder mode when missing (the umask
// notwithstanding), opened; never a link. Throws std::system_error.
int MakeFolderAt(int parentFd, const std::string& name) {
  const mode_t mode = win::SiteFolderMode();
  const bool made = ::mkdirat(parentFd, name.c_str(), mode) == 0;
  if (!made && errno != EEXIST)
    ThrowErrno("mkdir " + name);
  const int fd = ::openat(parentFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0)
    ThrowErrno("open " + name);
  if (made)
    ::fchmod(fd, mode);
  return fd;
}

bool IsOwn(int fd) {
  struct stat st {};
  return ::fstat(fd, &st) == 0 && st.st_uid == ::geteuid();
}

// The folder `name` under `parentFd`, made when missing; it must be this user's.
int OpenOwnFolder(int parentFd, const std::string& name) {
  const int fd = MakeFolderAt(parentFd, name);
  if (!IsOwn(fd)) {
    ::close(fd);
    errno = EPERM;
    ThrowErrno("the journal folder " + name + " is not the user's own");
  }
  return fd;
}

// <NUVO_HOME>/Journal, which every clerk of a group's site shares: this user's, or the site's
// group's, and open to nobody else.
int OpenSharedJournal(int homeFd) {
  const int fd = MakeFolderAt(homeFd, kJournalFolder);
  struct stat st {};
  const std::optional<gid_t> group = win::SiteGroup(win::NuvoHomePath());
  const bool site = ::fstat(fd, &st) == 0 && (st.st_mode & S_IWOTH) == 0 &&
                    (st.st_uid == ::geteuid() || (group && st.st_gid == *group));
  if (!site) {
    ::close(fd);
    errno = EPERM;
    ThrowErrno("the journal folder is not the site's");
  }
  return fd;
}

// The account's folder under Journal: its number, which no program id is.
std::string AccountFolder() {
  return std::to_string(static_cast<unsigned long>(::geteuid()));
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

// Whether the queue folder `folder` of a screen's folder was left by a queue that ended: its
// lock is there and nobody holds it. A folder without its lock is one being made, never one
// with entries. The lock taken stays in `lock` (to be let go when it closes).
bool LeftBehind(int screenFd, const std::string& folder, Fd& dir, Fd& lock) {
  dir = Fd(::openat(screenFd, folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (dir.fd < 0)
    return false;
  lock = Fd(::openat(dir.fd, kLockName, O_RDWR | O_NOFOLLOW | O_CLOEXEC));
  return lock.fd >= 0 && ::flock(lock.fd, LOCK_EX | LOCK_NB) == 0;
}

bool HoldsEntries(int folderFd) {
  const std::vector<std::string> names = Names(folderFd, false);
  return std::any_of(names.begin(), names.end(), IsEntry);
}

// Whether a screen's folder holds slips a queue that ended left behind.
bool HoldsSlipsLeft(int screenFd) {
  for (const std::string& folder : Names(screenFd, true)) {
    const Fd probe(
        ::openat(screenFd, folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    // Entries first: a queue being made holds none, and its lock is left alone.
    if (probe.fd < 0 || !HoldsEntries(probe.fd))
      continue;
    Fd dir(-1), lock(-1);
    if (LeftBehind(screenFd, folder, dir, lock))
      return true;
  }
  return false;
}

bool IsProgramId(const std::string& name) {
  return !name.empty() && std::isalpha(static_cast<unsigned char>(name.front())) &&
         std::all_of(name.begin(), name.end(),
                     [](unsigned char c) { return std::isalnum(c) != 0; });
}

}  // namespace

std::string SlipJournal::FolderOf(const std::string& programId) {
  return win::JoinPath(
      win::JoinPath(win::JoinPath(win::NuvoHomePath(), kJournalFolder), AccountFolder()),
      programId);
}

std::vector<std::string> SlipJournal::ScreensWithSlipsLeft() {
  std::vector<std::string> screens;
  const Fd home(::open(win::NuvoHomePath().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (home.fd < 0)
    return screens;
  const Fd journal(
      ::openat(home.fd, kJournalFolder, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (journal.fd < 0)
    return screens;
  const auto look = [&screens](int parentFd, const std::string& programId) {
    const Fd screen(
        ::openat(parentFd, programId.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (screen.fd >= 0 && IsOwn(screen.fd) && HoldsSlipsLeft(screen.fd))
      screens.push_back(programId);
  };
  const Fd account(::openat(journal.fd, AccountFolder().c_str(),
                            O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (account.fd >= 0 && IsOwn(account.fd)) {
    for (const std::string& name : Names(account.fd, true)) {
      if (IsProgramId(name))
        look(account.fd, name);
    }
  }
  for (const std::string& name : Names(journal.fd, true)) {
    if (IsProgramId(name))
      look(journal.fd, name);
  }
  std::sort(screens.begin(), screens.end());
  screens.erase(std::unique(screens.begin(), screens.end()), screens.end());
  return screens;
}

SlipJournal::SlipJournal(const std::string& programId) {
  const Fd home(::open(win::NuvoHome().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (home.fd < 0)
    ThrowErrno("open the site folder");
  const Fd journal(OpenSharedJournal(home.fd));
  const Fd account(OpenOwnFolder(journal.fd, AccountFolder()));
  Fd screen(OpenOwnFolder(account.fd, programId));
  // A name no other queue has had: the moment it started and the process.
  char name[64];
  std::snprintf(name, sizeof name, "%020lld-%d", Nanoseconds(), static_cast<int>(::getpid()));
  Fd own(OpenOwnFolder(screen.fd, name));
  Fd lock(::openat(own.fd, kLockName, O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600));
  if (lock.fd < 0 || ::flock(lock.fd, LOCK_EX | LOCK_NB) != 0)
    ThrowErrno("lock the journal");
  // What an earlier build kept under the screen's id alone is this account's when its folder is.
  Fd legacy(
      ::openat(journal.fd, programId.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (legacy.fd >= 0 && IsOwn(legacy.fd))
    legacyFd_ = legacy.Release();
  ownName_ = name;
  screenFd_ = screen.Release();
  ownFd_ = own.Release();
  lockFd_ = lock.Release();
}

SlipJournal::~SlipJournal() {
  if (!HoldsEntries(ownFd_)) {
    ::unlinkat(ownFd_, kLockName, 0);
    ::unlinkat(screenFd_, ownName_.c_str(), AT_REMOVEDIR);
  }
  for (const int fd : {lockFd_, ownFd_, screenFd_, legacyFd_}) {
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
  for (const int screenFd : {screenFd_, legacyFd_}) {
    if (screenFd < 0)
      continue;
    for (const std::string& folder : Names(screenFd, true)) {
      if (screenFd == screenFd_ && folder == ownName_)
        continue;
      Fd dir(-1), lock(-1);
      // Held: that queue still lives (another window, another client).
      if (!LeftBehind(screenFd, folder, dir, lock))
        continue;
      // Kept but never stored; an entry half written was never promised to anybody.
      for (const std::string& name : Names(dir.fd, false)) {
        if (IsEntry(name) && ::renameat(dir.fd, name.c_str(), ownFd_, name.c_str()) == 0)
          taken.push_back(name);
        else
          ::unlinkat(dir.fd, name.c_str(), 0);
      }
      ::unlinkat(screenFd, folder.c_str(), AT_REMOVEDIR);
    }
  }
  std::sort(taken.begin(), taken.end());
  std::vector<Entry> entries;
  for (const std::string& name : taken)
    entries.push_back({name, ReadEntry(ownFd_, name)});
  return entries;
}

}  // namespace slipkit
