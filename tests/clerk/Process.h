// A program run by the clerk tests: started in a process group of its own, so that ending it
// ends whatever it started too; the object ends the group when it goes, even when a test fails.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace clerk {

using Environment = std::vector<std::pair<std::string, std::string>>;

// An operating-system account a program runs as (the test runs as root to use one).
struct Account {
  uid_t uid = 0;
  std::vector<gid_t> groups;  // its primary group first
};

struct Command {
  std::vector<std::string> argv;   // the program is looked up on PATH
  Environment environment;         // set over the test's own environment
  std::string logFile;             // standard output and error; "" for /dev/null
  int keepFd = -1;                 // a descriptor the program inherits (Xvfb's -displayfd)
  std::optional<Account> account;  // the account it runs as; the test's own when none
};

class Process {
 public:
  explicit Process(const Command& command);
  ~Process();
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  pid_t pid() const { return pid_; }
  // The exit status once the process has ended (a signal s as 128 + s); nullopt while it runs.
  std::optional<int> Exited();
  // Waits at most `limit` for the end.
  std::optional<int> WaitExit(std::chrono::milliseconds limit);
  // Ends the group: SIGTERM, then SIGKILL when it does not end within a second.
  void End();

 private:
  pid_t pid_ = -1;
  std::optional<int> status_;
};

struct RunResult {
  int exitCode = -1;  // -1 when it did not end within its limit
  std::string output;
};

// Runs `command` to its end, at most `limit`; its standard output and error are the result's.
RunResult Run(Command command, std::chrono::seconds limit);

}  // namespace clerk
