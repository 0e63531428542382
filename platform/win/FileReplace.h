// Files that writers replace whole (the registry store, profile files). Internal to platform/win.
//
// Protocol: a writer takes an exclusive flock on the file itself (FileWriteLock), reads it,
// writes the new contents to a temporary beside it and renames that over the file
// (ReplaceFile). Readers take no lock: a path always names a complete file, the old one or the
// new one. Because a rename gives the path a new inode, a writer that waited for the lock checks
// that the path still names the inode it locked, and locks again otherwise.
//
// Temporaries are named <file>.tmp.<pid>.<n>, and their writer holds an exclusive flock on its
// temporary from its creation to the rename. A writer killed in between leaves its temporary
// behind, unlocked; the next writer, once it holds the file's lock, removes such temporaries.
// One whose flock is still held belongs to a live writer and is never touched.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/win/UniqueFd.h"

namespace win::detail {

// Held for the object's life. Creates the file (empty) when it is missing, and, once it holds
// the lock, removes the temporaries of the file that no writer holds any more.
// Throws std::system_error when the file cannot be opened or locked.
class FileWriteLock {
 public:
  explicit FileWriteLock(const std::string& path);

 private:
  UniqueFd fd_;
};

// A writer's temporary beside `path`, created and locked by the constructor; removed by the
// destructor unless Commit renamed it over `path`. Every call throws std::system_error on
// failure, leaving `path` untouched.
class ReplacementFile {
 public:
  explicit ReplacementFile(const std::string& path);
  ~ReplacementFile();
  ReplacementFile(const ReplacementFile&) = delete;
  ReplacementFile& operator=(const ReplacementFile&) = delete;

  const std::string& TemporaryPath() const { return temp_; }
  void Write(std::string_view bytes);
  // Flushes the temporary to disk and renames it over the path (keeping the old file's
  // permissions). Returns the new file, open for reading and no longer locked.
  UniqueFd Commit();

 private:
  std::string path_;
  std::string temp_;  // empty once committed
  UniqueFd fd_;
};

// Writes `bytes` to a ReplacementFile and commits it. Returns the new file, open for reading,
// so a cache can tell later whether the path still names it. On failure the temporary is
// removed, the old file is untouched, and std::system_error is thrown.
// REQUIRES: the caller holds FileWriteLock(path).
UniqueFd ReplaceFile(const std::string& path, std::string_view bytes);

// The whole contents of `path`, or nullopt when it does not exist. `opened` (optional) receives
// the descriptor read from. Throws std::system_error on other failures.
std::optional<std::string> ReadWholeFile(const std::string& path, UniqueFd* opened = nullptr);

}  // namespace win::detail
