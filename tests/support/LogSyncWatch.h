// SQLite's file layer as the tests see it: while a watch lives it is the default layer of the
// process, passing every call to the system's own ("unix") and watching the flushes of
// write-ahead logs, which it counts, reports to a check, and can make fail as a failing disk
// would; it counts the flushes of every other file too (a checkpoint's of the database). Only
// connections opened while the watch lives go through it; they must be closed before it ends.
// The counts may be read from any thread.
#pragma once

#include <sqlite3.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace nuvo_test {

class LogSyncWatch {
 public:
  LogSyncWatch();
  ~LogSyncWatch();
  LogSyncWatch(const LogSyncWatch&) = delete;
  LogSyncWatch& operator=(const LogSyncWatch&) = delete;

  // The flushes of a log so far (of any log, `path` the log's file).
  int syncs() const { return syncs_; }
  // The flushes of any file so far, logs included: what waited for the disk.
  int64_t flushes() const { return flushes_; }
  // Runs at each flush of a log, before it reaches the disk.
  void OnSync(std::function<void(const std::string& path)> check) { check_ = std::move(check); }
  // From now on the flushes of logs fail with SQLite's I/O error, the disk untouched.
  void FailSyncs(bool fail) { fail_ = fail; }

 private:
  struct File;
  static LogSyncWatch& Of(sqlite3_vfs* vfs) { return *static_cast<LogSyncWatch*>(vfs->pAppData); }
  static size_t RealOffset();
  static sqlite3_file* Real(sqlite3_file* file);
  static int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* out);
  static int Sync(sqlite3_file* file, int flags);

  sqlite3_vfs* real_;
  sqlite3_vfs vfs_;
  std::atomic<int> syncs_{0};
  std::atomic<int64_t> flushes_{0};
  bool fail_ = false;
  std::function<void(const std::string&)> check_;
};

}  // namespace nuvo_test
