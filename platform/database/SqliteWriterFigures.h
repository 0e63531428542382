// What the writers of one SQLite database file did in this process, so that a benchmark can tell
// where the time of writers side by side goes (bench/sales/SharedSiteBench.cpp). Plain counters
// (relaxed atomics): nothing decides on them, and counting costs a few clock reads per write
// transaction. Times in nanoseconds.
//
//   writes         write transactions that took the write lock
//   turnWait       waiting in the line for a turn (SqliteWriterQueue.h)
//   lockWait       from the turn to the lock: BEGIN IMMEDIATE, with SQLite's busy waits
//   busyWaits      waits of SQLite's busy handler (another session held the lock)
//   lockWaits      writers' waits for the lock that found it taken: one a writer, its turn in the
//                  line and SQLite's busy handler together, at most the busy timeout
//   lockWaitsRunOut  of those, the waits that ran out of the busy timeout (the writer failed
//                  with Busy)
//   held           the write lock held: from BEGIN IMMEDIATE to the end of the transaction's
//                  COMMIT or ROLLBACK (a checkpoint after it not counted)
//   heldCpu        of `held`, this thread's CPU time
//   commit         of `held`, the COMMIT statements (writing the log and waiting for the disk)
//   handOver       the lock standing free while this process wanted it: from the later of the
//                  last release by any process and this writer's arrival, to its taking it
//   givenUp        write transactions ended unwritten so that their call could wait for
//                  something else (Connection::ReleaseForWait), and the time they had held it
//   checkpoints    checkpoints run after a commit, their time, and how many of them ran while
//                  this writer still held its turn (the next writer waiting)
//   pagesRead      pages read from the file in the lock: another process's commit empties the
//                  connection's page cache; pagesCached the pages found in it
//   reads, writeStatements   statements run holding the lock
#pragma once

#include <atomic>
#include <cstdint>

namespace database {

class SqliteWriterFigures {
 public:
  struct Values {
    int64_t writes = 0;
    int64_t turnWaitNs = 0;
    int64_t lockWaitNs = 0;
    int64_t busyWaits = 0;
    int64_t lockWaits = 0;
    int64_t lockWaitsRunOut = 0;
    int64_t heldNs = 0;
    int64_t heldCpuNs = 0;
    int64_t commitNs = 0;
    int64_t handOverNs = 0;
    int64_t givenUp = 0;
    int64_t givenUpHeldNs = 0;
    int64_t checkpoints = 0;
    int64_t checkpointNs = 0;
    int64_t checkpointsInTurn = 0;
    int64_t pagesRead = 0;
    int64_t pagesCached = 0;
    int64_t reads = 0;
    int64_t writeStatements = 0;
  };

  // The monotonic clock, which every process of the machine shares.
  static int64_t Now();
  // The calling thread's CPU time.
  static int64_t ThreadCpu();

  Values Read() const;

  // A writer that arrived at `arrived`, got its turn at `turned` and the lock at `took`; the last
  // release by any process was at `lastRelease`.
  void Took(int64_t arrived, int64_t turned, int64_t took, int64_t lastRelease);
  void Busy();
  void LockWaited();
  void LockWaitRanOut();
  // What a transaction did holding the lock, which it gave up at `released`.
  struct Hold {
    int64_t took = 0;
    int64_t released = 0;
    int64_t cpuNs = 0;
    int64_t commitNs = 0;  // 0 for a rollback
    int64_t pagesRead = 0;
    int64_t pagesCached = 0;
    int64_t reads = 0;
    int64_t writes = 0;
  };
  void Held(const Hold& hold);
  // A transaction that held the lock from `took` to `released` without writing, ended for a wait.
  void GaveUp(int64_t took, int64_t released);
  void Checkpointed(int64_t start, int64_t end, bool inTurn);

 private:
  static void Add(std::atomic<int64_t>& counter, int64_t value) {
    counter.fetch_add(value, std::memory_order_relaxed);
  }

  std::atomic<int64_t> writes_{0};
  std::atomic<int64_t> turnWaitNs_{0};
  std::atomic<int64_t> lockWaitNs_{0};
  std::atomic<int64_t> busyWaits_{0};
  std::atomic<int64_t> lockWaits_{0};
  std::atomic<int64_t> lockWaitsRunOut_{0};
  std::atomic<int64_t> heldNs_{0};
  std::atomic<int64_t> heldCpuNs_{0};
  std::atomic<int64_t> commitNs_{0};
  std::atomic<int64_t> handOverNs_{0};
  std::atomic<int64_t> givenUp_{0};
  std::atomic<int64_t> givenUpHeldNs_{0};
  std::atomic<int64_t> checkpoints_{0};
  std::atomic<int64_t> checkpointNs_{0};
  std::atomic<int64_t> checkpointsInTurn_{0};
  std::atomic<int64_t> pagesRead_{0};
  std::atomic<int64_t> pagesCached_{0};
  std::atomic<int64_t> reads_{0};
  std::atomic<int64_t> writeStatements_{0};
};

}  // namespace database
