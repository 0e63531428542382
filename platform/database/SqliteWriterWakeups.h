// Wakes the sessions that wait for an SQLite database's write lock as soon as it is released.
//
// SQLite lets a session that finds the write lock taken retry on a timer only. Two processes that
// write in a loop then mostly take turns badly: the waiter sleeps through the short gap between
// the holder's commit and its next transaction, and the holder writes again and again. So every
// session that releases the write lock bumps a generation counter shared by all processes that
// use the database, and waiters sleep on that counter (a futex on a shared mapping of the file
// "<database>-writers" beside the database) with a short cap, retrying the moment a writer is
// done. The counter carries no state that matters: a lost wake-up costs one capped sleep, a
// process that dies leaves nothing to clean up. The same page holds the line in which writers
// wait for their turn to take the lock (SqliteWriterQueue.h), and when the lock was last released,
// for the writers' figures (SqliteWriterFigures.h).
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/database/SqliteWriterFigures.h"
#include "platform/database/SqliteWriterQueue.h"

namespace database {

class SqliteWriterWakeups {
 public:
  // The wake-ups of the database file at `databasePath`, shared by the connections of this
  // process. When the shared file cannot be made (a read-only folder) the waits are plain
  // capped sleeps.
  static std::shared_ptr<SqliteWriterWakeups> For(const std::string& databasePath);

  ~SqliteWriterWakeups();
  SqliteWriterWakeups(const SqliteWriterWakeups&) = delete;
  SqliteWriterWakeups& operator=(const SqliteWriterWakeups&) = delete;

  // The current generation, read before a wait.
  uint32_t Generation() const;
  // Sleeps until the generation differs from `seen` or `cap` has passed.
  void Wait(uint32_t seen, std::chrono::microseconds cap) const;
  // A session released the write lock: wake every waiter.
  void Notify();
  // The line of writers (SqliteWriterQueue.h), in the same shared page.
  SqliteWriterQueue& queue() { return queue_; }

  // When a writer of any process last released the write lock (SqliteWriterFigures::Now), for
  // the hand-over figure; Released records it.
  int64_t LastRelease() const;
  void Released(int64_t at);
  // What this process's writers of the file did (SqliteWriterFigures.h).
  SqliteWriterFigures& figures() { return figures_; }

 private:
  SqliteWriterWakeups(void* mapping, std::atomic<uint32_t>* counter);

  void* mapping_;                   // the shared page, or nullptr
  std::atomic<uint32_t>* counter_;  // in the shared page, or in fallback_
  std::atomic<uint32_t> fallback_{0};
  std::atomic<int64_t>* lastRelease_;  // in the shared page, or in fallbackRelease_
  std::atomic<int64_t> fallbackRelease_{0};
  SqliteWriterFigures figures_;
  SqliteWriterQueue queue_;
};

}  // namespace database
