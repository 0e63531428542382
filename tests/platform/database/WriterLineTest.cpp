// The line in which SQLite writers wait for the write lock: turns come in the order the writers
// came, and nobody who left the line, gave up or died holds it up.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/database/Database.h"
#include "platform/database/SqliteWriterQueue.h"
#include "platform/database/SqliteWriterWakeups.h"
#include "platform/database/Transaction.h"
#include "platform/win/Clock.h"
#include "tests/platform/database/DatabaseFixture.h"

namespace {

using database::SqliteWriterQueue;
using std::chrono::milliseconds;

// Waits (without a clock) until `line` holds `length` tickets.
void AwaitLength(const SqliteWriterQueue& line, uint32_t length) {
  while (line.Length() != length)
    std::this_thread::yield();
}

class WriterLine : public nuvo_test::DatabaseFixture {
 protected:
  void SetUp() override {
    if (!nuvo_test::TestDatabase().empty())
      GTEST_SKIP() << "the line is SQLite's; PostgreSQL writers lock rows";
    DatabaseFixture::SetUp();
  }
};

TEST_F(WriterLine, WritersOfOtherSessionsTakeTheLockInTheOrderTheyCame) {
  SqliteWriterQueue& line = database::SqliteWriterWakeups::For(database::Database::Path())->queue();
  session().Execute("CREATE TABLE Came (Who INTEGER)");
  database::Transaction holder(session());
  session().Execute("INSERT INTO Came VALUES (0)");  // holds the lock, and the turn
  ASSERT_EQ(line.Length(), 1u);

  std::vector<std::thread> writers;
  for (int who = 1; who <= 4; ++who) {
    writers.emplace_back([who] {
      auto own = database::Database::Open();
      database::Transaction write(*own);
      own->Execute("INSERT INTO Came VALUES (" + std::to_string(who) + ")");
      write.Commit();
    });
    AwaitLength(line, static_cast<uint32_t>(who + 1));  // in line before the next one comes
  }
  holder.Commit();
  for (std::thread& writer : writers)
    writer.join();

  std::vector<int> order;
  auto read = session().Prepare("SELECT Who FROM Came ORDER BY rowid");
  while (read.Step())
    order.push_back(read.Get(0).i4());
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(line.Length(), 0u);
}

// The line on its own, in memory shared with child processes.
class WriterLineAlone : public ::testing::Test {
 protected:
  void SetUp() override {
    region_ = mmap(nullptr, SqliteWriterQueue::kRegionSize, PROT_READ | PROT_WRITE,
                   MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(region_, MAP_FAILED);
    line_ = std::make_unique<SqliteWriterQueue>(region_);
  }
  void TearDown() override {
    line_.reset();
    munmap(region_, SqliteWriterQueue::kRegionSize);
  }

  void* region_ = nullptr;
  std::unique_ptr<SqliteWriterQueue> line_;
};

TEST_F(WriterLineAlone, AWaiterThatGaveUpOrATurnHolderThatDiedIsPassedOver) {
  // One that gave up: its turn is skipped when the one before leaves.
  const auto first = line_->Enter(milliseconds(0));
  ASSERT_TRUE(first);
  std::optional<uint32_t> gaveUp = 0;
  std::thread([&] { gaveUp = line_->Enter(milliseconds(0)); }).join();  // gives up at once
  EXPECT_FALSE(gaveUp);
  std::optional<uint32_t> third;
  std::thread waiter([&] { third = line_->Enter(std::chrono::minutes(1)); });
  AwaitLength(*line_, 3);
  line_->Leave(*first);
  waiter.join();
  ASSERT_TRUE(third);
  line_->Leave(*third);
  EXPECT_EQ(line_->Length(), 0u);

  // One that died holding its turn: the next writer finds its process gone.
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const bool held = line_->Enter(milliseconds(0)).has_value();
    const char answer = held ? 'y' : 'n';
    (void)!write(ready[1], &answer, 1);
    pause();
    _exit(0);
  }
  char answer = 0;
  ASSERT_EQ(read(ready[0], &answer, 1), 1);
  EXPECT_EQ(answer, 'y');
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  close(ready[0]);
  close(ready[1]);
  const auto after = line_->Enter(milliseconds(0));
  ASSERT_TRUE(after);
  line_->Leave(*after);
}

// A fake clock that counts the readings of its tick count, so a test knows when a waiter has
// looked at the time.
class CountedClock : public win::Clock {
 public:
  win::LocalTime Now() override { return fake_.Now(); }
  uint64_t TickCount() override {
    ++readings;
    return fake_.TickCount();
  }
  void Sleep(uint32_t milliseconds) override { fake_.Sleep(milliseconds); }
  void Advance(uint64_t milliseconds) { fake_.Advance(milliseconds); }
  std::atomic<int> readings{0};

 private:
  win::FakeClock fake_;
};

TEST_F(WriterLineAlone, ATurnItsWaiterDoesNotTakeUpIsPassedOverOnceOpenForTheLimit) {
  // The time a turn has been open is the process's clock: here a fake one, moved by hand.
  const auto clock = std::make_shared<CountedClock>();
  win::SetClock(clock);
  const auto first = line_->Enter(milliseconds(0));
  ASSERT_TRUE(first);
  // A waiter whose process is stopped in the line: alive, but it cannot take its turn up.
  const pid_t stopped = fork();
  ASSERT_GE(stopped, 0);
  if (stopped == 0) {
    (void)line_->Enter(std::chrono::minutes(1));
    _exit(0);
  }
  AwaitLength(*line_, 2);
  kill(stopped, SIGSTOP);
  std::optional<uint32_t> third;
  std::thread waiter([&] { third = line_->Enter(std::chrono::minutes(1)); });
  AwaitLength(*line_, 3);
  const int before = clock->readings;
  line_->Leave(*first);  // the stopped waiter's turn now
  // The third has seen the turn open (one reading) and looked whether it is stuck (another).
  while (clock->readings < before + 2)
    std::this_thread::yield();
  EXPECT_EQ(line_->Length(), 2u) << "passed over before the limit";
  clock->Advance(static_cast<uint64_t>(SqliteWriterQueue::kUnclaimedTurnLimit.count()));
  waiter.join();  // at its next look the turn has been open for the limit
  ASSERT_TRUE(third);
  line_->Leave(*third);
  EXPECT_EQ(line_->Length(), 0u);
  kill(stopped, SIGKILL);
  waitpid(stopped, nullptr, 0);
  win::SetClock(nullptr);
}

TEST_F(WriterLineAlone, AThreadHoldingATurnIsNotPutInLineBehindItself) {
  const auto held = line_->Enter(milliseconds(0));
  ASSERT_TRUE(held);
  // A second connection of the same thread would wait for ever for a turn its own holds: it
  // does not queue (and waits as SQLite does, which reports the lock busy).
  EXPECT_FALSE(line_->Enter(std::chrono::minutes(1)));
  line_->Leave(*held);
  const auto next = line_->Enter(milliseconds(0));
  ASSERT_TRUE(next);
  line_->Leave(*next);
}

}  // namespace
