#include "platform/win/FileReplace.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/win/SiteFiles.h"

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

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// "<file>.tmp.<digits>.<digits>": a name only ReplacementFile gives.
bool IsTemporaryName(std::string_view name, std::string_view prefix) {
  if (name.substr(0, prefix.size()) != prefix)
    return false;
  std::string_view rest = name.substr(prefix.size());
  const size_t dot = rest.find('.');
  if (dot == std::string_view::npos)
    return false;
  auto digits = [](std::string_view s) {
    return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
  };
  return digits(rest.substr(0, dot)) && digits(rest.substr(dot + 1));
}

// Removes the temporaries of `path` whose writer ended before renaming them: those nobody holds
// a flock on. Failures are ignored on purpose: a temporary left over costs disk space, never
// the file. REQUIRES: the caller holds the file's write lock, so that no writer that follows
// the protocol is between creating and renaming a temporary.
void RemoveStaleTemporaries(const std::string& path) {
  namespace fs = std::filesystem;
  const fs::path file(path);
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  const std::string prefix = file.filename().string() + ".tmp.";
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const fs::path& candidate = it->path();
    if (!IsTemporaryName(candidate.filename().string(), prefix))
      continue;
    UniqueFd fd(::open(candidate.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (!fd || FlockRetrying(fd.get(), LOCK_EX | LOCK_NB) != 0)
      continue;  // gone meanwhile, not a plain file, or its writer is alive
    struct stat locked {
    }, named{};
    // Only the file locked: the name may have been given to a new temporary meanwhile.
    if (::fstat(fd.get(), &locked) == 0 && S_ISREG(locked.st_mode) &&
        ::lstat(candidate.c_str(), &named) == 0 && SameFile(locked, named)) {
      ::unlink(candidate.c_str());
    }
  }
}

}  // namespace

FileWriteLock::FileWriteLock(const std::string& path) {
  for (;;) {
    // Never through a link planted at the file's name: the file is the site's own, made with
    // the mode of its files whatever the umask.
    UniqueFd fd(::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, SiteFileMode()));
    if (fd)
      ::fchmod(fd.get(), SiteFileMode());
    else if (errno == EEXIST)
      fd = UniqueFd(::open(path.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC));
    if (!fd)
      ThrowErrno("cannot open", path);
    if (FlockRetrying(fd.get(), LOCK_EX) != 0)
      ThrowErrno("cannot lock", path);
    struct stat locked {
    }, named{};
    if (::fstat(fd.get(), &locked) != 0)
      ThrowErrno("cannot stat", path);
    if (::stat(path.c_str(), &named) == 0 && SameFile(named, locked)) {
      fd_ = std::move(fd);
      RemoveStaleTemporaries(path);
      return;
    }
    // Another writer replaced the file while we waited: the lock we hold is on the old inode.
  }
}

ReplacementFile::ReplacementFile(const std::string& path) : path_(path) {
  static std::atomic<unsigned> counter{0};
  for (int attempt = 0; !fd_; ++attempt) {
    temp_ = path + ".tmp." + std::to_string(::getpid()) + "." + std::to_string(counter++);
    // Made new (a name already taken, by a file or a link, is skipped), with the mode of the
    // site's files until Commit gives it the old file's.
    fd_ = UniqueFd(::open(temp_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, SiteFileMode()));
    if (!fd_) {
      if (errno != EEXIST || attempt > 100)
        ThrowErrno("cannot create", temp_);
      continue;
    }
    if (FlockRetrying(fd_.get(), LOCK_EX) != 0) {
      const int error = errno;
      ::unlink(temp_.c_str());
      errno = error;
      ThrowErrno("cannot lock", temp_);
    }
    // Between the create and the lock a cleaner may have taken it for a stale one and removed
    // it: then it is another name's turn.
    struct stat locked {
    }, named{};
    if (::fstat(fd_.get(), &locked) != 0 || ::stat(temp_.c_str(), &named) != 0 ||
        !SameFile(locked, named)) {
      fd_.Reset();
    }
  }
}

ReplacementFile::~ReplacementFile() {
  if (!temp_.empty())
    ::unlink(temp_.c_str());
}

void ReplacementFile::Write(std::string_view bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd_.get(), bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR)
        continue;
      ThrowErrno("cannot write", temp_);
    }
    done += static_cast<size_t>(n);
  }
}

UniqueFd ReplacementFile::Commit() {
  struct stat old {};
  const bool replaces = ::lstat(path_.c_str(), &old) == 0 && S_ISREG(old.st_mode);
  ::fchmod(fd_.get(), replaces ? old.st_mode & 07777 : SiteFileMode());
  // Flushed before the rename, so that after a crash the path names the old or the new
  // contents, never an empty file.
  if (::fsync(fd_.get()) != 0)
    ThrowErrno("cannot flush", temp_);
  if (::rename(temp_.c_str(), path_.c_str()) != 0)
    ThrowErrno("cannot rename over", path_);
  temp_.clear();
  // The file is no temporary any more; held locked, it would stop the next writer.
  FlockRetrying(fd_.get(), LOCK_UN);
  return std::move(fd_);
}

UniqueFd ReplaceFile(const std::string& path, std::string_view bytes) {
  ReplacementFile file(path);
  file.Write(bytes);
  return file.Commit();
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
