#include "support/LogSyncWatch.h"

#include <stdexcept>

namespace nuvo_test {

struct LogSyncWatch::File {
  sqlite3_file base;  // SQLite's view: the methods below
  LogSyncWatch* watch;
  const char* path;  // SQLite keeps the name while the file is open
  bool log;
  // The system layer's own file follows, at RealOffset().
};

size_t LogSyncWatch::RealOffset() {
  return (sizeof(File) + 15) & ~size_t{15};
}

sqlite3_file* LogSyncWatch::Real(sqlite3_file* file) {
  return reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(file) + RealOffset());
}

int LogSyncWatch::Sync(sqlite3_file* file, int flags) {
  auto* watched = reinterpret_cast<File*>(file);
  ++watched->watch->flushes_;
  if (watched->log) {
    LogSyncWatch& watch = *watched->watch;
    ++watch.syncs_;
    if (watch.check_)
      watch.check_(watched->path != nullptr ? watched->path : "");
    if (watch.fail_)
      return SQLITE_IOERR_FSYNC;
  }
  sqlite3_file* real = Real(file);
  return real->pMethods->xSync(real, flags);
}

int LogSyncWatch::Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags,
                       int* out) {
  // Every call but the flush goes to the system layer's file as it is.
  static const sqlite3_io_methods methods = {
      3,
      [](sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); },
      [](sqlite3_file* f, void* to, int n, sqlite3_int64 at) {
        return Real(f)->pMethods->xRead(Real(f), to, n, at);
      },
      [](sqlite3_file* f, const void* from, int n, sqlite3_int64 at) {
        return Real(f)->pMethods->xWrite(Real(f), from, n, at);
      },
      [](sqlite3_file* f, sqlite3_int64 size) {
        return Real(f)->pMethods->xTruncate(Real(f), size);
      },
      &LogSyncWatch::Sync,
      [](sqlite3_file* f, sqlite3_int64* size) {
        return Real(f)->pMethods->xFileSize(Real(f), size);
      },
      [](sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); },
      [](sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); },
      [](sqlite3_file* f, int* held) {
        return Real(f)->pMethods->xCheckReservedLock(Real(f), held);
      },
      [](sqlite3_file* f, int op, void* arg) {
        return Real(f)->pMethods->xFileControl(Real(f), op, arg);
      },
      [](sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); },
      [](sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); },
      [](sqlite3_file* f, int page, int size, int extend, void volatile** at) {
        return Real(f)->pMethods->xShmMap(Real(f), page, size, extend, at);
      },
      [](sqlite3_file* f, int at, int n, int flags) {
        return Real(f)->pMethods->xShmLock(Real(f), at, n, flags);
      },
      [](sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); },
      [](sqlite3_file* f, int remove) { return Real(f)->pMethods->xShmUnmap(Real(f), remove); },
      [](sqlite3_file* f, sqlite3_int64 at, int n, void** page) {
        return Real(f)->pMethods->xFetch(Real(f), at, n, page);
      },
      [](sqlite3_file* f, sqlite3_int64 at, void* page) {
        return Real(f)->pMethods->xUnfetch(Real(f), at, page);
      },
  };
  LogSyncWatch& watch = Of(vfs);
  auto* watched = reinterpret_cast<File*>(file);
  watched->base.pMethods = nullptr;
  const int rc = watch.real_->xOpen(watch.real_, name, Real(file), flags, out);
  if (rc != SQLITE_OK)
    return rc;
  watched->base.pMethods = &methods;
  watched->watch = &watch;
  watched->path = name;
  watched->log = (flags & SQLITE_OPEN_WAL) != 0;
  return SQLITE_OK;
}

LogSyncWatch::LogSyncWatch() : real_(sqlite3_vfs_find("unix")) {
  if (real_ == nullptr || real_->iVersion < 1)
    throw std::runtime_error("SQLite has no unix file layer to watch");
  // The system layer's other calls do not look at the layer they are called through.
  vfs_ = *real_;
  vfs_.szOsFile = static_cast<int>(RealOffset()) + real_->szOsFile;
  vfs_.pNext = nullptr;
  vfs_.zName = "nuvo-log-sync-watch";
  vfs_.pAppData = this;
  vfs_.xOpen = &LogSyncWatch::Open;
  if (sqlite3_vfs_register(&vfs_, 1) != SQLITE_OK)
    throw std::runtime_error("SQLite did not take the watching file layer");
}

LogSyncWatch::~LogSyncWatch() {
  sqlite3_vfs_unregister(&vfs_);
}

}  // namespace nuvo_test
