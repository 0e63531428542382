#include "platform/win/Folders.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/win/SiteFiles.h"

namespace win {
namespace {

// Made as a folder the site's clerks share (SiteFiles.h); throws std::system_error when it
// cannot.
std::string CreatedFolder(const std::string& path) {
  return MakeSiteFolders(path);
}

// One field of the account database's entry for `uid`; empty when there is none.
std::string AccountField(uid_t uid, char* passwd::*field) {
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  if (::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
      found->*field != nullptr)
    return found->*field;
  return {};
}

std::string HomeOfUser() {
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
    return home;
  std::string folder = AccountField(::geteuid(), &passwd::pw_dir);
  return folder.empty() ? "." : folder;
}

std::string AccountNameOf(uid_t uid) {
  std::string name = AccountField(uid, &passwd::pw_name);
  // Not $USER: the environment is the caller's to choose, the account is not. An account without
  // a name (a container's bare uid) is still somebody.
  return name.empty() ? std::to_string(uid) : name;
}

}  // namespace

std::string NuvoHome() {
  const std::string path = NuvoHomePath();
  // A new site is its owner's alone until its set-up names the clerks' group (SiteFiles.h).
  if (std::filesystem::create_directories(path))  // throws filesystem_error when it cannot
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
  return path;
}

std::string NuvoHomePath() {
  const char* home = std::getenv("NUVO_HOME");
  if (home != nullptr && *home != '\0')
    return home;
  return JoinPath(HomeOfUser(), ".nuvo");
}

std::string DocumentsFolder() {
  return CreatedFolder(JoinPath(NuvoHome(), "Documents"));
}

std::string TempFolder() {
  return CreatedFolder(JoinPath(NuvoHome(), "Temp"));
}

std::string CommonAppDataFolder() {
  return JoinPath(NuvoHomePath(), "ProgramData");
}

std::string JoinPath(const std::string& a, const std::string& b) {
  if (a.empty())
    return b;
  if (b.empty())
    return a;
  size_t end = a.find_last_not_of('/');
  std::string head = end == std::string::npos ? std::string("/") : a.substr(0, end + 1);
  size_t start = b.find_first_not_of('/');
  std::string tail = start == std::string::npos ? std::string() : b.substr(start);
  if (head == "/")
    return head + tail;
  return tail.empty() ? head : head + "/" + tail;
}

std::string ComputerName() {
  char buffer[256] = {};
  if (::gethostname(buffer, sizeof buffer - 1) != 0)
    return "LOCALHOST";
  std::string name(buffer);
  // The NetBIOS name is the first label of the host name.
  name = name.substr(0, name.find('.'));
  if (name.size() > 15)
    name.resize(15);
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) {
    return static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  });
  return name.empty() ? std::string("LOCALHOST") : name;
}

std::string LoginAccountName() {
  // Asked at every business call: one look-up per account id, since on a site whose accounts
  // come from a directory service each look-up can be a round trip.
  static std::mutex mutex;
  static std::optional<std::pair<uid_t, std::string>> known;
  const uid_t uid = ::geteuid();
  {
    const std::lock_guard lock(mutex);
    if (known && known->first == uid)
      return known->second;
  }
  std::string name = AccountNameOf(uid);
  const std::lock_guard lock(mutex);
  known.emplace(uid, name);
  return name;
}

}  // namespace win
