// Operating-system accounts a test makes for itself: a group and accounts in it (their primary
// group the system's default for new accounts, the test's group beside it, as a site's clerks
// are), named after the test process so that runs side by side never share one, and removed with
// the object. Only root may make them: a test elsewhere skips with the reason CanMake gives.
// RunAs runs a body in a child process switched to an account, as a clerk's own program runs.
#pragma once

#include <grp.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace nuvo_test {

class OsAccounts {
 public:
  struct Account {
    std::string name;
    uid_t uid = 0;
    gid_t primary = 0;
  };

  // What a child of RunAs answered: its exit code (128 + the signal that ended it) and what it
  // wrote.
  struct Outcome {
    int code = -1;
    std::string output;
  };

  // "" when this process may make accounts, else why not.
  static std::string CanMake() {
    return ::geteuid() == 0 ? std::string()
                            : "making operating-system accounts for the test needs root";
  }

  // Makes the group and `count` accounts in it. Throws std::runtime_error.
  explicit OsAccounts(int count) {
    const std::string stem = "nvt" + std::to_string(::getpid());
    groupName_ = stem + "g";
    if (!Run({"groupadd", groupName_}))
      throw std::runtime_error("groupadd " + groupName_ + " failed");
    const struct group* made = ::getgrnam(groupName_.c_str());
    if (made == nullptr)
      throw std::runtime_error("no group " + groupName_ + " after groupadd");
    group_ = made->gr_gid;
    for (int i = 0; i < count; ++i) {
      const std::string name = stem + static_cast<char>('a' + i);
      if (!Run({"useradd", "-M", "-N", "-G", groupName_, "-s", "/usr/sbin/nologin", name}))
        throw std::runtime_error("useradd " + name + " failed");
      names_.push_back(name);
      const passwd* entry = ::getpwnam(name.c_str());
      if (entry == nullptr)
        throw std::runtime_error("no account " + name + " after useradd");
      accounts_.push_back({name, entry->pw_uid, entry->pw_gid});
    }
  }
  ~OsAccounts() {
    for (const std::string& name : names_)
      Run({"userdel", name});
    if (!groupName_.empty())
      Run({"groupdel", groupName_});
  }
  OsAccounts(const OsAccounts&) = delete;
  OsAccounts& operator=(const OsAccounts&) = delete;

  gid_t group() const { return group_; }
  const std::string& groupName() const { return groupName_; }
  const Account& operator[](size_t i) const { return accounts_.at(i); }

  // Runs `body` in a child process of `account` (its primary group, the test's group beside it,
  // the usual umask of 022); what it wrote to `out` and its exit code (body's answer, or 128 +
  // the signal that ended it).
  Outcome RunAs(const Account& account, const std::function<int(int out)>& body) const {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
      throw std::runtime_error("pipe failed");
    const pid_t child = ::fork();
    if (child == 0) {
      ::close(pipeFds[0]);
      const gid_t groups[] = {account.primary, group_};
      if (::setgroups(2, groups) != 0 || ::setgid(account.primary) != 0 ||
          ::setuid(account.uid) != 0)
        ::_exit(120);
      ::umask(022);
      ::_exit(body(pipeFds[1]));
    }
    ::close(pipeFds[1]);
    Outcome outcome;
    char buffer[4096];
    for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;)
      outcome.output.append(buffer, static_cast<size_t>(n));
    ::close(pipeFds[0]);
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child)
      return outcome;
    outcome.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return outcome;
  }

 private:
  // Runs the command until it succeeds, a few times: tests side by side lock the account files
  // in turn, and the one that finds them locked fails.
  static bool Run(std::vector<std::string> argv) {
    std::vector<char*> args;
    for (std::string& a : argv)
      args.push_back(a.data());
    args.push_back(nullptr);
    for (int attempt = 0; attempt < 50; ++attempt) {
      pid_t pid = 0;
      if (::posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0)
        return false;
      int status = 0;
      if (::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0)
        return true;
      ::usleep(100'000);
    }
    return false;
  }

  std::string groupName_;
  gid_t group_ = 0;
  std::vector<std::string> names_;
  std::vector<Account> accounts_;
};

}  // namespace nuvo_test
