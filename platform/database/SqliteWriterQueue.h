// The line in which the sessions of every process wait for an SQLite database's write lock.
//
// SQLite lets a session that finds the write lock taken only retry it; when it is released, every
// waiter wakes and races for it, and the one that wins is whoever the scheduler runs first,
// often the session that has just released it. Under load the lock then sits idle while waiters
// wake, and some wait far longer than others. So a session about to take the write lock
// (BEGIN IMMEDIATE) first takes a ticket and waits until it is served; the session that ends its
// write transaction serves the next ticket and wakes that waiter only. Writers thus take turns
// in the order they came, and the lock passes straight on. A sleeper woken as the lock comes free
// would lose the machine's wake-up time at every hand-over (a tenth of a turn or more under
// load), so the waiter next in line is woken as the turn before its own begins, sleeps through
// most of it (as long as turns have lasted lately, less kSpinAhead) and spins for its end, for
// at most kSpinLimit: only the next in line spins, once a turn.
//
// The line lives in memory shared by the processes (a region of the page SqliteWriterWakeups
// maps); all zeros is an empty line, so a new page needs no setting up. It only orders the
// waiters: SQLite's own lock still decides who writes, so a line that goes wrong costs a
// session its place, never correctness. No one can stop it:
//   - a ticket holder that died (its process is gone) or gave up waiting (its busy timeout ran
//     out) is skipped by whoever finds the line stuck on it;
//   - a turn that its waiter does not take up (a process stopped while it waited) is skipped
//     once it has been open for kUnclaimedTurnLimit, and that waiter then waits as SQLite
//     does;
// How long a turn has been open is read on the process's clock (win::Clock, which tests replace);
// a waiter's own time limit, its busy timeout, is real time.
//   - a session whose turn cannot come (this thread already holds a turn through another
//     connection to the file) does not queue at all.
#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace database {

class SqliteWriterQueue {
 public:
  // How long a turn may wait for its waiter to take it up before it is skipped.
  static constexpr std::chrono::milliseconds kUnclaimedTurnLimit{50};
  // The region the line needs in the shared memory.
  static constexpr size_t kRegionSize = 3080;
  // How often a waiter looks whether the line is stuck.
  static constexpr std::chrono::milliseconds kLookInterval{10};
  // How long before the turn ahead is expected to end the next waiter starts to spin, and how
  // long it spins at most before it sleeps again.
  static constexpr std::chrono::microseconds kSpinAhead{250};
  static constexpr std::chrono::milliseconds kSpinLimit{2};

  // The line in `region` (kRegionSize bytes of memory shared by the processes, zeros at first);
  // nullptr: no line, every Enter answers nullopt at once.
  explicit SqliteWriterQueue(void* region);
  SqliteWriterQueue(const SqliteWriterQueue&) = delete;
  SqliteWriterQueue& operator=(const SqliteWriterQueue&) = delete;

  // Takes a ticket and waits for its turn, at most `timeout` (0: only when no one is in the
  // line). The ticket when its turn has come, to be passed to Leave once the write transaction
  // has ended; nullopt when the session must wait as SQLite does instead (no line, the time ran
  // out, the turn was skipped, or the line cannot serve this thread now).
  std::optional<uint32_t> Enter(std::chrono::milliseconds timeout);
  // Ends the turn of `ticket` and serves the next waiter.
  void Leave(uint32_t ticket);
  // How many tickets are in the line: the one served and those waiting (0 without a line).
  uint32_t Length() const;

 private:
  struct Slot;
  struct Line;

  Slot& SlotOf(uint32_t ticket) const;
  // Serves the ticket after `ticket` when `ticket` is being served, and skips those after it
  // that nobody will take up; wakes the waiter served.
  void Advance(uint32_t ticket);
  // Whether the turn of `serving`, open since `openSince` (win::GetTickCount), can be skipped.
  bool Stuck(uint32_t serving, uint64_t openSince) const;
  void Wake(uint32_t ticket) const;
  // Spins while the turn of `serving` lasts, until `until`: whether the line moved on.
  bool SpinWhileServing(uint32_t serving, std::chrono::steady_clock::time_point until) const;
  // A waiter next in line: behind the turn of `behind` since `since`, `spun` once it spun for it.
  struct NextInLine {
    std::optional<uint32_t> behind;
    std::chrono::steady_clock::time_point since;
    bool spun = false;
  };
  // The next waiter behind `serving`, at `now`: sleeps (shortening `wait`) until the turn is
  // about to end, then spins for its end once. Whether the line moved on.
  bool AwaitEndOfTurn(NextInLine& next, uint32_t serving, std::chrono::steady_clock::time_point now,
                      std::chrono::steady_clock::time_point deadline,
                      std::chrono::steady_clock::duration& wait) const;

  Line* line_;  // in the shared region, or nullptr
};

}  // namespace database
