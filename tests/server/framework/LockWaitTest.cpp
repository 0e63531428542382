// A save that waits for a program lock holds no write lock of the database meanwhile, so the
// lock's holder (a master-maintenance run in another process or thread) can write and finish.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "FrameworkTestSupport.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/complus/CallScope.h"
#include "platform/complus/ObjectContext.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/ServiceInterfaces.h"
#include "platform/database/Database.h"
#include "platform/database/Session.h"
#include "platform/database/Transaction.h"
#include "platform/win/Clock.h"
#include "server/framework/ProgramLock.h"

namespace {

using framework::CProgramLock;

// A fake clock whose first pause runs `onFirstPause` (as if time passed while others worked).
class PausingClock : public win::FakeClock {
 public:
  std::function<void()> onFirstPause;
  void Sleep(uint32_t milliseconds) override {
    if (auto work = std::exchange(onFirstPause, nullptr))
      work();
    FakeClock::Sleep(milliseconds);
  }
};

class LockWait : public framework_test::FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    ASSERT_EQ(com::RegisterModule(NUVO_COMPONENTS_MODULE_PATH), com::S_OK);
    win::SetClock(clock_);
    // A write that has to wait for the lock fails at once instead of after half a minute.
    database::Database::SetBusyTimeout(std::chrono::milliseconds(0));
  }
  void TearDown() override {
    database::Database::SetBusyTimeout(std::chrono::seconds(30));
    win::SetClock(nullptr);
    FrameworkTest::TearDown();
  }

  // The holder: takes `programId` outside any call, as a maintenance run would.
  struct Holder {
    com::ComPtr<components::IProgramLockService> service;
    int32_t number = 0;
  };
  static Holder Hold(const std::string& programId) {
    Holder holder;
    EXPECT_EQ(com::CreateInstance(components::kClsidProgramLockService, holder.service), com::S_OK);
    com::Variant info;
    com::Variant number;
    int16_t answer = 0;
    EXPECT_EQ(holder.service->RequestLock(99, programId, "", info, number, answer), com::S_OK);
    EXPECT_EQ(answer, -1);
    holder.number = number.ToI4();
    return holder;
  }

  static void AddSeries(database::Session& on, int kind) {
    on.Execute("INSERT INTO NDen (NDenDkbn, NDenYearMonth, NDenNumber) VALUES (" +
               std::to_string(kind) + ", 0, 1)");
  }
  static int64_t Series(int kind) {
    auto session = database::Database::Open();
    auto count =
        session->Prepare("SELECT COUNT(*) FROM NDen WHERE NDenDkbn = " + std::to_string(kind));
    count.Step();
    return count.Get(0).ToI4();
  }

  std::shared_ptr<PausingClock> clock_ = std::make_shared<PausingClock>();
};

TEST_F(LockWait, TheLockHolderWritesWhileASaveWaitsForItsLock) {
  Holder holder = Hold("J6360T");
  bool holderWrote = false;
  // While the save pauses, the holder finishes its work in the database and lets the lock go.
  clock_->onFirstPause = [&] {
    std::thread maintenance([&] {
      try {
        auto session = database::Database::Open();
        database::Transaction work(*session);
        AddSeries(*session, 1);
        work.Commit();
        holderWrote = true;
      } catch (const std::exception& e) {
        ADD_FAILURE() << "the holder could not write: " << e.what();
      }
      EXPECT_EQ(holder.service->ReleaseLock(holder.number), com::S_OK);
    });
    maintenance.join();
  };

  complus::ObjectContext context;
  {
    complus::CallScope save(context);
    auto session = database::Database::ThreadSession();
    EXPECT_EQ(Series(1), 0);
    session->Execute("SELECT COUNT(*) FROM NDen");  // the save has begun its transaction
    CProgramLock lock;
    lock.SetOwner("tanaka", "J6360T");
    ASSERT_TRUE(lock.Lock());
    AddSeries(*session, 2);
    EXPECT_EQ(save.Close(), com::S_OK);
  }
  EXPECT_TRUE(holderWrote);
  EXPECT_EQ(Series(1), 1);
  EXPECT_EQ(Series(2), 1);
}

TEST_F(LockWait, ASaveThatHasWrittenFailsAtOnceInsteadOfWaitingHoldingTheLock) {
  Holder holder = Hold("J5240T");
  complus::ObjectContext context;
  complus::CallScope save(context);
  AddSeries(*database::Database::ThreadSession(), 3);
  CProgramLock lock;
  lock.SetOwner("tanaka", "J5240T");
  EXPECT_FALSE(lock.Lock());
  EXPECT_TRUE(clock_->Sleeps().empty()) << "it waited holding the write lock";
  EXPECT_EQ(save.Close(), com::S_OK);  // the call itself may still end as it likes
  EXPECT_EQ(holder.service->ReleaseLock(holder.number), com::S_OK);
}

}  // namespace
