#include "platform/win/NamedMutex.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <future>
#include <memory>
#include <numeric>
#include <string>
#include <thread>
#include <vector>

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

// However its owner lets go of it, the next owner learns whether it was released or abandoned;
// an abandoned mutex is owned by the one told so, and abandonment is told once.
TEST_F(NamedMutexTest, OwnerThatEndsWithoutReleasingAbandonsIt) {
  // Each owner runs on a thread, or in a process, of its own and ends. The objects of thread
  // owners stay open, as a screen's mutex objects outlive the worker thread that locks them.
  std::vector<std::unique_ptr<NamedMutex>> objects;
  struct Row {
    const char* name;
    std::function<void(const std::string&)> owner;
    bool waiterInOtherProcess;
    NamedMutex::WaitResult expected;
  };
  auto threadEnds = [&objects](bool release, int times) {
    return [&objects, release, times](const std::string& name) {
      objects.push_back(std::make_unique<NamedMutex>(name));
      NamedMutex* owner = objects.back().get();
      std::thread([&] {
        for (int i = 0; i < times; ++i)
          ASSERT_TRUE(owner->Lock(0));
        for (int i = 0; release && i < times; ++i)
          ASSERT_TRUE(owner->Release());
      }).join();
    };
  };
  auto processEnds = [](bool release) {
    return [release](const std::string& name) {
      ASSERT_EQ(InChild([&] {
                  static NamedMutex owner(name);
                  if (!owner.Lock(0))
                    return 1;
                  return release && !owner.Release() ? 1 : 0;
                }),
                0);
    };
  };
  const Row rows[] = {
      {"thread released before it ended", threadEnds(true, 1), false, NamedMutex::WAIT_OBJECT_0},
      {"thread ended holding it", threadEnds(false, 1), false, NamedMutex::WAIT_ABANDONED},
      {"thread ended holding it twice", threadEnds(false, 2), false, NamedMutex::WAIT_ABANDONED},
      {"thread ended holding it, waiter elsewhere", threadEnds(false, 1), true,
       NamedMutex::WAIT_ABANDONED},
      {"thread closed its object before it ended",
       [](const std::string& name) {
         std::thread([&] {
           NamedMutex owner(name);
           ASSERT_TRUE(owner.Lock(0));
         }).join();
       },
       false, NamedMutex::WAIT_OBJECT_0},
      {"process ended holding it", processEnds(false), false, NamedMutex::WAIT_ABANDONED},
      {"process released before it ended", processEnds(true), false, NamedMutex::WAIT_OBJECT_0},
  };
  int n = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::string name = "J6360Run" + std::to_string(++n);
    NamedMutex waiter(name);  // open throughout, so the mutex lives on when its owner goes
    row.owner(name);
    if (row.waiterInOtherProcess) {
      EXPECT_EQ(InChild([&] { return static_cast<int>(NamedMutex(name).Wait(0)); }),
                static_cast<int>(row.expected));
      continue;
    }
    EXPECT_EQ(waiter.Wait(0), row.expected);
    EXPECT_EQ(OnOtherThread([&] { return NamedMutex(name).Wait(0); }), NamedMutex::WAIT_TIMEOUT);
    EXPECT_EQ(waiter.Wait(0), NamedMutex::WAIT_OBJECT_0);  // nested, not abandoned again
    EXPECT_TRUE(waiter.Release());
    EXPECT_TRUE(waiter.Release());
    EXPECT_EQ(OnOtherThread([&] {
                NamedMutex next(name);
                const auto result = next.Wait(0);
                next.Release();
                return result;
              }),
              NamedMutex::WAIT_OBJECT_0);
  }
}

TEST_F(NamedMutexTest, WaiterBlockedWhenTheOwnerThreadEndsGetsItAbandoned) {
  NamedMutex waiter("J5240Queue");
  NamedMutex mine("J5240Queue");  // stays open: only its thread ends
  std::promise<void> owned, end;
  std::thread owner([&] {
    ASSERT_TRUE(mine.Lock(0));
    owned.set_value();
    end.get_future().wait();
  });
  owned.get_future().wait();
  auto waiting = std::async(std::launch::async, [&] { return waiter.Wait(); });
  while (clock_->Sleeps().empty())
    std::this_thread::yield();
  end.set_value();
  owner.join();
  EXPECT_EQ(waiting.get(), NamedMutex::WAIT_ABANDONED);
}

// Windows destroys a mutex with its last handle: a name no process holds open starts afresh,
// whatever its last owner did.
TEST_F(NamedMutexTest, MutexOpenedAfreshIsNotAbandoned) {
  EXPECT_EQ(InChild([] {
              static NamedMutex owner("P5240Run");
              return owner.Lock(0) ? 0 : 1;
            }),
            0);
  NamedMutex opened("P5240Run");
  ASSERT_FALSE(opened.AlreadyExisted());
  EXPECT_EQ(opened.Wait(0), NamedMutex::WAIT_OBJECT_0);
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
