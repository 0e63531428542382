#include "platform/win/FileReplace.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <string>
#include <system_error>

namespace win::detail {
namespace {

[[noreturn]] void ThrowErrno(const std::string& what, const std::string& path) {
  throw std::system_error(errno, std::generic_category(), what + " " + path);
}

int FlockRetrying(int fd, int operation) {
  int rc;
  do {
    rc = ::flock(fd, operation);
  } while (rc != 0 && errno == EINTR);
  return rc;
}

// Removes the temporary unless it was renamed into place.
class TempGuard {
 public:
  explicit TempGuard(std::string path) : path_(std::move(path)) {}
  ~TempGuard() {
    if (!path_.empty())
      ::unlink(path_.c_str());
  }
  TempGuard(const TempGuard&) = delete;
  TempGuard& operator=(const TempGuard&) = delete;
  void Keep() { path_.clear(); }

 private:
  std::string path_;
};

}  // namespace

FileWriteLock::FileWriteLock(const std::string& path) {
  for (;;) {
    UniqueFd fd(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666));
    if (!fd)
      ThrowErrno("cannot open", path);
    if (FlockRetrying(fd.get(), LOCK_EX) != 0)
      ThrowErrno("cannot lock", path);
    struct stat locked {
    }, named{};
    if (::fstat(fd.get(), &locked) != 0)
      ThrowErrno("cannot stat", path);
    if (::stat(path.c_str(), &named) == 0 && named.st_dev == locked.st_dev &&
        named.st_ino == locked.st_ino) {
      fd_ = std::move(fd);
      return;
    }
    // Another writer replaced the file while we waited: the lock we hold is on the old inode.
  }
}

UniqueFd ReplaceFile(const std::string& path, std::string_view bytes) {
  static std::atomic<unsigned> counter{0};
  std::string temp;
  UniqueFd fd;
  for (int attempt = 0; !fd; ++attempt) {
    temp = path + ".tmp." + std::to_string(::getpid()) + "." + std::to_string(counter++);
    // 0666 under the umask, as any new file; a stale temporary of a crashed writer is skipped.
    fd = UniqueFd(::open(temp.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (!fd && (errno != EEXIST || attempt > 100))
      ThrowErrno("cannot create", temp);
  }
  TempGuard guard(temp);

  struct stat old {};
  if (::stat(path.c_str(), &old) == 0)
    ::fchmod(fd.get(), old.st_mode & 07777);

  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd.get(), bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR)
        continue;
      ThrowErrno("cannot write", temp);
    }
    done += static_cast<size_t>(n);
  }
  // Flushed before the rename, so that after a crash the path names the old or the new
  // contents, never an empty file.
  if (::fsync(fd.get()) != 0)
    ThrowErrno("cannot flush", temp);
  if (::rename(temp.c_str(), path.c_str()) != 0)
    ThrowErrno("cannot rename over", path);
  guard.Keep();
  return fd;
}

std::optional<std::string> ReadWholeFile(const std::string& path, UniqueFd* opened) {
  UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (!fd) {
    if (errno == ENOENT)
      return std::nullopt;
    ThrowErrno("cannot open", path);
  }
  std::string contents;
  char buffer[65536];
  for (;;) {
    ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR)
        continue;
      ThrowErrno("cannot read", path);
    }
    if (n == 0)
      break;
    contents.append(buffer, static_cast<size_t>(n));
  }
  if (opened != nullptr)
    *opened = std::move(fd);
  return contents;
}

}  // namespace win::detail
