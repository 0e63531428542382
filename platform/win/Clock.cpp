#include "platform/win/Clock.h"

#include <time.h>

#include <chrono>
#include <mutex>
#include <thread>

namespace win {
namespace {

using Milliseconds = std::chrono::milliseconds;
// A wall-clock reading with no time zone: the fake clock's calendar arithmetic runs on it, so
// that advancing it never meets a daylight-saving jump.
using CalendarTime = std::chrono::sys_time<Milliseconds>;

class RealClock : public Clock {
 public:
  LocalTime Now() override {
    auto now = std::chrono::system_clock::now();
    time_t seconds = std::chrono::system_clock::to_time_t(now);
    tm local{};
    ::localtime_r(&seconds, &local);
    auto millis = std::chrono::duration_cast<Milliseconds>(now.time_since_epoch()).count() % 1000;
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,           local.tm_hour,
            local.tm_min,         local.tm_sec,     static_cast<int>(millis)};
  }
  uint64_t TickCount() override {
    return static_cast<uint64_t>(std::chrono::duration_cast<Milliseconds>(
                                     std::chrono::steady_clock::now().time_since_epoch())
                                     .count());
  }
  void Sleep(uint32_t milliseconds) override {
    std::this_thread::sleep_for(Milliseconds(milliseconds));
  }
};

CalendarTime ToCalendar(const LocalTime& t) {
  using namespace std::chrono;
  sys_days day = year(t.year) / month(static_cast<unsigned>(t.month)) /
                 std::chrono::day(static_cast<unsigned>(t.day));
  return CalendarTime(day) + hours(t.hour) + minutes(t.minute) + seconds(t.second) +
         Milliseconds(t.millisecond);
}

LocalTime FromCalendar(CalendarTime t) {
  using namespace std::chrono;
  sys_days day = floor<days>(t);
  year_month_day ymd(day);
  hh_mm_ss<Milliseconds> time(t - day);
  return {static_cast<int>(ymd.year()),
          static_cast<int>(static_cast<unsigned>(ymd.month())),
          static_cast<int>(static_cast<unsigned>(ymd.day())),
          static_cast<int>(time.hours().count()),
          static_cast<int>(time.minutes().count()),
          static_cast<int>(time.seconds().count()),
          static_cast<int>(time.subseconds().count())};
}

// The clock in force. Guarded by its mutex; a reader copies the pointer out under it.
struct Installed {
  std::mutex mutex;
  std::shared_ptr<Clock> clock;
};

Installed& TheInstalled() {
  static Installed installed;
  return installed;
}

const std::shared_ptr<Clock>& TheRealClock() {
  static const std::shared_ptr<Clock> real = std::make_shared<RealClock>();
  return real;
}

}  // namespace

Clock& CurrentClock() {
  // Each thread keeps the clock it last used alive until its next call, so the reference we
  // return stays valid even if another thread installs a different clock meanwhile.
  thread_local std::shared_ptr<Clock> pinned;
  Installed& installed = TheInstalled();
  {
    std::lock_guard lock(installed.mutex);
    pinned = installed.clock ? installed.clock : TheRealClock();
  }
  return *pinned;
}

void SetClock(std::shared_ptr<Clock> clock) {
  Installed& installed = TheInstalled();
  std::lock_guard lock(installed.mutex);
  installed.clock = std::move(clock);
}

struct FakeClock::State {
  CalendarTime start;
  mutable std::mutex mutex;
  // Guarded by mutex:
  uint64_t elapsed = 0;
  std::vector<uint32_t> sleeps;
};

FakeClock::FakeClock(LocalTime start) : state_(std::make_shared<State>()) {
  state_->start = ToCalendar(start);
}

LocalTime FakeClock::Now() {
  std::lock_guard lock(state_->mutex);
  return FromCalendar(state_->start + Milliseconds(state_->elapsed));
}

uint64_t FakeClock::TickCount() {
  std::lock_guard lock(state_->mutex);
  return state_->elapsed;
}

void FakeClock::Sleep(uint32_t milliseconds) {
  {
    std::lock_guard lock(state_->mutex);
    state_->sleeps.push_back(milliseconds);
    state_->elapsed += milliseconds;
  }
  // A polling loop on a fake clock would otherwise spin without letting the thread it waits
  // for run.
  std::this_thread::yield();
}

void FakeClock::Advance(uint64_t milliseconds) {
  std::lock_guard lock(state_->mutex);
  state_->elapsed += milliseconds;
}

std::vector<uint32_t> FakeClock::Sleeps() const {
  std::lock_guard lock(state_->mutex);
  return state_->sleeps;
}

}  // namespace win
