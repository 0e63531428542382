#include "platform/win/SiteFiles.h"

#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "platform/win/Folders.h"
#include "platform/win/UniqueFd.h"

namespace win {
namespace {

constexpr mode_t kPrivateFile = 0600;
constexpr mode_t kGroupFile = 0660;
constexpr mode_t kPrivateFolder = 0700;
constexpr mode_t kGroupFolder = 02770;

[[noreturn]] void Fail(const std::string& what, const std::string& path) {
  throw std::runtime_error(what + " " + path + ": " + std::strerror(errno));
}

// Others lose every right and the group gets the owner's (or none), so that the owner keeps
// what it had, execute bits included: a site's folder may hold files that are not the system's.
void Restrict(const std::string& path, const struct stat& st, std::optional<gid_t> group) {
  const bool folder = S_ISDIR(st.st_mode);
  if (group && st.st_gid != *group && ::chown(path.c_str(), static_cast<uid_t>(-1), *group) != 0)
    Fail("cannot give the site's group", path);
  const mode_t owner = st.st_mode & S_IRWXU;
  mode_t mode = owner;
  if (group)
    mode |= (owner >> 3) | (folder ? S_ISGID : 0);
  if ((st.st_mode & 07777) == mode)
    return;
  // Another clerk's entry that outsiders cannot reach stays as its owner made it.
  if (::chmod(path.c_str(), mode) != 0 &&
      !(errno == EPERM && st.st_uid != ::geteuid() && (st.st_mode & S_IRWXO) == 0))
    Fail("cannot restrict", path);
}

}  // namespace

std::optional<gid_t> SiteGroup(const std::string& home) {
  struct stat st {};
  // Exactly as setup leaves a group's site: what mkdir makes, even in a set-gid folder, leaves
  // others some bits.
  if (::stat(home.c_str(), &st) != 0 || (st.st_mode & S_ISGID) == 0 ||
      (st.st_mode & S_IRWXG) != S_IRWXG || (st.st_mode & S_IRWXO) != 0)
    return std::nullopt;
  return st.st_gid;
}

mode_t SiteFileMode() {
  return SiteGroup(NuvoHomePath()) ? kGroupFile : kPrivateFile;
}

mode_t SiteFolderMode() {
  return SiteGroup(NuvoHomePath()) ? kGroupFolder : kPrivateFolder;
}

void UseSiteUmask() {
  ::umask(SiteGroup(NuvoHomePath()) ? 007 : 077);
}

std::string MakeSiteFolders(const std::string& path) {
  namespace fs = std::filesystem;
  const mode_t mode = SiteFolderMode();
  fs::path made;
  for (const fs::path& part : fs::path(path)) {
    made /= part;
    if (part.empty() || part == "/" || part == "." || part == "..")
      continue;
    if (::mkdir(made.c_str(), mode) != 0) {
      if (errno == EEXIST)
        continue;
      throw std::system_error(errno, std::generic_category(), "cannot make " + made.string());
    }
    // mkdir takes the umask off; the set-gid bit and the group's rights are the point here.
    if (::chmod(made.c_str(), mode) != 0)
      throw std::system_error(errno, std::generic_category(), "cannot open " + made.string());
  }
  return path;
}

void RestrictSite(const std::string& home, std::optional<gid_t> group) {
  namespace fs = std::filesystem;
  struct stat st {};
  if (::lstat(home.c_str(), &st) != 0)
    Fail("cannot find the site", home);
  Restrict(home, st, group);
  std::vector<std::string> entries;
  for (const auto& entry : fs::recursive_directory_iterator(home))  // links are not followed
    entries.push_back(entry.path().string());
  for (const std::string& path : entries) {
    if (::lstat(path.c_str(), &st) != 0)
      Fail("cannot look at", path);
    if (S_ISDIR(st.st_mode) || S_ISREG(st.st_mode))
      Restrict(path, st, group);
  }
}

gid_t GroupNamed(const std::string& name) {
  std::vector<char> buffer(16384);
  group entry{};
  group* found = nullptr;
  if (::getgrnam_r(name.c_str(), &entry, buffer.data(), buffer.size(), &found) != 0 ||
      found == nullptr)
    throw std::runtime_error("no group named " + name);
  return found->gr_gid;
}

bool AppendSiteFile(const std::string& path, std::string_view bytes, std::string_view header) {
  // O_NONBLOCK only keeps a planted FIFO from holding the open; O_EXCL tells whether the file is
  // new (for its header).
  const int flags = O_WRONLY | O_APPEND | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK;
  bool created = true;
  detail::UniqueFd fd(::open(path.c_str(), flags | O_CREAT | O_EXCL, SiteFileMode()));
  if (!fd && errno == EEXIST) {
    created = false;
    fd = detail::UniqueFd(::open(path.c_str(), flags));
  }
  struct stat st {};
  if (!fd || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink != 1)
    return false;
  // The umask may have taken the group's rights off a new file; every clerk appends to it.
  if (created)
    ::fchmod(fd.get(), SiteFileMode());
  ::fcntl(fd.get(), F_SETFL, ::fcntl(fd.get(), F_GETFL) & ~O_NONBLOCK);
  std::string all = created ? std::string(header) : std::string();
  all += bytes;
  std::string_view rest = all;
  while (!rest.empty()) {
    const ssize_t written = ::write(fd.get(), rest.data(), rest.size());
    if (written < 0 && errno == EINTR)
      continue;
    if (written <= 0)
      return false;
    rest.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

}  // namespace win
