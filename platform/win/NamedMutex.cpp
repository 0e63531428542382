#include "platform/win/NamedMutex.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <map>
#include <mutex>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/win/Clock.h"
#include "platform/win/Folders.h"
#include "platform/win/SiteFiles.h"
#include "platform/win/UniqueFd.h"

namespace win {

// The state of one name in this process, shared by every object of the name.
struct NamedMutex::Shared {
  std::string lockPath;
  // Held with LOCK_SH while this process has the name open, so that another process can tell
  // the name exists (it cannot take LOCK_EX).
  detail::UniqueFd presence;

  std::mutex mutex;
  // Guarded by mutex: the owning thread and its nesting depth. While depth > 0 this process
  // holds LOCK_EX on `lock` and the file holds the ownership mark. `ownership` numbers the
  // ownerships taken in this process.
  detail::UniqueFd lock;
  std::thread::id owner;
  uint32_t depth = 0;
  uint64_t ownership = 0;

  // Guarded by the name table's mutex: the objects open on this name.
  int objects = 0;
};

namespace {

[[noreturn]] void ThrowErrno(const std::string& what, const std::string& path) {
  throw std::system_error(errno, std::generic_category(), what + " " + path);
}

// Every clerk of a group's site opens the same lock files: they are made with the mode of the
// site's files whatever the umask, and never opened through a link.
detail::UniqueFd OpenLockFile(const std::string& path) {
  detail::UniqueFd fd(::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, SiteFileMode()));
  if (fd)
    ::fchmod(fd.get(), SiteFileMode());
  else if (errno == EEXIST)
    fd = detail::UniqueFd(::open(path.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC));
  if (!fd)
    ThrowErrno("cannot open", path);
  return fd;
}

// false when the lock is held elsewhere (LOCK_NB).
bool Flock(int fd, int operation, const std::string& path) {
  for (;;) {
    if (::flock(fd, operation) == 0)
      return true;
    if (errno == EINTR)
      continue;
    if (errno == EWOULDBLOCK)
      return false;
    ThrowErrno("cannot lock", path);
  }
}

// The first byte of a lock file: set while an owner holds the mutex, so that the next owner can
// tell that one ended without releasing it.
constexpr char kOwnedMark = '1';
constexpr char kFreeMark = '0';

// Marks the lock file owned; true when it was marked already (the last owner never released).
// REQUIRES: LOCK_EX held on `fd`.
bool MarkOwned(int fd, const std::string& path) {
  char mark = kFreeMark;
  const ssize_t got = ::pread(fd, &mark, 1, 0);
  if (got < 0)
    ThrowErrno("cannot read", path);
  if (::pwrite(fd, &kOwnedMark, 1, 0) != 1)
    ThrowErrno("cannot mark", path);
  return got == 1 && mark == kOwnedMark;
}

// REQUIRES: LOCK_EX held on `fd`. A failure is ignored on purpose: the release goes ahead, and
// the worst it costs is that the next owner is told of an abandonment that did not happen.
void MarkFree(int fd) {
  (void)::pwrite(fd, &kFreeMark, 1, 0);
}

// The mutexes the calling thread took ownership of. When the thread ends, each one it still
// owns is abandoned: freed with its ownership mark left in place.
class ThreadOwnership {
 public:
  ThreadOwnership() = default;
  ThreadOwnership(const ThreadOwnership&) = delete;
  ThreadOwnership& operator=(const ThreadOwnership&) = delete;

  ~ThreadOwnership() {
    // A child made by fork holds a copy of the forking thread's list, naming the parent's
    // ownerships (and sharing its open lock files): never abandon those.
    if (pid_ != ::getpid())
      return;
    for (const auto& entry : owned_) {
      if (const auto shared = entry.lock())
        Abandon(*shared);
    }
  }

  void Add(const std::shared_ptr<NamedMutex::Shared>& shared) {
    if (pid_ != ::getpid()) {
      owned_.clear();
      pid_ = ::getpid();
    }
    std::erase_if(owned_,
                  [&](const auto& entry) { return entry.expired() || entry.lock() == shared; });
    owned_.push_back(shared);
  }

  void Remove(const NamedMutex::Shared* shared) {
    std::erase_if(
        owned_, [&](const auto& entry) { return entry.expired() || entry.lock().get() == shared; });
  }

 private:
  static void Abandon(NamedMutex::Shared& shared) {
    std::lock_guard lock(shared.mutex);
    // Released since, or closed by another thread and taken by someone else.
    if (shared.depth == 0 || shared.owner != std::this_thread::get_id())
      return;
    shared.depth = 0;
    shared.owner = {};
    ::flock(shared.lock.get(), LOCK_UN);
  }

  pid_t pid_ = ::getpid();
  std::vector<std::weak_ptr<NamedMutex::Shared>> owned_;
};

ThreadOwnership& OwnedByThisThread() {
  thread_local ThreadOwnership owned;
  return owned;
}

// Frees a mutex its owner releases (or closes): the mark goes, then the lock.
// REQUIRES: shared.mutex held; shared.depth just reached 0.
void ReleaseOwnership(NamedMutex::Shared& shared) {
  MarkFree(shared.lock.get());
  ::flock(shared.lock.get(), LOCK_UN);
  shared.owner = {};
}

// A file name for any mutex name: letters, digits, '.', '_' and '-' stay, other bytes become
// %XX; very long names are shortened with a hash of the whole name.
std::string FileNameFor(std::string_view name) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (char c : name) {
    unsigned char u = static_cast<unsigned char>(c);
    if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || c == '.' ||
        c == '_' || c == '-') {
      out += c;
    } else {
      out += '%';
      out += kHex[u >> 4];
      out += kHex[u & 0xF];
    }
  }
  if (out.size() > 160) {
    uint64_t hash = 14695981039346656037ull;  // FNV-1a
    for (unsigned char u : name)
      hash = (hash ^ u) * 1099511628211ull;
    std::string tail;
    for (int i = 0; i < 16; ++i)
      tail += kHex[(hash >> (60 - 4 * i)) & 0xF];
    out = out.substr(0, 140) + "~" + tail;
  }
  return out;
}

// The names open in this process, by lock file path.
struct NameTable {
  std::mutex mutex;
  // Guarded by mutex. A child made by fork inherits the parent's entries, which describe the
  // parent's ownership, not its own: it starts afresh.
  pid_t pid = 0;
  std::map<std::string, std::shared_ptr<NamedMutex::Shared>> byPath;
};

NameTable& Names() {
  static NameTable table;
  return table;
}

}  // namespace

NamedMutex::NamedMutex(std::string_view name, bool initialOwner) : name_(name) {
  if (name.empty())
    throw std::invalid_argument("a named mutex needs a name");
  const std::string folder = MakeSiteFolders(JoinPath(NuvoHome(), "locks"));
  const std::string base = JoinPath(folder, FileNameFor(name));
  const std::string lockPath = base + ".lock";

  NameTable& names = Names();
  {
    std::lock_guard lock(names.mutex);
    if (names.pid != ::getpid()) {
      names.byPath.clear();
      names.pid = ::getpid();
    }
    auto found = names.byPath.find(lockPath);
    if (found != names.byPath.end()) {
      shared_ = found->second;
      existed_ = true;
    } else {
      auto shared = std::make_shared<Shared>();
      shared->lockPath = lockPath;
      shared->lock = OpenLockFile(lockPath);
      const std::string presencePath = base + ".ref";
      shared->presence = OpenLockFile(presencePath);
      {
        // Telling "first" from "not first" takes LOCK_EX then turns it into LOCK_SH, which
        // flock does not do atomically; the guard keeps other processes' checks out meanwhile.
        const std::string guardPath = JoinPath(folder, "names.guard");
        detail::UniqueFd guard = OpenLockFile(guardPath);
        Flock(guard.get(), LOCK_EX, guardPath);
        existed_ = !Flock(shared->presence.get(), LOCK_EX | LOCK_NB, presencePath);
        // No process has the name open, so no one holds the lock: the mutex starts afresh, and
        // the mark of an owner that ended with the last handle is history.
        if (!existed_ && ::ftruncate(shared->lock.get(), 0) != 0)
          ThrowErrno("cannot reset", lockPath);
        Flock(shared->presence.get(), LOCK_SH, presencePath);
      }
      names.byPath.emplace(lockPath, shared);
      shared_ = std::move(shared);
    }
    ++shared_->objects;
  }
  if (initialOwner && !existed_)
    Lock(0);
}

NamedMutex::~NamedMutex() {
  {
    std::lock_guard lock(shared_->mutex);
    if (held_ > 0 && heldOwnership_ == shared_->ownership && shared_->depth > 0) {
      shared_->depth -= std::min(held_, shared_->depth);
      if (shared_->depth == 0)
        ReleaseOwnership(*shared_);
    }
  }
  NameTable& names = Names();
  std::lock_guard lock(names.mutex);
  if (--shared_->objects == 0) {
    auto found = names.byPath.find(shared_->lockPath);
    if (found != names.byPath.end() && found->second == shared_)
      names.byPath.erase(found);
  }
}

void NamedMutex::CountHeld() {
  if (heldOwnership_ != shared_->ownership) {
    held_ = 0;
    heldOwnership_ = shared_->ownership;
  }
  ++held_;
}

NamedMutex::WaitResult NamedMutex::Wait(uint32_t timeoutMs) {
  Clock& clock = CurrentClock();
  const uint64_t start = clock.TickCount();
  const std::thread::id me = std::this_thread::get_id();
  uint32_t pause = 1;
  for (;;) {
    {
      std::lock_guard lock(shared_->mutex);
      if (shared_->depth > 0 && shared_->owner == me) {
        ++shared_->depth;
        CountHeld();
        return WAIT_OBJECT_0;
      }
      if (shared_->depth == 0 && Flock(shared_->lock.get(), LOCK_EX | LOCK_NB, shared_->lockPath)) {
        bool abandoned = false;
        try {
          abandoned = MarkOwned(shared_->lock.get(), shared_->lockPath);
        } catch (...) {
          ::flock(shared_->lock.get(), LOCK_UN);
          throw;
        }
        shared_->owner = me;
        shared_->depth = 1;
        ++shared_->ownership;
        CountHeld();
        OwnedByThisThread().Add(shared_);
        return abandoned ? WAIT_ABANDONED : WAIT_OBJECT_0;
      }
    }
    // flock has no timeout, so the wait is a poll: short pauses first for a quick hand-over,
    // then at most 20 ms.
    if (timeoutMs != kInfinite) {
      const uint64_t elapsed = clock.TickCount() - start;
      if (elapsed >= timeoutMs)
        return WAIT_TIMEOUT;
      pause = static_cast<uint32_t>(std::min<uint64_t>(pause, timeoutMs - elapsed));
    }
    clock.Sleep(pause);
    pause = std::min<uint32_t>(pause * 2, 20);
  }
}

bool NamedMutex::Release() {
  std::lock_guard lock(shared_->mutex);
  if (shared_->depth == 0 || shared_->owner != std::this_thread::get_id())
    return false;
  --shared_->depth;
  if (held_ > 0 && heldOwnership_ == shared_->ownership)
    --held_;
  if (shared_->depth == 0) {
    ReleaseOwnership(*shared_);
    OwnedByThisThread().Remove(shared_.get());
  }
  return true;
}

}  // namespace win
