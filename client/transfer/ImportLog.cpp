/*
 * Claims a numbered log file for one pass and writes rejected lines to it as UTF-16LE. Reserve
 * asks NextImportLogPath for a name, claims it by exclusive creation, then reopens it as a stream
 * and writes the byte-order mark. Write fails until that has happened. Finish, which the
 * destructor and the next Reserve also call, closes the stream and deletes a log that got no text.
 */
#include "client/transfer/ImportLog.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "client/transfer/HanyoText.h"
#include "platform/com/Text.h"
#include "platform/win/Folders.h"
#include "platform/win/SiteFiles.h"

namespace transfer {

namespace {

namespace fs = std::filesystem;

constexpr int32_t kMaxTries = 100'000;

std::string LogFolder() {
  const std::string folder = win::JoinPath(win::DocumentsFolder(), "Nuv/NUVO/Log/NHanyoImport");
  std::error_code ignored;
  // A failure here is not reported at once: the exclusive creation then fails too, and Reserve
  // returns false.
  fs::create_directories(folder, ignored);
  return folder;
}

std::string BaseName(std::string_view slipTypeName, int32_t areaId) {
  char area[16];
  std::snprintf(area, sizeof area, "%04d", static_cast<int>(areaId));
  return std::string(slipTypeName) + "_" + area;
}

// The greatest number among "<base>_<n>.log"; -1 when there is none.
int32_t GreatestNumber(const std::string& folder, const std::string& base) {
  int32_t greatest = -1;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    const std::string prefix = base + "_";
    if (!name.starts_with(prefix) || !name.ends_with(".log"))
      continue;
    const std::string middle = name.substr(prefix.size(), name.size() - prefix.size() - 4);
    // Text after a further dot is dropped, so <base>_2.old.log counts as 2. Gaps are not filled:
    // with 1 and 5 present the next log is 6.
    greatest = std::max(greatest, StrToLong(middle.substr(0, middle.find('.'))));
  }
  return greatest;
}

bool CreateExclusive(const std::string& path) {
  // O_EXCL makes an existing file fail with EEXIST, which Reserve reads from errno, so no other
  // call may come between.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, win::SiteFileMode());
  if (fd < 0)
    return false;
  ::close(fd);
  return true;
}

}  // namespace

std::string NextImportLogPath(std::string_view slipTypeName, int32_t areaId) {
  const std::string folder = LogFolder();
  const std::string base = BaseName(slipTypeName, areaId);
  const int32_t greatest = GreatestNumber(folder, base);
  if (greatest < 0) {
    const std::string first = folder + "/" + base + ".log";
    std::error_code error;
    return fs::exists(first, error) ? folder + "/" + base + "_1.log" : first;
  }
  return folder + "/" + base + "_" + std::to_string(greatest + 1) + ".log";
}

ImportLog::~ImportLog() {
  Finish();
}

bool ImportLog::Reserve(std::string_view slipTypeName, int32_t areaId) {
  Finish();
  // Another pass may take the same name between the look and the creation: look again.
  for (int32_t tries = 0; tries < kMaxTries; ++tries) {
    const std::string path = NextImportLogPath(slipTypeName, areaId);
    if (CreateExclusive(path)) {
      path_ = path;
      file_.open(path_, std::ios::binary | std::ios::trunc);
      file_ << "\xFF\xFE";
      file_.flush();
      return file_.good();
    }
    // Any other error, such as a missing folder or no permission, would repeat on each try, so the
    // loop ends at once.
    if (errno != EEXIST)
      return false;
  }
  return false;
}

bool ImportLog::Write(std::string_view text) {
  if (!file_.is_open())
    return false;
  // Empty text does not mark the log as written, so Finish still removes it.
  if (text.empty())
    return true;
  file_ << com::text::ToUtf16Le(ValidUtf8(text), false);
  file_.flush();
  // Set even when the flush failed, so a partly written log is kept.
  written_ = true;
  return file_.good();
}

void ImportLog::Finish() {
  // Makes a second call do nothing, as when the destructor follows an explicit Finish.
  if (!file_.is_open())
    return;
  file_.close();
  if (!written_) {
    std::error_code ignored;
    fs::remove(path_, ignored);
  }
}

}  // namespace transfer
