// The lock services keep one session on the lock store per thread between requests. These tests
// show that a kept session changes nothing another process can see: it holds no lock and no
// snapshot between requests, it reads what other processes committed since its last request, and
// a store replaced under it is opened anew.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "ComponentsFixture.h"
#include "LockHolderProcess.h"
#include "platform/complus/CallScope.h"
#include "platform/complus/ObjectContext.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/ServiceInterfaces.h"
#include "platform/components/services/ServiceStore.h"
#include "platform/database/Database.h"
#include "platform/database/Dialect.h"
#include "platform/database/ServiceTables.h"
#include "platform/database/Session.h"
#include "platform/database/Transaction.h"
#include "support/TempHome.h"

namespace {

using namespace components;
using com::Variant;
using nuvo_test::LockHolderProcess;

class LockStoreSessionTest : public nuvo_test::ComponentsFixture {
 protected:
  void SetUp() override {
    ComponentsFixture::SetUp();
    // This process's own store sessions fail at once where they would wait for a lock.
    database::Database::SetBusyTimeout(std::chrono::milliseconds(0));
    locks_ = Create<IProgramLockService>(kClsidProgramLockService);
  }
  void TearDown() override {
    database::Database::SetBusyTimeout(std::chrono::seconds(30));
    ComponentsFixture::TearDown();
  }

  int16_t Request(const std::string& programId, Variant& number) {
    Variant holder;
    int16_t answer = 5;
    EXPECT_EQ(locks_->RequestLock(1, programId, "", holder, number, answer), com::S_OK)
        << LastError();
    return answer;
  }

  com::ComPtr<IProgramLockService> locks_;
};

int IndexesNamed(database::Session& store, const std::string& name) {
  database::Statement count =
      store.Prepare("SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' AND name = ?1");
  count.Bind(1, Variant(name));
  EXPECT_TRUE(count.Step());
  return count.Get(0).ToI4();
}

TEST_F(LockStoreSessionTest, BetweenRequestsTheKeptSessionHoldsNoLockAndNoSnapshot) {
  auto other = ServiceStore::Open();
  for (int round = 0; round < 5; ++round) {
    SCOPED_TRACE(round);
    Variant number;
    ASSERT_EQ(Request("J6360T", number), -1);
    ASSERT_EQ(locks_->ReleaseLock(number.i4()), com::S_OK);

    // Another session writes without waiting: nobody holds the store's write lock...
    database::Transaction write(*other);
    other->Execute("DELETE FROM ErrorLog WHERE ErrorLogID < 0");
    write.Commit();
    // ...and no session reads an older snapshot: on SQLite the write-ahead log empties
    // completely, on PostgreSQL no session of the database is left inside a transaction.
    if (nuvo_test::TestDatabase().empty()) {
      database::Statement checkpoint = other->Prepare("PRAGMA wal_checkpoint(TRUNCATE)");
      ASSERT_TRUE(checkpoint.Step());
      EXPECT_EQ(checkpoint.Get(0).ToI4(), 0) << "a session of the store still reads a snapshot";
    } else {
      database::Statement open = other->Prepare(
          "SELECT COUNT(*) FROM pg_stat_activity WHERE datname = current_database() AND "
          "state LIKE 'idle in transaction%'");
      ASSERT_TRUE(open.Step());
      EXPECT_EQ(open.Get(0).ToI4(), 0) << "a session of the store is still in a transaction";
    }
  }
}

TEST_F(LockStoreSessionTest, ARequestSeesWhatAnotherProcessCommittedSinceTheLastOne) {
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    Variant mine;
    ASSERT_EQ(Request("J5240T", mine), -1);  // the kept session reads the store
    ASSERT_EQ(locks_->ReleaseLock(mine.i4()), com::S_OK);

    LockHolderProcess holder({"program", "J6360T", "7"});
    ASSERT_EQ(holder.ReadLine().rfind("held ", 0), 0u);
    Variant refused;
    EXPECT_EQ(Request("J6360T", refused), 0);
    holder.WriteLine("release");
    ASSERT_EQ(holder.ReadLine(), "released");
    Variant granted;
    EXPECT_EQ(Request("J6360T", granted), -1);
    EXPECT_EQ(locks_->ReleaseLock(granted.i4()), com::S_OK);
    EXPECT_EQ(holder.Finish(), 0);
  }
}

TEST_F(LockStoreSessionTest, AStoreReplacedUnderAKeptSessionIsOpenedAnew) {
  // Requests outside a business call look at the file each time; inside one, once per call.
  for (const bool inCalls : {false, true}) {
    SCOPED_TRACE(inCalls ? "in business calls" : "outside a call");
    std::optional<complus::ObjectContext> caller;
    std::optional<complus::CallScope> call;
    const auto enter = [&] {
      if (inCalls)
        call.emplace(caller.emplace());
    };
    const auto leave = [&] {
      call.reset();
      caller.reset();
    };
    enter();
    Variant mine;
    ASSERT_EQ(Request("J5240T", mine), -1);
    ASSERT_EQ(locks_->ReleaseLock(mine.i4()), com::S_OK);
    leave();

    // The store is deleted (to clear every lock at once) while this process keeps its session.
    const std::string path = ServiceStore::Path();
    for (const char* suffix : {"", "-wal", "-shm"})
      std::filesystem::remove(path + suffix);
    LockHolderProcess holder({"program", "J6360T", "7"});
    ASSERT_EQ(holder.ReadLine().rfind("held ", 0), 0u);

    enter();
    Variant refused;
    EXPECT_EQ(Request("J6360T", refused), 0);
    leave();
    holder.WriteLine("release");
    EXPECT_EQ(holder.ReadLine(), "released");
    EXPECT_EQ(holder.Finish(), 0);
  }
}

TEST_F(LockStoreSessionTest, AStoreAnOlderBuildMadeWithTheProgramIndexServesItsLocksWithout) {
  if (!nuvo_test::TestDatabase().empty())
    GTEST_SKIP() << "the store is a file of its own on SQLite only";
  const std::string path = ServiceStore::Path();
  for (const char* suffix : {"", "-wal", "-shm"})
    std::filesystem::remove(path + suffix);
  {
    // The tables as an older build made them, the program locks indexed by program id.
    auto old = database::Database::Open(path);
    for (const database::TableDefinition* table : database::ServiceTables::All()) {
      for (const std::string& sql : old->dialect().CreateTable(*table))
        old->Execute(sql);
    }
    ASSERT_EQ(IndexesNamed(*old, "ProgramLock_Program"), 1);
  }

  LockHolderProcess holder({"program", "J6360T", "7"});
  ASSERT_EQ(holder.ReadLine().rfind("held ", 0), 0u);
  Variant refused;
  EXPECT_EQ(Request("J6360T", refused), 0);
  Variant mine;
  ASSERT_EQ(Request("J5240T", mine), -1);
  holder.WriteLine("release");
  EXPECT_EQ(holder.ReadLine(), "released");
  EXPECT_EQ(holder.Finish(), 0);
  Variant granted;
  ASSERT_EQ(Request("J6360T", granted), -1);
  EXPECT_EQ(locks_->ReleaseLock(granted.i4()), com::S_OK);
  EXPECT_EQ(locks_->ReleaseLock(mine.i4()), com::S_OK);

  auto store = ServiceStore::Open();
  EXPECT_EQ(IndexesNamed(*store, "ProgramLock_Program"), 0);
}

}  // namespace
