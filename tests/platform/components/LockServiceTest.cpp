#include <gtest/gtest.h>

#include <unistd.h>

#include "ComponentsFixture.h"
#include "LockHolderProcess.h"
#include "platform/complus/CallScope.h"
#include "platform/complus/ObjectContext.h"
#include "platform/components/ComponentIds.h"
#include "platform/components/ProcessIdentity.h"
#include "platform/components/ServiceInterfaces.h"
#include "platform/components/ServiceStore.h"
#include "platform/database/Session.h"

namespace {

using namespace components;
using com::Variant;
using nuvo_test::LockHolderProcess;

class ProgramLockTest : public nuvo_test::ComponentsFixture {
 protected:
  void SetUp() override {
    ComponentsFixture::SetUp();
    locks_ = Create<IProgramLockService>(kClsidProgramLockService);
  }

  struct Answer {
    com::HRESULT hr;
    int16_t answer;
    Variant number;
    Variant holder;
  };
  Answer Request(int32_t userKey, const std::string& programId) {
    Answer a{};
    a.hr = locks_->RequestLock(userKey, programId, "", a.holder, a.number, a.answer);
    return a;
  }
  // A lock row as another process would have left it.
  void PlantLock(const std::string& programId, const std::string& host, int32_t pid,
                 const std::string& startToken) {
    auto store = ServiceStore::Open();
    auto insert = store->Prepare(
        "INSERT INTO ProgramLock (PlockProgramID, PlockUserKey, PlockComputerName, PlockBootID, "
        "PlockProcessID, PlockStartToken) VALUES (?1, 99, ?2, ?3, ?4, ?5)");
    insert.Bind(1, Variant(programId))
        .Bind(2, Variant(host))
        .Bind(3, Variant(ProcessIdentity::Current().bootId))
        .Bind(4, Variant(pid))
        .Bind(5, Variant(startToken));
    insert.Execute();
  }

  com::ComPtr<IProgramLockService> locks_;
};

TEST_F(ProgramLockTest, AGrantedLockIsReleasedByItsNumberOnce) {
  const Answer first = Request(1, "J6360T");
  ASSERT_EQ(first.hr, com::S_OK) << LastError();
  EXPECT_EQ(first.answer, -1);
  ASSERT_EQ(first.number.vt(), com::VT_I4);
  EXPECT_GT(first.number.i4(), 0);
  EXPECT_TRUE(first.holder.IsEmpty());

  // The same holder (this process, this user) is granted again; another user waits.
  const Answer again = Request(1, "J6360T");
  EXPECT_EQ(again.answer, -1);
  EXPECT_NE(again.number.i4(), first.number.i4());
  EXPECT_EQ(Request(2, "J6360T").answer, 0);

  EXPECT_EQ(locks_->ReleaseLock(first.number.i4()), com::S_OK);
  EXPECT_EQ(locks_->ReleaseLock(first.number.i4()), com::S_FALSE);
  EXPECT_EQ(locks_->ReleaseLock(again.number.i4()), com::S_OK);
  EXPECT_EQ(Request(2, "J6360T").answer, -1);

  EXPECT_EQ(Request(1, "").hr, com::E_INVALIDARG);
  EXPECT_EQ(Request(1, std::string(33, 'P')).hr, com::E_INVALIDARG);
}

TEST_F(ProgramLockTest, ALockHeldByAnotherProcessBlocksUntilItIsReleased) {
  LockHolderProcess holder({"program", "J6360T", "7"});
  const std::string held = holder.ReadLine();
  ASSERT_EQ(held.rfind("held ", 0), 0u) << held;
  const int32_t holderNumber = std::stoi(held.substr(5));

  const Answer busy = Request(1, "J6360T");
  ASSERT_EQ(busy.hr, com::S_OK);
  EXPECT_EQ(busy.answer, 0);
  EXPECT_TRUE(busy.number.IsEmpty());
  ado::RecordsetPtr info = ado::Recordset::FromVariant(busy.holder);
  ASSERT_TRUE(info);
  EXPECT_EQ(info->GetValue("PlockProgramID").bstr(), "J6360T");
  EXPECT_EQ(info->GetValue("PlockUserKey").i4(), 7);
  EXPECT_EQ(info->GetValue("PlockProcessID").i4(), holder.pid());

  EXPECT_EQ(Request(1, "J5240T").answer, -1);  // other program ids are free
  EXPECT_EQ(locks_->ReleaseLock(holderNumber), com::E_ACCESSDENIED);

  holder.WriteLine("release");
  EXPECT_EQ(holder.ReadLine(), "released");
  EXPECT_EQ(Request(1, "J6360T").answer, -1);
  EXPECT_EQ(holder.Finish(), 0);
}

TEST_F(ProgramLockTest, ALockWhoseProcessIsGoneIsTakenOver) {
  LockHolderProcess holder({"program", "J6360T", "7"});
  ASSERT_EQ(holder.ReadLine().rfind("held ", 0), 0u);
  EXPECT_EQ(Request(1, "J6360T").answer, 0);
  holder.Kill();  // dies holding the lock
  EXPECT_EQ(Request(1, "J6360T").answer, -1);

  // A row whose process id now belongs to another process (this one, started at another time)
  // is gone too; a holder on another host cannot be judged from here and stays.
  const ProcessIdentity self = ProcessIdentity::Current();
  PlantLock("J9460T", self.host, self.processId, "1");
  EXPECT_EQ(Request(1, "J9460T").answer, -1);
  PlantLock("P5240T", "another-host", self.processId, "1");
  EXPECT_EQ(Request(1, "P5240T").answer, 0);
}

TEST_F(ProgramLockTest, ALockTakenInsideACallIsSeenAtOnceAndOutlivesTheCallsRollback) {
  complus::ObjectContext context;
  Answer granted{};
  {
    complus::CallScope call(context);
    // The call holds the database's write lock; the lock store is apart from it.
    granted = Request(1, "J6360T");
    ASSERT_EQ(granted.answer, -1);
    LockHolderProcess other({"program", "J6360T", "7"});
    EXPECT_EQ(other.ReadLine(), "busy");
    EXPECT_EQ(other.Finish(), 1);
    context.SetAbort();
  }
  LockHolderProcess other({"program", "J6360T", "7"});
  EXPECT_EQ(other.ReadLine(), "busy");
  EXPECT_EQ(other.Finish(), 1);
  EXPECT_EQ(locks_->ReleaseLock(granted.number.i4()), com::S_OK);
}

class RecordLockTest : public nuvo_test::ComponentsFixture {
 protected:
  void SetUp() override {
    ComponentsFixture::SetUp();
    locks_ = Create<IRecordLockService>(kClsidRecordLockService);
  }
  int16_t Lock(const std::string& table, int32_t id, const std::string& program, Variant& info,
               Variant& number) {
    int16_t result = -5;
    EXPECT_EQ(locks_->LockRecord(table, id, program, "PC-01", info, number, result), com::S_OK);
    return result;
  }
  com::ComPtr<IRecordLockService> locks_;
};

TEST_F(RecordLockTest, ARecordIsHeldByOneHolderAtATime) {
  Variant info;
  Variant first;
  ASSERT_EQ(Lock("NDfh", 5, "J6360", info, first), 1);
  EXPECT_GT(first.i4(), 0);
  Variant again;
  EXPECT_EQ(Lock("NDfh", 5, "J6360", info, again), 1);  // the same screen again
  Variant other;
  EXPECT_EQ(Lock("NJuch", 5, "J6360", info, other), 1);  // another table's record 5

  Variant refused;
  EXPECT_EQ(Lock("NDfh", 5, "J6361", info, refused), 0);
  EXPECT_EQ(refused.i4(), 0);
  ado::RecordsetPtr holder = ado::Recordset::FromVariant(info);
  ASSERT_TRUE(holder);
  EXPECT_EQ(holder->GetValue("RlockProgramID").bstr(), "J6360");
  EXPECT_EQ(holder->GetValue("RlockComputerName").bstr(), "PC-01");

  LockHolderProcess process({"record", "NDfh", "5", "J6360", "PC-01"});
  EXPECT_EQ(process.ReadLine(), "busy");
  process.Finish();

  for (const Variant* n : {&first, &again, &other})
    EXPECT_EQ(locks_->UnlockRecord(n->i4()), com::S_OK);
  EXPECT_EQ(locks_->UnlockRecord(first.i4()), com::S_FALSE);
  LockHolderProcess later({"record", "NDfh", "5", "J6360", "PC-01"});
  EXPECT_EQ(later.ReadLine().rfind("held ", 0), 0u);
  later.Kill();
  EXPECT_EQ(Lock("NDfh", 5, "J6361", info, refused), 1);  // the dead holder's lock is gone
}

}  // namespace
