/*
 * Checks the replaceable clock behind win::Sleep, win::Now and win::GetTickCount. With a fake
 * installed, a sleep returns at once, is recorded, and moves the date and the tick count forward
 * together. The installed clock is shared by the whole process, so a test that sets one must put
 * the real one back by passing null, or later tests would run on frozen time.
 */
#include "platform/win/Clock.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

// Installs a fake clock for one test and restores the real one afterwards.
class FakeClockTest : public ::testing::Test {
 protected:
  void SetUp() override { win::SetClock(clock_); }
  void TearDown() override { win::SetClock(nullptr); }
  std::shared_ptr<win::FakeClock> clock_ =
      std::make_shared<win::FakeClock>(win::LocalTime{2024, 12, 31, 23, 59, 59, 500});
};

TEST_F(FakeClockTest, SleepRecordsPausesAndMovesTimeWithoutWaiting) {
  // A real hour-long pause would stop the test run; the fake one returns at once.
  win::Sleep(3'600'000);
  win::Sleep(0);
  win::Sleep(250);
  EXPECT_EQ(clock_->Sleeps(), (std::vector<uint32_t>{3'600'000, 0, 250}));
  // The tick count starts at zero and adds up the pauses: 3,600,000 + 0 + 250. The zero pause is
  // still recorded.
  EXPECT_EQ(win::GetTickCount(), 3'600'250u);
  win::LocalTime now = win::Now();
  // 2024-12-31 23:59:59.500 plus an hour and a quarter second.
  EXPECT_EQ(now.Yyyymmdd(), 20250101);
  EXPECT_EQ(now.hour, 0);
  EXPECT_EQ(now.minute, 59);
  EXPECT_EQ(now.second, 59);
  EXPECT_EQ(now.millisecond, 750);
}

TEST_F(FakeClockTest, SleepsFromManyThreadsAreAllRecorded) {
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([] {
      for (int i = 0; i < 100; ++i)
        win::Sleep(10);
    });
  }
  for (auto& t : threads)
    t.join();
  EXPECT_EQ(clock_->Sleeps().size(), 400u);
  // Four threads times 100 sleeps of 10 ms make 4000; an update lost between threads would leave
  // the total short.
  EXPECT_EQ(clock_->TickCount(), 4000u);
}

TEST(FakeClock, CalendarRollsOverLeapDaysAndYears) {
  struct Row {
    win::LocalTime start;
    uint64_t advance;
    int32_t date;
    int hour;
  };
  // Covers a leap day, the same date in a common year, a month's end crossed by one hour, and an
  // advance of zero that must change nothing.
  const Row rows[] = {
      {{2024, 2, 28, 12, 0, 0, 0}, 24 * 3600'000ull, 20240229, 12},
      {{2023, 2, 28, 12, 0, 0, 0}, 24 * 3600'000ull, 20230301, 12},
      {{2024, 3, 31, 23, 0, 0, 0}, 3600'000ull, 20240401, 0},
      {{2024, 4, 1, 9, 0, 0, 0}, 0, 20240401, 9},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.date);
    win::FakeClock clock(row.start);
    clock.Advance(row.advance);
    EXPECT_EQ(clock.Now().Yyyymmdd(), row.date);
    EXPECT_EQ(clock.Now().hour, row.hour);
    EXPECT_TRUE(clock.Sleeps().empty());
  }
}

TEST(Clock, NullRestoresTheRealClock) {
  auto fake = std::make_shared<win::FakeClock>();
  win::SetClock(fake);
  EXPECT_EQ(&win::CurrentClock(), fake.get());
  win::SetClock(nullptr);
  // The cast gives null when the current clock is not a fake, which shows the real one is back
  // without naming its type.
  EXPECT_EQ(dynamic_cast<win::FakeClock*>(&win::CurrentClock()), nullptr);
  win::LocalTime now = win::Now();
  EXPECT_GE(now.year, 2024);
  EXPECT_GE(now.month, 1);
  EXPECT_LE(now.month, 12);
  uint64_t first = win::GetTickCount();
  EXPECT_GE(win::GetTickCount(), first);
}

}  // namespace
