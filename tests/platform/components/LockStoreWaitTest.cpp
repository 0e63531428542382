// A business call waits for the lock store holding the database's write lock no longer than the
// store's line: when another process writes the store, a call that has written nothing gives its
// transaction up before it waits; a call that has written waits at most
// ServiceStore::kWaitHoldingWrites (here, with no busy timeout, not at all), and what must still
// reach the store (a lock's release, a log entry) does so when the call has ended.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "ComponentsFixture.h"
#include "platform/complus/CallScope.h"
#include "platform/complus/ObjectContext.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/ServiceInterfaces.h"
#include "platform/components/services/ServiceStore.h"
#include "platform/database/DatabaseError.h"
#include "platform/database/SchemaCatalogue.h"
#include "platform/database/Session.h"
#include "platform/database/SqliteWriterWakeups.h"
#include "platform/database/TableQuery.h"
#include "support/ChildProcess.h"

namespace {

using namespace components;
using com::Variant;
using complus::CallScope;

class LockStoreWait : public nuvo_test::ComponentsFixture {
 protected:
  void SetUp() override {
    ComponentsFixture::SetUp();
    locks_ = Create<IProgramLockService>(kClsidProgramLockService);
    // The store and its tables are there before another process holds it.
    Variant number;
    ASSERT_EQ(Request("J5240T", number), -1);
    ASSERT_EQ(locks_->ReleaseLock(number.i4()), com::S_OK);
    // A wait for a lock shows at once: whether it was made holding the database's write lock
    // shows in the locks held afterwards, never in time.
    database::Database::SetBusyTimeout(std::chrono::milliseconds(0));
  }
  void TearDown() override {
    database::Database::SetBusyTimeout(std::chrono::seconds(30));
    ComponentsFixture::TearDown();
  }

  int16_t Request(const std::string& programId, Variant& number, com::HRESULT expected = 0) {
    Variant holder;
    int16_t answer = 5;
    EXPECT_EQ(locks_->RequestLock(1, programId, "", holder, number, answer), expected)
        << LastError();
    return answer;
  }
  static int64_t StoreRows(const std::string& sql) {
    auto store = ServiceStore::Open();
    database::Statement count = store->Prepare(sql);
    count.Step();
    return count.Get(0).ToI4();
  }
  // Writes a row in the current call, which then holds writes of its own.
  void WriteInTheCall() {
    session().Execute(
        "INSERT INTO NDen (NDenDkbn, NDenYearMonth, NDenNumber, NDenReserve) VALUES (99, 0, 1, 0)");
  }

  com::ComPtr<IProgramLockService> locks_;
};

TEST_F(LockStoreWait, ACallThatHasWrittenNothingGivesUpTheDatabasesLockBeforeWaitingForTheStore) {
  if (!nuvo_test::TestDatabase().empty())
    GTEST_SKIP() << "on PostgreSQL the store's writers lock rows, not the store";
  nuvo_test::ChildProcess store(NUVO_TEST_CHILD_PATH, {"hold-write", "store"});
  ASSERT_EQ(store.ReadLine(), "holding");
  {
    complus::ObjectContext caller;
    CallScope call(caller);
    // A read of rows to rewrite: the call holds the write lock, having written nothing.
    database::TableQuery(database::SchemaCatalogue::Instance().Table("NDen")).Open(session(), true);
    if (nuvo_test::TestDatabase().empty()) {
      ASSERT_TRUE(CallScope::CurrentSession()->HoldsWriteLock());
    }
    Variant number;
    Request("J6360T", number, database::DB_E_BUSY);  // the wait for the store ran out
    EXPECT_FALSE(CallScope::CurrentSession()->HoldsWriteLock())
        << "the call waited for the store holding the database's write lock";
    // The call goes on afresh at its next statement.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM NDen WHERE NDenDkbn = 99").ToI4(), 0);
    EXPECT_EQ(call.Close(), com::S_OK);
  }
  {
    complus::ObjectContext caller;
    CallScope call(caller);
    WriteInTheCall();
    Variant number;
    Request("J6360T", number, database::DB_E_BUSY);  // at once: it cannot give its writes up
    EXPECT_TRUE(CallScope::CurrentSession()->HoldsWriteLock());
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM NDen WHERE NDenDkbn = 99").ToI4(), 1);
    caller.SetAbort();
  }
  store.WriteLine("release");
  EXPECT_EQ(store.ReadLine(), "released");
  EXPECT_EQ(StoreRows("SELECT COUNT(*) FROM ProgramLock WHERE PlockProgramID = 'J6360T'"), 0);
}

// Savers of every server ask for their program locks side by side, so under load a call that
// has written meets others' requests in the store's line: it waits its turn there rather than
// fail and be tried again whole.
TEST_F(LockStoreWait, ACallThatHasWrittenWaitsItsTurnForTheStore) {
  if (!nuvo_test::TestDatabase().empty())
    GTEST_SKIP() << "on PostgreSQL the store's writers lock rows, not the store";
  database::Database::SetBusyTimeout(std::chrono::seconds(30));
  nuvo_test::ChildProcess store(NUVO_TEST_CHILD_PATH, {"hold-write", "store"});
  ASSERT_EQ(store.ReadLine(), "holding");
  std::atomic<bool> answered{false};
  // The store's holder lets go once the call stands in the store's line behind it: the wait is
  // on the line, never on time.
  std::jthread holderDone([&] {
    const auto line = database::SqliteWriterWakeups::For(ServiceStore::Path());
    while (line->queue().Length() < 2 && !answered)
      std::this_thread::yield();
    store.WriteLine("release");
    EXPECT_EQ(store.ReadLine(), "released");
  });
  {
    complus::ObjectContext caller;
    CallScope call(caller);
    WriteInTheCall();
    Variant number;
    const int16_t answer = Request("J6360T", number);
    answered = true;
    EXPECT_EQ(answer, -1) << "the call did not wait for its turn";
    EXPECT_TRUE(CallScope::CurrentSession()->HoldsWriteLock());
    if (answer == -1) {
      EXPECT_EQ(locks_->ReleaseLock(number.i4()), com::S_OK);
    }
    caller.SetAbort();
  }
  holderDone.join();
  EXPECT_EQ(StoreRows("SELECT COUNT(*) FROM ProgramLock WHERE PlockProgramID = 'J6360T'"), 0);
}

TEST_F(LockStoreWait, AReleaseOrALogEntryOfACallThatHasWrittenIsStoredWhenTheCallEnds) {
  if (!nuvo_test::TestDatabase().empty())
    GTEST_SKIP() << "on PostgreSQL the store's writers lock rows, not the store";
  Variant number;
  ASSERT_EQ(Request("J6360T", number), -1);
  const std::string held =
      "SELECT COUNT(*) FROM ProgramLock WHERE PlockID = " + std::to_string(number.i4());
  const std::string logged = "SELECT COUNT(*) FROM ErrorLog WHERE ErrorLogSource = 'deferred'";
  auto log = Create<IErrorLogWriter>(kClsidErrorLogWriter);
  {
    nuvo_test::ChildProcess store(NUVO_TEST_CHILD_PATH, {"hold-write", "store"});
    ASSERT_EQ(store.ReadLine(), "holding");
    complus::ObjectContext caller;
    CallScope call(caller);
    WriteInTheCall();
    EXPECT_EQ(locks_->ReleaseLock(number.i4()), com::S_OK) << LastError();
    EXPECT_EQ(log->WriteLog(com::E_FAIL, "deferred", "", "A step failed.", ""), com::S_OK)
        << LastError();
    EXPECT_TRUE(CallScope::CurrentSession()->HoldsWriteLock());
    store.WriteLine("release");
    ASSERT_EQ(store.ReadLine(), "released");
    EXPECT_EQ(StoreRows(held), 1) << "released while the call still runs";
    EXPECT_EQ(StoreRows(logged), 0);
    caller.SetAbort();
    EXPECT_EQ(call.Close(), complus::CONTEXT_E_ABORTED);
  }
  EXPECT_EQ(StoreRows(held), 0);
  EXPECT_EQ(StoreRows(logged), 1);
}

}  // namespace
