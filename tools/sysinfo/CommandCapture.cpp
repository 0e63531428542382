#include "tools/sysinfo/CommandCapture.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include "platform/win/Clock.h"
#include "platform/win/ProgramSearch.h"

extern char** environ;

namespace sysdoc {
namespace {

constexpr uint32_t kPollMs = 20;

// Reads what is waiting on `fd` into `out` (up to `limit`); false at its end.
bool Drain(int fd, std::string& out, size_t limit) {
  char buffer[1024];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got > 0) {
      const size_t room = limit > out.size() ? limit - out.size() : 0;
      out.append(buffer, std::min(room, static_cast<size_t>(got)));
      continue;
    }
    return got < 0;  // 0 is the end; -1 with EAGAIN is "nothing now"
  }
}

}  // namespace

std::optional<CommandResult> RunCommandCapture(const std::vector<std::string>& argv,
                                               uint32_t timeLimitMs, size_t outputLimit) {
  if (argv.empty())
    return std::nullopt;
  const std::string program = win::FindProgram(argv[0]);
  int pipeFds[2];
  if (program.empty() || ::pipe2(pipeFds, O_CLOEXEC) != 0)
    return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  std::vector<char*> args;
  std::vector<std::string> copies = argv;
  for (std::string& a : copies)
    args.push_back(a.data());
  args.push_back(nullptr);
  pid_t pid = -1;
  const int rc = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipeFds[1]);
  if (rc != 0) {
    ::close(pipeFds[0]);
    return std::nullopt;
  }
  ::fcntl(pipeFds[0], F_SETFL, O_NONBLOCK);
  CommandResult result;
  const uint64_t deadline = win::GetTickCount() + timeLimitMs;
  int status = 0;
  bool open = true;
  for (;;) {
    if (open)
      open = Drain(pipeFds[0], result.output, outputLimit);
    const pid_t done = ::waitpid(pid, &status, WNOHANG);
    if (done == pid) {
      if (open)
        Drain(pipeFds[0], result.output, outputLimit);
      result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      break;
    }
    if (win::GetTickCount() >= deadline) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      result.timedOut = true;
      break;
    }
    win::Sleep(kPollMs);
  }
  ::close(pipeFds[0]);
  return result;
}

}  // namespace sysdoc
