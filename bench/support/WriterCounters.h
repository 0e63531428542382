// Where the time of client processes writing one SQLite site side by side goes: each client
// takes what its writers did in the benchmark's window (database::SqliteWriterFigures, for the
// database file and for the lock store) and its CPU time, and hands it to the benchmark as one
// line of numbers; the benchmark adds up the clients' and reports them as counters, per slip
// stored in the window or as a share of it.
//
//   cpu_ms         the clients' CPU time per slip (user and system)
//   held           the share of the window the database's write lock was held (1: never free)
//   held_ms        the lock held per slip, and of it held_cpu_ms the holder's CPU and commit_ms
//                  its commits (writing the log; a durable one then waits for the disk with
//                  the lock free)
//   handover_ms    per slip, the lock standing free while a writer wanted it (the wake-up of
//                  the next writer in line and its BEGIN)
//   turn_ms        per slip, the wait in the line for a turn (the queue; not lost time)
//   writes         write transactions per slip; given_up of them held the lock only to read and
//                  ended for a wait (the lock store)
//   reads, write_stmts   statements per slip run holding the lock
//   pages_read     pages per slip read into the holder's page cache (emptied by another
//                  process's commit)
//   ckpt, ckpt_ms  checkpoints in the window, and their time per slip; ckpt_in_turn of them
//                  ran while the next writer waited for its turn
//   busy           waits of SQLite's busy handler (a writer outside the line held the lock)
//   store_held, store_ms, store_turn_ms   the lock store's write lock: share of the window,
//                  per slip, and the wait for its line per slip
//   flushes        what waited for the disk per slip: the flushes (fsync) of every file the
//                  clients' SQLite connections wrote, the database's, its log's, the lock
//                  store's, checkpoints' included (CountFlushes; 0 without it)
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <istream>
#include <string>

#include "platform/database/SqliteWriterFigures.h"

namespace nuvo_bench {

// Counts the flushes of this process's SQLite connections from now on; before the first opens.
void CountFlushes();

struct WriterCounters {
  int64_t cpuNs = 0;
  int64_t flushes = 0;
  database::SqliteWriterFigures::Values database;
  database::SqliteWriterFigures::Values store;

  // This process's figures now: its CPU time, the database's and the lock store's writers.
  static WriterCounters Now();
  // What happened from `start` to `end`.
  static WriterCounters Between(const WriterCounters& start, const WriterCounters& end);

  // The numbers as " n n n ...", and added from such a text.
  std::string Text() const;
  void AddFrom(std::istream& in);

  // The counters of `slips` stored in a window of `seconds` (see the top).
  void Report(benchmark::State& state, int64_t slips, double seconds) const;
};

}  // namespace nuvo_bench
