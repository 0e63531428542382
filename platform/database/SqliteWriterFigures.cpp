/*
 * Adds up, in process memory, what writers spend waiting for, holding and giving up the write
 * lock, and what checkpoints cost. Callers take timestamps with the clock functions here and hand
 * them in as each event ends; the differences go into atomic counters, which a reader copies out
 * as one set of totals. Totals only grow here, so a rate comes from subtracting two readings.
 */
#include "platform/database/SqliteWriterFigures.h"

#include <time.h>

#include <algorithm>

namespace database {
namespace {

// Widened before multiplying, so seconds cannot overflow a narrower time type: 2 s and 5 ns give
// 2000000005.
int64_t Nanoseconds(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

}  // namespace

// Unaffected by setting the wall clock; only differences between two readings mean anything.
int64_t SqliteWriterFigures::Now() {
  return Nanoseconds(CLOCK_MONOTONIC);
}

// Counts the calling thread alone, so both readings of a difference must come from the same
// thread.
int64_t SqliteWriterFigures::ThreadCpu() {
  return Nanoseconds(CLOCK_THREAD_CPUTIME_ID);
}

// Each counter is loaded on its own, without ordering: a reading taken during an update can
// include a write but not yet its waiting time.
SqliteWriterFigures::Values SqliteWriterFigures::Read() const {
  const auto get = [](const std::atomic<int64_t>& counter) {
    return counter.load(std::memory_order_relaxed);
  };
  Values values;
  values.writes = get(writes_);
  values.turnWaitNs = get(turnWaitNs_);
  values.lockWaitNs = get(lockWaitNs_);
  values.busyWaits = get(busyWaits_);
  values.lockWaits = get(lockWaits_);
  values.lockWaitsRunOut = get(lockWaitsRunOut_);
  values.heldNs = get(heldNs_);
  values.heldCpuNs = get(heldCpuNs_);
  values.commitNs = get(commitNs_);
  values.handOverNs = get(handOverNs_);
  values.givenUp = get(givenUp_);
  values.givenUpHeldNs = get(givenUpHeldNs_);
  values.checkpoints = get(checkpoints_);
  values.checkpointNs = get(checkpointNs_);
  values.checkpointsInTurn = get(checkpointsInTurn_);
  values.pagesRead = get(pagesRead_);
  values.pagesCached = get(pagesCached_);
  values.reads = get(reads_);
  values.writeStatements = get(writeStatements_);
  return values;
}

// Needs arrived <= took, or the clamp is undefined. With arrived 100, turned 130, took 150, the
// turn wait is 30 and the lock wait 20; a release at 120 gives a hand-over of 30, one at 90 counts
// from 100 and gives 50.
void SqliteWriterFigures::Took(int64_t arrived, int64_t turned, int64_t took, int64_t lastRelease) {
  Add(writes_, 1);
  Add(turnWaitNs_, turned - arrived);
  Add(lockWaitNs_, took - turned);
  // A release before the writer arrived left the lock free for nobody: not waited for.
  Add(handOverNs_, took - std::clamp(lastRelease, arrived, took));
}

void SqliteWriterFigures::Busy() {
  Add(busyWaits_, 1);
}

void SqliteWriterFigures::LockWaited() {
  Add(lockWaits_, 1);
}

void SqliteWriterFigures::LockWaitRanOut() {
  Add(lockWaitsRunOut_, 1);
}

// Raises no count of holds, since Took already counted the write when the lock was taken.
void SqliteWriterFigures::Held(const Hold& hold) {
  Add(heldNs_, hold.released - hold.took);
  Add(heldCpuNs_, hold.cpuNs);
  Add(commitNs_, hold.commitNs);
  Add(pagesRead_, hold.pagesRead);
  Add(pagesCached_, hold.pagesCached);
  Add(reads_, hold.reads);
  Add(writeStatements_, hold.writes);
}

void SqliteWriterFigures::GaveUp(int64_t took, int64_t released) {
  Add(givenUp_, 1);
  Add(givenUpHeldNs_, released - took);
}

// Checkpoints in turn are also in the total, so subtracting them leaves those run outside a turn.
void SqliteWriterFigures::Checkpointed(int64_t start, int64_t end, bool inTurn) {
  Add(checkpoints_, 1);
  Add(checkpointNs_, end - start);
  if (inTurn)
    Add(checkpointsInTurn_, 1);
}

}  // namespace database
