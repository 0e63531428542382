/*
 * Names the files of an import run and claims its number through the file system: creating the
 * list is both the test and the claim, so no counter or lock is kept.
 */
#include "client/transfer/RunFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "platform/win/Folders.h"
#include "platform/win/SiteFiles.h"

namespace transfer {

namespace {

constexpr int32_t kMaxRuns = 99'999;

std::string NuvoFolder(std::string_view name) {
  const std::string folder =
      win::JoinPath(win::JoinPath(win::DocumentsFolder(), "Nuv/NUVO"), std::string(name));
  // A failure is not reported here. For the log folder it shows when the list cannot be opened,
  // and ReserveRunFiles then answers number 0.
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  return folder;
}

// Program ids are the system's own ("J5240"); anything else is kept out of file names.
std::string SafeId(std::string_view programId) {
  std::string id;
  for (const char c : programId) {
    const bool alnum = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    id += alnum ? c : '_';
  }
  return id;
}

}  // namespace

std::string RunFileName(std::string_view folder, std::string_view stem, std::string_view programId,
                        int32_t number) {
  char digits[16];
  // Pads 7 to "0007"; 10000 simply takes five digits.
  std::snprintf(digits, sizeof digits, "%04d", static_cast<int>(number));
  return std::string(folder) + "/" + std::string(stem) + "_" + SafeId(programId) + "_" + digits +
         ".txt";
}

RunFiles ReserveRunFiles(std::string_view programId) {
  const std::string logs = NuvoFolder("Log");
  const std::string temp = NuvoFolder("Temp");
  for (int32_t number = 1; number <= kMaxRuns; ++number) {
    const std::string list = RunFileName(logs, "ErrFileHan", programId, number);
    const int fd =
        ::open(list.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, win::SiteFileMode());
    if (fd < 0) {
      // A taken number leads to the next one. Another error would most likely repeat for each
      // number, so the search stops.
      if (errno == EEXIST)
        continue;
      return {};
    }
    ::close(fd);
    // The transfer copy is only named here, not created.
    return {number, list, RunFileName(temp, "TransData", programId, number)};
  }
  return {};
}

}  // namespace transfer
