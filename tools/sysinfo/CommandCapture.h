// Runs a program and collects what it writes, as a probe needs it: no shell (the arguments go to
// the program as they are), a bounded output, and a time limit, after which the program is
// killed. Waiting polls on the platform clock, so tests with a fake clock never wait.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sysdoc {

struct CommandResult {
  std::string output;  // standard output and standard error, at most the limit given
  int exitCode = -1;   // -1 when the program was killed or did not end normally
  bool timedOut = false;
};

// Runs `argv[0]` (a path, or a name looked up in the absolute folders of PATH) with `argv`.
// nullopt when it cannot be started.
std::optional<CommandResult> RunCommandCapture(const std::vector<std::string>& argv,
                                               uint32_t timeLimitMs, size_t outputLimit);

}  // namespace sysdoc
