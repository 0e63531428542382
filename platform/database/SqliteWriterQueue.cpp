#include "platform/database/SqliteWriterQueue.h"

#include <linux/futex.h>
#include <signal.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "platform/win/Clock.h"

namespace database {

namespace {

// A spinning waiter's breath: tells the processor it spins, so that it spends less on it.
void SpinPause() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#elif defined(__aarch64__)
  asm volatile("yield");
#endif
}

constexpr uint32_t kSlots = 128;

// What a ticket's slot says of its taker.
enum State : uint32_t { kWaiting = 0, kHolding = 1, kGone = 2 };

int32_t ThisThread() {
  static thread_local const int32_t tid = static_cast<int32_t>(syscall(SYS_gettid));
  return tid;
}

// a came before b, on tickets that wrap around.
bool Before(uint32_t a, uint32_t b) {
  return static_cast<int32_t>(a - b) < 0;
}

// When process `pid` started (ticks since boot, /proc/<pid>/stat); 0 when it cannot be read.
uint64_t StartOf(int32_t pid) {
  const std::string path = "/proc/" + std::to_string(pid) + "/stat";
  std::FILE* file = std::fopen(path.c_str(), "re");
  if (file == nullptr)
    return 0;
  char text[1024] = {};
  const size_t size = std::fread(text, 1, sizeof text - 1, file);
  std::fclose(file);
  // The name in brackets may hold anything; the fields after it are plain. The start time is
  // the 22nd field: past the bracket's space, 19 more spaces on.
  const std::string stat(text, size);
  const size_t bracket = stat.rfind(')');
  if (bracket == std::string::npos)
    return 0;
  size_t at = bracket + 1;
  for (int field = 0; field < 19 && at != std::string::npos; ++field)
    at = stat.find(' ', at + 1);
  return at == std::string::npos ? 0 : std::strtoull(stat.c_str() + at + 1, nullptr, 10);
}

uint64_t ThisProcessStart() {
  static const uint64_t start = StartOf(static_cast<int32_t>(getpid()));
  return start;
}

bool ProcessEnded(int32_t pid) {
  return pid > 0 && kill(pid, 0) != 0 && errno == ESRCH;
}

uint32_t BitOf(uint32_t ticket) {
  return 1u << (ticket % 32);
}

// How long the turns before this process's own have lasted lately, from the moment it found
// itself next in line to its turn: a running mean, of this process only (nothing decides on it
// but when a waiter starts to spin).
std::atomic<int64_t> typicalTurnNs{0};

std::chrono::nanoseconds TypicalTurn() {
  return std::chrono::nanoseconds(typicalTurnNs.load(std::memory_order_relaxed));
}

void NoteTurn(std::chrono::steady_clock::duration took) {
  const int64_t ns = std::chrono::duration_cast<std::chrono::nanoseconds>(took).count();
  const int64_t typical = typicalTurnNs.load(std::memory_order_relaxed);
  typicalTurnNs.store(typical + (ns - typical) / 8, std::memory_order_relaxed);
}

}  // namespace

// Who took a ticket. The ticket is written last, so a slot that names a ticket describes it.
struct SqliteWriterQueue::Slot {
  std::atomic<uint32_t> ticket;
  std::atomic<int32_t> pid;
  std::atomic<int32_t> tid;
  std::atomic<uint32_t> state;
  std::atomic<uint64_t> start;  // when the taker's process started (a reused pid differs)
};

struct SqliteWriterQueue::Line {
  std::atomic<uint32_t> next;     // the next ticket to hand out
  std::atomic<uint32_t> serving;  // the ticket whose turn it is
  Slot slots[kSlots];
};

static_assert(
    sizeof(std::atomic<uint32_t>) == sizeof(uint32_t) &&
        std::atomic<uint32_t>::is_always_lock_free && std::atomic<int32_t>::is_always_lock_free,
    "the line must be plain lock-free words, as the other processes and the futex see it");
SqliteWriterQueue::SqliteWriterQueue(void* region) : line_(static_cast<Line*>(region)) {
  static_assert(std::atomic<uint64_t>::is_always_lock_free && sizeof(Slot) == 24 &&
                    sizeof(Line) == kRegionSize,
                "the line is plain lock-free words and fills its region");
}

SqliteWriterQueue::Slot& SqliteWriterQueue::SlotOf(uint32_t ticket) const {
  return line_->slots[ticket % kSlots];
}

void SqliteWriterQueue::Wake(uint32_t ticket) const {
  // Not FUTEX_PRIVATE: the word is shared with other processes. Only the waiters whose tickets
  // share the bit of the served ticket or of the one after it wake: the next in line gets up to
  // be ready when the turn served now ends.
  syscall(SYS_futex, reinterpret_cast<uint32_t*>(&line_->serving), FUTEX_WAKE_BITSET, INT32_MAX,
          nullptr, nullptr, BitOf(ticket) | BitOf(ticket + 1));
}

bool SqliteWriterQueue::SpinWhileServing(uint32_t serving,
                                         std::chrono::steady_clock::time_point until) const {
  for (int i = 1;; ++i) {
    if (line_->serving.load(std::memory_order_acquire) != serving)
      return true;
    SpinPause();
    if (i % 64 == 0 && std::chrono::steady_clock::now() >= until)
      return false;
  }
}

bool SqliteWriterQueue::AwaitEndOfTurn(NextInLine& next, uint32_t serving,
                                       std::chrono::steady_clock::time_point now,
                                       std::chrono::steady_clock::time_point deadline,
                                       std::chrono::steady_clock::duration& wait) const {
  if (next.behind != serving)
    next = {serving, now, false};
  // Asleep through most of the turn before, awake for its end.
  const auto spinFrom = next.since + TypicalTurn() - kSpinAhead;
  if (now < spinFrom) {
    wait = std::min<std::chrono::steady_clock::duration>(wait, spinFrom - now);
    return false;
  }
  if (next.spun)
    return false;
  next.spun = true;
  if (!SpinWhileServing(serving, std::min(deadline, now + kSpinLimit)))
    return false;
  NoteTurn(std::chrono::steady_clock::now() - next.since);
  return true;
}

void SqliteWriterQueue::Advance(uint32_t ticket) {
  uint32_t expected = ticket;
  if (!line_->serving.compare_exchange_strong(expected, ticket + 1, std::memory_order_acq_rel))
    return;  // another session moved the line on already
  uint32_t served = ticket + 1;
  // Tickets whose waiters gave up are passed over at once.
  while (Before(served, line_->next.load(std::memory_order_acquire))) {
    const Slot& slot = SlotOf(served);
    if (slot.ticket.load(std::memory_order_acquire) != served ||
        slot.state.load(std::memory_order_acquire) != kGone)
      break;
    expected = served;
    if (!line_->serving.compare_exchange_strong(expected, served + 1, std::memory_order_acq_rel))
      return;
    ++served;
  }
  Wake(served);
}

bool SqliteWriterQueue::Stuck(uint32_t serving, uint64_t openSince) const {
  const Slot& slot = SlotOf(serving);
  const uint64_t open = win::GetTickCount() - openSince;
  const bool overdue = open >= static_cast<uint64_t>(kUnclaimedTurnLimit.count());
  if (slot.ticket.load(std::memory_order_acquire) != serving)
    return overdue;  // its taker never wrote its slot (or a later one took it over)
  const uint32_t state = slot.state.load(std::memory_order_acquire);
  if (state == kGone)
    return true;
  const int32_t pid = slot.pid.load(std::memory_order_relaxed);
  if (ProcessEnded(pid))
    return true;
  // A process that ended long ago may have left its number to another: asked (of /proc) only of
  // a turn that has lasted a while.
  const bool lasted = open >= static_cast<uint64_t>(kLookInterval.count());
  if (lasted && pid > 0 && StartOf(pid) != slot.start.load(std::memory_order_relaxed))
    return true;
  return state == kWaiting && overdue;
}

std::optional<uint32_t> SqliteWriterQueue::Enter(std::chrono::milliseconds timeout) {
  if (line_ == nullptr)
    return std::nullopt;
  const auto start = std::chrono::steady_clock::now();
  const auto deadline = start + timeout;
  const uint32_t ticket = line_->next.fetch_add(1, std::memory_order_acq_rel);
  Slot& mine = SlotOf(ticket);
  mine.state.store(kWaiting, std::memory_order_relaxed);
  mine.pid.store(static_cast<int32_t>(getpid()), std::memory_order_relaxed);
  mine.tid.store(ThisThread(), std::memory_order_relaxed);
  mine.start.store(ThisProcessStart(), std::memory_order_relaxed);
  mine.ticket.store(ticket, std::memory_order_release);

  const auto leave = [&]() -> std::optional<uint32_t> {
    if (mine.ticket.load(std::memory_order_acquire) == ticket)  // not taken over meanwhile
      mine.state.store(kGone, std::memory_order_release);
    Advance(ticket);  // in case the turn came meanwhile
    return std::nullopt;
  };
  uint32_t seen = line_->serving.load(std::memory_order_acquire);
  uint64_t openSince = win::GetTickCount();
  NextInLine next;
  for (;;) {
    const uint32_t serving = line_->serving.load(std::memory_order_acquire);
    if (serving == ticket) {
      if (next.behind && !next.spun)
        NoteTurn(std::chrono::steady_clock::now() - next.since);
      mine.state.store(kHolding, std::memory_order_release);
      return ticket;
    }
    if (Before(ticket, serving))
      return std::nullopt;  // skipped while it did not take its turn up
    const auto now = std::chrono::steady_clock::now();
    if (serving != seen) {
      seen = serving;
      openSince = win::GetTickCount();
    }
    const Slot& served = SlotOf(serving);
    if (served.ticket.load(std::memory_order_acquire) == serving &&
        served.state.load(std::memory_order_acquire) == kHolding &&
        served.pid.load(std::memory_order_relaxed) == getpid() &&
        served.tid.load(std::memory_order_relaxed) == ThisThread())
      return leave();  // this thread holds the turn through another connection
    if (Stuck(serving, openSince)) {
      Advance(serving);
      continue;
    }
    if (now >= deadline)
      return leave();
    auto wait = std::min<std::chrono::steady_clock::duration>(deadline - now, kLookInterval);
    if (ticket - serving == 1 && AwaitEndOfTurn(next, serving, now, deadline, wait))
      continue;
    timespec until{};
    clock_gettime(CLOCK_MONOTONIC, &until);
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(wait).count() +
                    static_cast<int64_t>(until.tv_nsec);
    until.tv_sec += static_cast<time_t>(ns / 1000000000);
    until.tv_nsec = static_cast<long>(ns % 1000000000);
    // Returns at once when the line moved meanwhile; a timeout or a signal is just a look again.
    syscall(SYS_futex, reinterpret_cast<uint32_t*>(&line_->serving), FUTEX_WAIT_BITSET, serving,
            &until, nullptr, BitOf(ticket));
  }
}

void SqliteWriterQueue::Leave(uint32_t ticket) {
  if (line_ == nullptr)
    return;
  Slot& mine = SlotOf(ticket);
  if (mine.ticket.load(std::memory_order_acquire) == ticket)
    mine.state.store(kGone, std::memory_order_release);
  Advance(ticket);
}

uint32_t SqliteWriterQueue::Length() const {
  if (line_ == nullptr)
    return 0;
  return line_->next.load(std::memory_order_acquire) -
         line_->serving.load(std::memory_order_acquire);
}

}  // namespace database
