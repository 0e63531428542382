/*
 * Picks the report's path, makes the file under a temporary name beside it, renames it into place
 * and then appends each section through the open descriptor. The descriptor follows the file
 * through the rename, so later writes need no path. A write without an open file does nothing.
 */
#include "tools/sysinfo/ReportFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

namespace sysdoc {

std::string ReportPath() {
  const char* folder = std::getenv("TMPDIR");
  std::string path = folder != nullptr && *folder != '\0' ? folder : "/tmp";
  while (path.size() > 1 && path.back() == '/')
    path.pop_back();
  // mkdtemp fills in the X's of `own` itself; `path` changes only on success, so a failure leaves
  // the plain folder as the fallback.
  std::string own = path + "/SysdocV5-XXXXXX";
  if (::mkdtemp(own.data()) != nullptr)
    path = own;
  return path + "/SYSDOC.TXT";
}

ReportFile::~ReportFile() {
  Close();
}

bool ReportFile::Open(const std::string& path) {
  Close();
  std::string temporary = path + ".XXXXXX";
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);  // made new, 0600
  if (fd < 0)
    return false;
  if (::fchmod(fd, S_IRUSR | S_IWUSR) != 0 || ::rename(temporary.c_str(), path.c_str()) != 0) {
    ::close(fd);
    ::unlink(temporary.c_str());
    return false;
  }
  fd_ = fd;
  return true;
}

void ReportFile::WriteAndFlush(std::string_view bytes) {
  if (fd_ < 0)
    return;
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR)
      continue;
    // A result of zero also ends the loop, which would otherwise spin on the same bytes.
    if (written <= 0)
      return;
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  ::fdatasync(fd_);
}

void ReportFile::Close() {
  if (fd_ >= 0)
    ::close(fd_);
  fd_ = -1;
}

}  // namespace sysdoc
