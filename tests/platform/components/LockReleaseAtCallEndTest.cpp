// A business call that holds the database's write lock (SQLite) or row locks (PostgreSQL) keeps
// the store's transactions out of that time: it gives up a lock taken for reads only before it
// asks the store, and the locks it releases go when the call has ended, so nobody sees them free
// before what the call wrote under them is committed.
#include <gtest/gtest.h>

#include <string>

#include "ComponentsFixture.h"
#include "platform/complus/CallScope.h"
#include "platform/complus/ObjectContext.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/ServiceInterfaces.h"
#include "platform/components/services/ServiceStore.h"
#include "platform/database/Session.h"

namespace {

using namespace components;
using com::Variant;
using complus::CallScope;

class LockReleaseAtCallEnd : public nuvo_test::ComponentsFixture {
 protected:
  void SetUp() override {
    ComponentsFixture::SetUp();
    locks_ = Create<IProgramLockService>(kClsidProgramLockService);
  }

  int16_t Request(const std::string& programId, Variant& number) {
    Variant holder;
    int16_t answer = 5;
    EXPECT_EQ(locks_->RequestLock(1, programId, "", holder, number, answer), com::S_OK)
        << LastError();
    return answer;
  }
  static int64_t Held(const Variant& number) {
    auto store = ServiceStore::Open();
    database::Statement count = store->Prepare("SELECT COUNT(*) FROM ProgramLock WHERE PlockID = " +
                                               std::to_string(number.i4()));
    count.Step();
    return count.Get(0).ToI4();
  }

  com::ComPtr<IProgramLockService> locks_;
};

TEST_F(LockReleaseAtCallEnd, ALockReleasedByACallThatWroteGoesWhenTheCallHasEnded) {
  for (const bool commit : {true, false}) {
    SCOPED_TRACE(commit ? "committed" : "rolled back");
    Variant number;
    ASSERT_EQ(Request("J6360T", number), -1);
    {
      complus::ObjectContext caller;
      CallScope call(caller);
      session().Execute(
          "INSERT INTO NDen (NDenDkbn, NDenYearMonth, NDenNumber, NDenReserve) VALUES (" +
          std::string(commit ? "98" : "96") + ", 0, 1, 0)");
      ASSERT_TRUE(ServiceStore::CallHoldsWriteLock());
      EXPECT_EQ(locks_->ReleaseLock(number.i4()), com::S_OK) << LastError();
      EXPECT_EQ(Held(number), 1) << "released before what the call wrote is committed";
      Variant other;
      EXPECT_EQ(Request("J6360T", other), 0) << "held alone by another while still the call's";
      if (!commit)
        caller.SetAbort();
      EXPECT_EQ(call.Close(), commit ? com::S_OK : complus::CONTEXT_E_ABORTED);
    }
    EXPECT_EQ(Held(number), 0);
  }
}

TEST_F(LockReleaseAtCallEnd, TheLocksACallReleasesAllGoWhenItEndsWhateverBecameOfOne) {
  // The releases are made together; a lock already let go by then costs the others nothing.
  for (const bool oneGone : {false, true}) {
    SCOPED_TRACE(oneGone ? "one let go before the end" : "all held to the end");
    Variant numbers[3];
    for (int i = 0; i < 3; ++i)
      ASSERT_EQ(Request("J636" + std::to_string(i) + "T", numbers[i]), -1);
    {
      complus::ObjectContext caller;
      CallScope call(caller);
      session().Execute(
          "INSERT INTO NDen (NDenDkbn, NDenYearMonth, NDenNumber, NDenReserve) VALUES (" +
          std::string(oneGone ? "95" : "94") + ", 0, 1, 0)");
      for (const Variant& number : numbers)
        EXPECT_EQ(locks_->ReleaseLock(number.i4()), com::S_OK) << LastError();
      if (oneGone) {
        ServiceStore::Open()->Execute("DELETE FROM ProgramLock WHERE PlockID = " +
                                      std::to_string(numbers[1].i4()));
      }
      for (const Variant& number : numbers)
        EXPECT_EQ(Held(number), oneGone && &number == &numbers[1] ? 0 : 1);
      EXPECT_EQ(call.Close(), com::S_OK);
    }
    for (const Variant& number : numbers)
      EXPECT_EQ(Held(number), 0);
  }
}

TEST_F(LockReleaseAtCallEnd, ACallThatOnlyReadGivesUpTheDatabasesLockBeforeAskingTheStore) {
  complus::ObjectContext caller;
  CallScope call(caller);
  Scalar("SELECT COUNT(*) FROM NDen");  // the call's first statement
  Variant number;
  ASSERT_EQ(Request("J6360T", number), -1);
  EXPECT_FALSE(ServiceStore::CallHoldsWriteLock())
      << "the store was written while the call held the database for its reads";
  EXPECT_EQ(Held(number), 1);  // granted, and seen by others at once
  session().Execute(
      "INSERT INTO NDen (NDenDkbn, NDenYearMonth, NDenNumber, NDenReserve) VALUES (97, 0, 1, 0)");
  EXPECT_EQ(call.Close(), com::S_OK);
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM NDen WHERE NDenDkbn = 97").ToI4(), 1);
  EXPECT_EQ(locks_->ReleaseLock(number.i4()), com::S_OK);
}

}  // namespace
