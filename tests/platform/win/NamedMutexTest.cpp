#include "platform/win/NamedMutex.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <future>
#include <numeric>

#include "platform/win/Clock.h"
#include "support/TempHome.h"

namespace {

using win::NamedMutex;

// A fresh home and a fake clock, so that waits time out without real waiting.
class NamedMutexTest : public ::testing::Test {
 protected:
  void SetUp() override { win::SetClock(clock_); }
  void TearDown() override { win::SetClock(nullptr); }

  // Runs `f` on another thread and returns its result.
  template <class F>
  static auto OnOtherThread(F f) {
    return std::async(std::launch::async, f).get();
  }

  // Runs `f` in a forked process; its result (0..255) is the exit code.
  template <class F>
  static int InChild(F f) {
    pid_t pid = fork();
    if (pid == 0) {
      int code = 99;
      try {
        code = f();
      } catch (...) {
      }
      _exit(code);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  nuvo_test::TempHome home_;
  std::shared_ptr<win::FakeClock> clock_ = std::make_shared<win::FakeClock>();
};

TEST_F(NamedMutexTest, ReportsWhetherTheNameWasOpenAlready) {
  {
    NamedMutex first("Global\\J6360");
    EXPECT_FALSE(first.AlreadyExisted());
    NamedMutex second("Global\\J6360");
    EXPECT_TRUE(second.AlreadyExisted());
    NamedMutex otherName("global\\j6360");  // names are case-sensitive
    EXPECT_FALSE(otherName.AlreadyExisted());
    EXPECT_EQ(InChild([] { return NamedMutex("Global\\J6360").AlreadyExisted() ? 0 : 1; }), 0);
  }
  NamedMutex again("Global\\J6360");
  EXPECT_FALSE(again.AlreadyExisted());
  EXPECT_EQ(InChild([] { return NamedMutex("Global\\J6360").AlreadyExisted() ? 0 : 1; }), 0);
}

TEST_F(NamedMutexTest, OwnerExcludesOthersUntilItsLastRelease) {
  NamedMutex mine("J5240");
  NamedMutex theirs("J5240");
  ASSERT_TRUE(mine.Lock());
  ASSERT_TRUE(theirs.Lock(0));  // the owning thread again, through any object: nested
  auto tryOther = [&] { return OnOtherThread([&] { return theirs.Lock(0); }); };

  EXPECT_FALSE(tryOther());
  EXPECT_FALSE(OnOtherThread([&] { return mine.Release(); }));  // not the owner
  EXPECT_TRUE(mine.Release());
  EXPECT_FALSE(tryOther());
  EXPECT_TRUE(mine.Release());
  EXPECT_FALSE(mine.Release());
  EXPECT_TRUE(OnOtherThread([&] { return theirs.Lock(0) && theirs.Release(); }));
}

TEST_F(NamedMutexTest, WaitTimesOutOnTheClock) {
  NamedMutex mine("P5240");
  ASSERT_TRUE(mine.Lock());
  EXPECT_FALSE(OnOtherThread([] { return NamedMutex("P5240").Lock(5000); }));
  std::vector<uint32_t> sleeps = clock_->Sleeps();
  EXPECT_EQ(std::accumulate(sleeps.begin(), sleeps.end(), uint64_t{0}), 5000u);
  EXPECT_EQ(clock_->TickCount(), 5000u);
}

TEST_F(NamedMutexTest, WaiterGetsTheMutexOnceReleased) {
  NamedMutex mine("J9460");
  ASSERT_TRUE(mine.Lock());
  auto waiter = std::async(std::launch::async, [] {
    NamedMutex theirs("J9460");
    return theirs.Lock(NamedMutex::kInfinite) && theirs.Release();
  });
  // The waiter polls; let it go round at least once before releasing.
  while (clock_->Sleeps().empty())
    std::this_thread::yield();
  EXPECT_TRUE(mine.Release());
  EXPECT_TRUE(waiter.get());
}

TEST_F(NamedMutexTest, ExcludesAnotherProcessAndFreesWhenTheOwnerEnds) {
  NamedMutex mine("Lock/Item 1");
  ASSERT_TRUE(mine.Lock());
  EXPECT_EQ(InChild([] { return NamedMutex("Lock/Item 1").Lock(0) ? 1 : 0; }), 0);
  ASSERT_TRUE(mine.Release());
  EXPECT_EQ(InChild([] { return NamedMutex("Lock/Item 1").Lock(0) ? 0 : 1; }), 0);

  // An owner that ends without releasing leaves the mutex free.
  EXPECT_EQ(InChild([] {
              static NamedMutex held("Lock/Item 1");
              return held.Lock(0) ? 0 : 1;
            }),
            0);
  EXPECT_TRUE(mine.Lock(0));
}

TEST_F(NamedMutexTest, InitialOwnerOwnsOnlyAMutexItCreated) {
  NamedMutex created("U4730", true);
  EXPECT_FALSE(OnOtherThread([] {
    NamedMutex opened("U4730", true);
    return opened.AlreadyExisted() && opened.Release();
  }));
  EXPECT_TRUE(created.Release());
}

TEST_F(NamedMutexTest, ClosingAnObjectReleasesWhatItHeld) {
  {
    NamedMutex held("J6360");
    ASSERT_TRUE(held.Lock());
    ASSERT_TRUE(held.Lock());
  }
  EXPECT_TRUE(OnOtherThread([] { return NamedMutex("J6360").Lock(0); }));
}

}  // namespace
