/*
 * Starts an external program to open a web address and reduces the outcome to a shell-style result
 * code. Open checks the scheme first, then RunOpener spawns the program and polls until it exits
 * or the time limit passes, blocking the caller meanwhile. CurrentUrlOpener gives callers the
 * installed opener or a shared default one.
 */
#include "tools/utilities/UrlOpener.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "platform/win/Clock.h"
#include "platform/win/ProgramSearch.h"

extern char** environ;

namespace nuvver {
namespace {

constexpr uint32_t kPollMs = 20;

UrlOpener*& Installed() {
  static UrlOpener* opener = nullptr;
  return opener;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size())
    return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    // Only the text is folded to lower case ('H' is 72, plus 32 is 104, 'h'), so the prefix must
    // be passed in lower case.
    const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] + 32) : text[i];
    if (c != prefix[i])
      return false;
  }
  return true;
}

// Runs the opener with the address; its exit code, or -1 when it cannot run or does not end in
// time.
int RunOpener(const std::string& program, const std::string& address, uint32_t timeLimitMs) {
  const std::string path = win::FindProgram(program);
  if (path.empty())
    return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  std::string argv0 = program;
  std::string argv1 = address;
  char* argv[] = {argv0.data(), argv1.data(), nullptr};
  pid_t pid = -1;
  const int rc = ::posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0)
    return -1;
  const uint64_t deadline = win::GetTickCount() + timeLimitMs;
  int status = 0;
  // With WNOHANG, waitpid returns 0 while the child still runs, which leaves room for the deadline
  // check between polls. After a kill, the second, blocking waitpid collects the child so that no
  // zombie remains.
  while (::waitpid(pid, &status, WNOHANG) == 0) {
    if (win::GetTickCount() >= deadline) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      return -1;
    }
    win::Sleep(kPollMs);
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

bool IsWebAddress(std::string_view address) {
  return StartsWithNoCase(address, "http://") || StartsWithNoCase(address, "https://");
}

int32_t UrlOpener::Open(const std::string& address) {
  if (!IsWebAddress(address))
    return kNoAssociation;
  return RunOpener(program_, address, kTimeLimitMs) == 0 ? kOpened : kNoAssociation;
}

UrlOpener& CurrentUrlOpener() {
  static UrlOpener desktop;
  return Installed() != nullptr ? *Installed() : desktop;
}

// Only the pointer is kept: the caller still owns the opener and must keep it alive until another,
// or null, is installed.
void SetUrlOpener(UrlOpener* opener) {
  Installed() = opener;
}

}  // namespace nuvver
