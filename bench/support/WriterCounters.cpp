/*
 * Takes snapshots of this process's CPU time, flushes and SQLite writer figures, and turns the
 * difference of two into text that a receiver sums and reports. Between, Text and AddFrom all walk
 * kFields, so its order is the text format and both ends must be built with the same table. A
 * figure left out of it would keep the end snapshot's total in Between and never reach the text.
 * CountFlushes has to run before the connections it should count are opened.
 */
#include "WriterCounters.h"

#include <sys/resource.h>

#include <memory>

#include "platform/database/Database.h"
#include "platform/database/PostgresUri.h"
#include "platform/database/SqliteWriterWakeups.h"
#include "support/LogSyncWatch.h"

namespace nuvo_bench {
namespace {

using Values = database::SqliteWriterFigures::Values;

// The fields of Values, in the order they travel.
constexpr int64_t Values::*kFields[] = {
    &Values::writes,          &Values::turnWaitNs,   &Values::lockWaitNs,
    &Values::busyWaits,       &Values::lockWaits,    &Values::lockWaitsRunOut,
    &Values::heldNs,          &Values::heldCpuNs,    &Values::commitNs,
    &Values::handOverNs,      &Values::givenUp,      &Values::givenUpHeldNs,
    &Values::checkpoints,     &Values::checkpointNs, &Values::checkpointsInTurn,
    &Values::pagesRead,       &Values::pagesCached,  &Values::reads,
    &Values::writeStatements,
};

// A PostgreSQL address has no SQLite writer line to ask, so its figures are the value-initialised
// ones.
Values FiguresOf(const std::string& path) {
  if (database::IsPostgresUri(path))
    return {};
  return database::SqliteWriterWakeups::For(path)->figures().Read();
}

int64_t ProcessCpuNs() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto ns = [](const timeval& t) {
    // Seconds and microseconds are both brought to nanoseconds: 2 s and 500 us give 2,000,500,000.
    return static_cast<int64_t>(t.tv_sec) * 1000000000 + static_cast<int64_t>(t.tv_usec) * 1000;
  };
  return ns(usage.ru_utime) + ns(usage.ru_stime);
}

// Returned by reference so that CountFlushes can fill it; until then it is null and Now reports 0
// flushes.
std::unique_ptr<nuvo_test::LogSyncWatch>& Watch() {
  static std::unique_ptr<nuvo_test::LogSyncWatch> watch;
  return watch;
}

}  // namespace

void CountFlushes() {
  // Kept for the process: connections opened through it must close before it would go.
  if (!Watch())
    Watch() = std::make_unique<nuvo_test::LogSyncWatch>();
}

WriterCounters WriterCounters::Now() {
  WriterCounters now;
  now.cpuNs = ProcessCpuNs();
  now.flushes = Watch() ? Watch()->flushes() : 0;
  now.database = FiguresOf(database::Database::Path());
  now.store = FiguresOf(database::Database::CompanionPath("service"));
  return now;
}

WriterCounters WriterCounters::Between(const WriterCounters& start, const WriterCounters& end) {
  // Starting from the end snapshot, each start figure is subtracted in place; the snapshots must
  // come from the same process, start first.
  WriterCounters between = end;
  between.cpuNs -= start.cpuNs;
  between.flushes -= start.flushes;
  for (const auto field : kFields) {
    between.database.*field -= start.database.*field;
    between.store.*field -= start.store.*field;
  }
  return between;
}

std::string WriterCounters::Text() const {
  // Every number is preceded by a space, so the text can follow other output on a line. It holds
  // 40 numbers: CPU time, flushes, then 19 fields for the database and 19 for the store.
  std::string text = " " + std::to_string(cpuNs) + " " + std::to_string(flushes);
  for (const Values* values : {&database, &store}) {
    for (const auto field : kFields)
      text += " " + std::to_string(values->*field);
  }
  return text;
}

// Adds to the present figures instead of replacing them, so calling it once per client on one
// object gives the sum. The reads must keep the order Text writes.
void WriterCounters::AddFrom(std::istream& in) {
  int64_t value = 0;
  in >> value;
  cpuNs += value;
  in >> value;
  flushes += value;
  for (Values* values : {&database, &store}) {
    for (const auto field : kFields) {
      in >> value;
      values->*field += value;
    }
  }
}

void WriterCounters::Report(benchmark::State& state, int64_t slips, double seconds) const {
  // With no slips the divisor is 1, so the per-slip counters show plain totals instead of dividing
  // by zero.
  const double slipCount = slips > 0 ? static_cast<double>(slips) : 1;
  const auto perSlip = [&](int64_t count) { return static_cast<double>(count) / slipCount; };
  // For example, 6,000,000 ns over 3 slips is 2 ms per slip.
  const auto msPerSlip = [&](int64_t ns) { return perSlip(ns) * 1e-6; };
  // A lock held 1,500,000,000 ns in a window of 2 seconds gives 0.75; the window must not be zero.
  const auto ofWindow = [&](int64_t ns) { return static_cast<double>(ns) * 1e-9 / seconds; };
  const Values& db = database;
  state.counters["cpu_ms"] = msPerSlip(cpuNs);
  state.counters["flushes"] = perSlip(flushes);
  // Time held by given-up writes is kept in a separate figure, so both are added to get the whole
  // time the lock was taken.
  state.counters["held"] = ofWindow(db.heldNs + db.givenUpHeldNs);
  state.counters["held_ms"] = msPerSlip(db.heldNs + db.givenUpHeldNs);
  state.counters["held_cpu_ms"] = msPerSlip(db.heldCpuNs);
  state.counters["commit_ms"] = msPerSlip(db.commitNs);
  state.counters["handover_ms"] = msPerSlip(db.handOverNs);
  state.counters["turn_ms"] = msPerSlip(db.turnWaitNs);
  state.counters["writes"] = perSlip(db.writes);
  state.counters["given_up"] = perSlip(db.givenUp);
  state.counters["reads"] = perSlip(db.reads);
  state.counters["write_stmts"] = perSlip(db.writeStatements);
  state.counters["pages_read"] = perSlip(db.pagesRead);
  // Checkpoint and busy counts stay totals for the window, not divided by slips.
  state.counters["ckpt"] = static_cast<double>(db.checkpoints);
  state.counters["ckpt_ms"] = msPerSlip(db.checkpointNs);
  state.counters["ckpt_in_turn"] = static_cast<double>(db.checkpointsInTurn);
  state.counters["busy"] = static_cast<double>(db.busyWaits + store.busyWaits);
  state.counters["store_held"] = ofWindow(store.heldNs + store.givenUpHeldNs);
  state.counters["store_ms"] = msPerSlip(store.heldNs + store.givenUpHeldNs);
  state.counters["store_turn_ms"] = msPerSlip(store.turnWaitNs);
}

}  // namespace nuvo_bench
