/*
 * Writes files so that their names never show half-written contents, and claims unused names. A
 * NewFile fills a temporary beside the target, and Commit flushes it and renames it over the path;
 * destroyed without Commit, it removes the temporary and leaves the target alone. ReserveNewFile
 * instead leaves an empty file under the name it returns, for the caller to fill.
 */
#include "platform/win/NewFile.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <vector>

#include "platform/win/Folders.h"

namespace win {
namespace {

[[noreturn]] void ThrowErrno(const std::string& what, const std::string& path) {
  throw std::system_error(errno, std::generic_category(), what + " " + path);
}

constexpr char kPartSuffix[] = ".part";

}  // namespace

NewFile::NewFile(const std::string& path, mode_t mode) : path_(path) {
  // The same folder keeps the rename within one file system. For "a.txt" the template is
  // "a.txt.XXXXXX.part".
  std::string name = path + ".XXXXXX" + kPartSuffix;
  std::vector<char> buffer(name.begin(), name.end());
  buffer.push_back('\0');
  // mkostemps creates the name anew (O_CREAT | O_EXCL), readable by its owner alone.
  const int fd = ::mkostemps(buffer.data(), static_cast<int>(sizeof kPartSuffix - 1), O_CLOEXEC);
  if (fd < 0)
    ThrowErrno("cannot create a temporary beside", path);
  fd_ = fd;
  temporary_ = buffer.data();
  // A constructor that throws gets no destructor call, so the descriptor and temporary are
  // released here.
  if (::fchmod(fd_, mode) != 0) {
    const int error = errno;
    ::close(fd_);
    ::unlink(temporary_.c_str());
    errno = error;
    ThrowErrno("cannot set the mode of", temporary_);
  }
}

NewFile::~NewFile() {
  if (fd_ >= 0)
    ::close(fd_);
  if (!temporary_.empty())
    ::unlink(temporary_.c_str());
}

void NewFile::Write(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0)
      ThrowErrno("cannot write", temporary_);
    // A write may take only part: 4 of 10 bytes leaves 6 for the next pass.
    bytes.remove_prefix(static_cast<size_t>(n));
  }
}

void NewFile::Commit() {
  // Flushed before the rename, so that after a crash the name holds the old file or the whole
  // new one.
  if (::fsync(fd_) != 0)
    ThrowErrno("cannot flush", temporary_);
  if (::rename(temporary_.c_str(), path_.c_str()) != 0)
    ThrowErrno("cannot rename over", path_);
  temporary_.clear();
  ::close(fd_);
  fd_ = -1;
}

void WriteNewFile(const std::string& path, std::string_view bytes, mode_t mode) {
  NewFile file(path, mode);
  file.Write(bytes);
  file.Commit();
}

std::string ReserveNewFile(const std::string& folder, const std::string& base,
                           const std::string& extension, mode_t mode) {
  for (int n = 1;; ++n) {
    const std::string path =
        JoinPath(folder, n == 1 ? base + extension : base + "-" + std::to_string(n) + extension);
    // O_EXCL tests and claims the name in one step, so two callers cannot get the same one.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd >= 0) {
      ::close(fd);
      return path;
    }
    if (errno != EEXIST)
      ThrowErrno("cannot create", path);
  }
}

}  // namespace win
