// Files that writers replace whole (the registry store, profile files). Internal to platform/win.
//
// Protocol: a writer takes an exclusive flock on the file itself (FileWriteLock), reads it,
// writes the new contents to a temporary beside it and renames that over the file
// (ReplaceFile). Readers take no lock: a path always names a complete file, the old one or the
// new one. Because a rename gives the path a new inode, a writer that waited for the lock checks
// that the path still names the inode it locked, and locks again otherwise.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/win/UniqueFd.h"

namespace win::detail {

// Held for the object's life. Creates the file (empty) when it is missing.
// Throws std::system_error when the file cannot be opened or locked.
class FileWriteLock {
 public:
  explicit FileWriteLock(const std::string& path);

 private:
  UniqueFd fd_;
};

// Writes `bytes` to a temporary in the file's folder, flushes it to disk and renames it over
// `path` (keeping the old file's permissions). Returns the new file, open for reading, so a
// cache can tell later whether the path still names it. On failure the temporary is removed,
// the old file is untouched, and std::system_error is thrown.
UniqueFd ReplaceFile(const std::string& path, std::string_view bytes);

// The whole contents of `path`, or nullopt when it does not exist. `opened` (optional) receives
// the descriptor read from. Throws std::system_error on other failures.
std::optional<std::string> ReadWholeFile(const std::string& path, UniqueFd* opened = nullptr);

}  // namespace win::detail
