#include "platform/database/SqliteWriterWakeups.h"

#include <fcntl.h>
#include <linux/futex.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <map>
#include <mutex>
#include <thread>

#include "platform/win/SiteFiles.h"

namespace database {
namespace {

constexpr size_t kPageSize = 4096;
// Where the last release's time stands, beside the counter, and where the line of writers
// starts, past their cache line.
constexpr size_t kLastReleaseOffset = 8;
constexpr size_t kLineOffset = 64;
static_assert(kLineOffset + SqliteWriterQueue::kRegionSize <= kPageSize, "the line fits the page");

static_assert(std::atomic<uint32_t>::is_always_lock_free &&
                  sizeof(std::atomic<uint32_t>) == sizeof(uint32_t),
              "the shared counter must be a plain lock-free word, as the futex sees it");
static_assert(std::atomic<int64_t>::is_always_lock_free &&
                  sizeof(std::atomic<int64_t>) == sizeof(int64_t),
              "the last release's time is a plain lock-free word of the shared page");

// Maps the shared page of `path`; nullptr when the file cannot be made or mapped.
void* MapShared(const std::string& path) {
  // Every clerk of a group's site maps the same page: it is made with the mode of the site's
  // files whatever the umask, and never opened through a link.
  int fd = open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, win::SiteFileMode());
  if (fd >= 0)
    fchmod(fd, win::SiteFileMode());
  else if (errno == EEXIST)
    fd = open(path.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0)
    return nullptr;
  void* page = nullptr;
  struct stat info {};
  // A new file is grown to one page of zeros; growing an existing one changes nothing.
  if (fstat(fd, &info) == 0 &&
      (info.st_size >= static_cast<off_t>(kPageSize) || ftruncate(fd, kPageSize) == 0)) {
    page = mmap(nullptr, kPageSize, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (page == MAP_FAILED)
      page = nullptr;
  }
  close(fd);
  return page;
}

}  // namespace

std::shared_ptr<SqliteWriterWakeups> SqliteWriterWakeups::For(const std::string& databasePath) {
  static std::mutex mutex;
  static std::map<std::string, std::weak_ptr<SqliteWriterWakeups>> open;
  const std::lock_guard<std::mutex> lock(mutex);
  if (auto existing = open[databasePath].lock())
    return existing;
  void* page = MapShared(databasePath + "-writers");
  std::shared_ptr<SqliteWriterWakeups> wakeups(
      new SqliteWriterWakeups(page, static_cast<std::atomic<uint32_t>*>(page)));
  open[databasePath] = wakeups;
  return wakeups;
}

SqliteWriterWakeups::SqliteWriterWakeups(void* mapping, std::atomic<uint32_t>* counter)
    : mapping_(mapping),
      counter_(counter != nullptr ? counter : &fallback_),
      lastRelease_(mapping != nullptr ? reinterpret_cast<std::atomic<int64_t>*>(
                                            static_cast<char*>(mapping) + kLastReleaseOffset)
                                      : &fallbackRelease_),
      queue_(mapping != nullptr ? static_cast<char*>(mapping) + kLineOffset : nullptr) {}

SqliteWriterWakeups::~SqliteWriterWakeups() {
  if (mapping_ != nullptr)
    munmap(mapping_, kPageSize);
}

uint32_t SqliteWriterWakeups::Generation() const {
  return counter_->load(std::memory_order_acquire);
}

void SqliteWriterWakeups::Wait(uint32_t seen, std::chrono::microseconds cap) const {
  if (mapping_ == nullptr) {
    std::this_thread::sleep_for(cap);
    return;
  }
  timespec timeout{};
  timeout.tv_sec = static_cast<time_t>(cap.count() / 1000000);
  timeout.tv_nsec = static_cast<long>((cap.count() % 1000000) * 1000);
  // Not FUTEX_PRIVATE: the word is shared with other processes. Returns at once when the
  // generation already moved; EINTR and ETIMEDOUT are simply the end of the wait.
  syscall(SYS_futex, reinterpret_cast<uint32_t*>(counter_), FUTEX_WAIT, seen, &timeout, nullptr, 0);
}

int64_t SqliteWriterWakeups::LastRelease() const {
  return lastRelease_->load(std::memory_order_relaxed);
}

void SqliteWriterWakeups::Released(int64_t at) {
  lastRelease_->store(at, std::memory_order_relaxed);
}

void SqliteWriterWakeups::Notify() {
  counter_->fetch_add(1, std::memory_order_acq_rel);
  if (mapping_ != nullptr) {
    syscall(SYS_futex, reinterpret_cast<uint32_t*>(counter_), FUTEX_WAKE, INT_MAX, nullptr, nullptr,
            0);
  }
}

}  // namespace database
