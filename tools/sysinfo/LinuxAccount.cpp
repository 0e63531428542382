#include "tools/sysinfo/LinuxAccount.h"

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace sysdoc::linux_account {
namespace {

constexpr const char* kAdministratorGroups[] = {"sudo", "wheel", "admin"};

struct Account {
  std::string name;
  gid_t group = 0;
};

std::optional<Account> CurrentAccount() {
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr)
    return std::nullopt;
  return Account{found->pw_name != nullptr ? found->pw_name : "", found->pw_gid};
}

std::vector<std::string> GroupNames(const Account& account) {
  int count = 64;
  std::vector<gid_t> ids(static_cast<size_t>(count));
  if (getgrouplist(account.name.c_str(), account.group, ids.data(), &count) < 0) {
    ids.resize(static_cast<size_t>(count));
    if (getgrouplist(account.name.c_str(), account.group, ids.data(), &count) < 0)
      return {};
  }
  ids.resize(static_cast<size_t>(count));
  std::vector<std::string> names;
  std::vector<char> buffer(16384);
  for (const gid_t id : ids) {
    group entry{};
    group* found = nullptr;
    if (getgrgid_r(id, &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr)
      names.push_back(found->gr_name);
    else
      names.push_back(std::to_string(id));
  }
  return names;
}

}  // namespace

std::optional<LogonAccount> ReadLogonAccount() {
  const std::optional<Account> account = CurrentAccount();
  if (!account)
    return std::nullopt;
  char host[256] = {};
  if (gethostname(host, sizeof host - 1) != 0)
    host[0] = '\0';
  return LogonAccount{host, account->name};
}

std::optional<bool> IsAdministrator() {
  if (geteuid() == 0)
    return true;
  const std::optional<Account> account = CurrentAccount();
  if (!account)
    return std::nullopt;
  for (const std::string& name : GroupNames(*account)) {
    for (const char* administrators : kAdministratorGroups) {
      if (name == administrators)
        return true;
    }
  }
  return false;
}

SessionInfo ReadSession() {
  const char* ssh = std::getenv("SSH_CONNECTION");
  if (ssh == nullptr || *ssh == '\0')
    return {};
  const pid_t session = getsid(0);
  return {true,
          session >= 0 ? std::optional<int32_t>(static_cast<int32_t>(session)) : std::nullopt};
}

std::optional<LocalGroups> ReadLocalGroups() {
  const std::optional<Account> account = CurrentAccount();
  if (!account)
    return std::nullopt;
  LocalGroups groups;
  groups.groups = GroupNames(*account);
  groups.listed = !groups.groups.empty();
  return groups;
}

}  // namespace sysdoc::linux_account
