/*
 * Hands the report to the desktop's opener and waits for it; no desktop, no result, a timeout and
 * a nonzero exit code all come back as the same false, so the caller needs one message only.
 */
#include "tools/sysinfo/ReportViewer.h"

#include <cstdlib>
#include <optional>

#include "tools/sysinfo/CommandCapture.h"

namespace sysdoc {
namespace {

constexpr size_t kOutputLimit = 65536;

bool HasDesktop() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0')
      return true;
  }
  return false;
}

}  // namespace

bool DesktopViewer::Open(const std::string& path) {
  if (!HasDesktop())
    return false;
  const std::optional<CommandResult> result =
      RunCommandCapture({program_, path}, timeLimitMs_, kOutputLimit);
  return result && !result->timedOut && result->exitCode == 0;
}

}  // namespace sysdoc
