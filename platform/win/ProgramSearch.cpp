/*
 * Resolves a program name to a path by testing PATH's absolute folders in order; the first one
 * granting execute access wins.
 */
#include "platform/win/ProgramSearch.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>

namespace win {

std::string FindProgram(const std::string& name) {
  if (name.find('/') != std::string::npos)
    return ::access(name.c_str(), X_OK) == 0 ? name : std::string();
  const char* path = std::getenv("PATH");
  const std::string folders = path != nullptr ? path : "/usr/bin:/bin";
  size_t at = 0;
  while (at <= folders.size()) {
    // Without a further ':' npos is clamped to the size, so the last folder is taken whole:
    // "/a:/b" moves `at` 0, 3, 6, ending the loop.
    const size_t end = std::min(folders.find(':', at), folders.size());
    const std::string folder = folders.substr(at, end - at);
    at = end + 1;
    // A relative folder ("." or empty) would find a program planted in the working folder.
    if (folder.empty() || folder[0] != '/')
      continue;
    const std::string candidate = folder + "/" + name;
    if (::access(candidate.c_str(), X_OK) == 0)
      return candidate;
  }
  return {};
}

}  // namespace win
