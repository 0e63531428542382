/*
 * Starts programs for the tests with fork and exec, each as leader of its own process group, and
 * collects their output and exit status. Spawn does the launching for both users: Process, which
 * keeps the pid and polls it without blocking, and Run, which reads a pipe until it closes or time
 * runs out. Signals go to the negative pid, so they reach the whole group. Once a status has been
 * reaped, it is kept in the object, since the kernel gives it only once.
 */
#include "clerk/Process.h"

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace clerk {
namespace {

// Folds a raw wait status into one number: exit(3) gives 3, death by SIGKILL (9) gives 137.
int StatusOf(int raw) {
  if (WIFEXITED(raw))
    return WEXITSTATUS(raw);
  if (WIFSIGNALED(raw))
    return 128 + WTERMSIG(raw);
  return -1;
}

// The environment of the child, made before fork (nothing after fork but exec).
std::vector<std::string> EnvironmentOf(const Environment& overrides) {
  std::vector<std::string> out;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry = *e;
    // "PATH=/bin" yields "PATH"; an overridden name is left out here so that the child does not
    // get it twice.
    const std::string name = entry.substr(0, entry.find('='));
    bool replaced = false;
    for (const auto& [key, value] : overrides)
      replaced = replaced || key == name;
    if (!replaced)
      out.push_back(entry);
  }
  for (const auto& [key, value] : overrides)
    out.push_back(key + "=" + value);
  return out;
}

// The pointers borrow from `texts`, which must stay alive and unchanged until exec; the closing
// null ends the array for execvpe.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> out;
  for (std::string& t : texts)
    out.push_back(t.data());
  out.push_back(nullptr);
  return out;
}

pid_t Spawn(const Command& command, int outFd) {
  if (command.argv.empty())
    throw std::invalid_argument("no program to run");
  std::vector<std::string> args = command.argv;
  std::vector<std::string> env = EnvironmentOf(command.environment);
  std::vector<char*> argv = Pointers(args);
  std::vector<char*> envp = Pointers(env);
  const pid_t pid = fork();
  if (pid < 0)
    throw std::runtime_error("fork failed");
  if (pid == 0) {
    setpgid(0, 0);
    // The order matters: after setuid gives up root, the groups could no longer be changed. Exit
    // code 126 marks a failure here, 127 a failed exec.
    if (command.account &&
        (setgroups(command.account->groups.size(), command.account->groups.data()) != 0 ||
         setgid(command.account->groups.front()) != 0 || setuid(command.account->uid) != 0))
      _exit(126);
    // A test killed from outside (a CTest time-out) takes its programs with it (asked after
    // the account changed, which forgets it).
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const int devNull = open("/dev/null", O_RDWR);
    dup2(devNull, 0);
    dup2(outFd >= 0 ? outFd : devNull, 1);
    dup2(outFd >= 0 ? outFd : devNull, 2);
    // Clears close-on-exec, which would otherwise shut the descriptor at execvpe.
    if (command.keepFd >= 0)
      fcntl(command.keepFd, F_SETFD, 0);
    execvpe(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  setpgid(pid, pid);  // also from here, so that the group exists before End() can be called
  return pid;
}

}  // namespace

Process::Process(const Command& command) {
  int outFd = -1;
  if (!command.logFile.empty()) {
    outFd = open(command.logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (outFd < 0)
      throw std::runtime_error("cannot write " + command.logFile);
  }
  pid_ = Spawn(command, outFd);
  if (outFd >= 0)
    close(outFd);
}

Process::~Process() {
  End();
}

std::optional<int> Process::Exited() {
  // A second waitpid on a reaped child would fail, so the stored status answers later calls.
  if (!status_ && pid_ > 0) {
    int raw = 0;
    if (waitpid(pid_, &raw, WNOHANG) == pid_)
      status_ = StatusOf(raw);
  }
  return status_;
}

std::optional<int> Process::WaitExit(std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!Exited() && std::chrono::steady_clock::now() < end)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  return status_;
}

void Process::End() {
  if (pid_ <= 0)
    return;
  if (!Exited()) {
    kill(-pid_, SIGTERM);
    if (!WaitExit(std::chrono::seconds(1))) {
      kill(-pid_, SIGKILL);
      WaitExit(std::chrono::seconds(5));
    }
  }
  // What the program started may outlive it in its group.
  kill(-pid_, SIGKILL);
  // Makes a later End(), such as the destructor's, do nothing; status_ stays readable.
  pid_ = -1;
}

RunResult Run(Command command, std::chrono::seconds limit) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0)
    throw std::runtime_error("pipe failed");
  RunResult result;
  {
    const pid_t pid = Spawn(command, fds[1]);
    // While the parent held this write end, read() could never report end of file.
    close(fds[1]);
    const auto end = std::chrono::steady_clock::now() + limit;
    char buffer[4096];
    for (;;) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          end - std::chrono::steady_clock::now());
      pollfd wait{fds[0], POLLIN, 0};
      if (left.count() <= 0 || poll(&wait, 1, static_cast<int>(left.count())) <= 0) {
        kill(-pid, SIGKILL);
        break;
      }
      const ssize_t n = read(fds[0], buffer, sizeof buffer);
      if (n <= 0)
        break;
      result.output.append(buffer, static_cast<size_t>(n));
    }
    close(fds[0]);
    int raw = 0;
    waitpid(pid, &raw, 0);
    // Past the limit exitCode stays -1, though the output read so far is still returned.
    if (std::chrono::steady_clock::now() < end)
      result.exitCode = StatusOf(raw);
  }
  return result;
}

}  // namespace clerk
