// Time as the system sees it. Production uses the real clock; tests install a fake one so that
// retry loops (Sleep between attempts) take no real time and can be counted.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace win {

struct LocalTime {
  int year, month, day, hour, minute, second, millisecond;
  // yyyymmdd, as the slips store dates.
  int32_t Yyyymmdd() const { return year * 10000 + month * 100 + day; }
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual LocalTime Now() = 0;
  // Milliseconds since an arbitrary start, as GetTickCount64.
  virtual uint64_t TickCount() = 0;
  virtual void Sleep(uint32_t milliseconds) = 0;
};

// The clock in force for the process (the real one unless a test installed another).
Clock& CurrentClock();
// Installs `clock` for the process; nullptr restores the real clock. Tests only.
void SetClock(std::shared_ptr<Clock> clock);

// Shorthands through CurrentClock().
inline LocalTime Now() {
  return CurrentClock().Now();
}
inline uint64_t GetTickCount() {
  return CurrentClock().TickCount();
}
inline void Sleep(uint32_t milliseconds) {
  CurrentClock().Sleep(milliseconds);
}

// A clock for tests: starts at a given local time, Sleep advances it at once and records each
// pause. Thread-safe.
class FakeClock : public Clock {
 public:
  explicit FakeClock(LocalTime start = {2024, 4, 1, 9, 0, 0, 0});
  LocalTime Now() override;
  uint64_t TickCount() override;
  void Sleep(uint32_t milliseconds) override;
  void Advance(uint64_t milliseconds);
  // The pauses asked for, in order.
  std::vector<uint32_t> Sleeps() const;

 private:
  struct State;
  std::shared_ptr<State> state_;
};

}  // namespace win
