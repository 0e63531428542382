#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ComponentsFixture.h"
#include "LockHolderProcess.h"
#include "platform/complus/CallScope.h"
#include "platform/complus/ObjectContext.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/ServiceInterfaces.h"
#include "platform/components/query/Stamp.h"
#include "platform/components/services/LockLeases.h"
#include "platform/components/services/ProcessIdentity.h"
#include "platform/components/services/ProgramLockService.h"
#include "platform/components/services/ServiceStore.h"
#include "platform/database/Session.h"
#include "platform/win/Clock.h"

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
  // `text` "": held alone; kShareWithSavers: beside other savers of the program.
  Answer Request(int32_t userKey, const std::string& programId, const std::string& text = "") {
    Answer a{};
    a.hr = locks_->RequestLock(userKey, programId, text, a.holder, a.number, a.answer);
    return a;
  }
  // A lock row as another process would have left it; `leaseDays` from now (none when null).
  int32_t PlantLock(const std::string& programId, const std::string& host, int32_t pid,
                    const std::string& startToken, std::optional<double> leaseDays = {}) {
    auto store = ServiceStore::Open();
    auto insert = store->Prepare(
        "INSERT INTO ProgramLock (PlockProgramID, PlockUserKey, PlockComputerName, PlockBootID, "
        "PlockProcessID, PlockStartToken, PlockOwner, PlockLeaseUntil) "
        "VALUES (?1, 99, ?2, ?3, ?4, ?5, 'object:1', ?6)");
    insert.Bind(1, Variant(programId))
        .Bind(2, Variant(host))
        .Bind(3, Variant(ProcessIdentity::Current().bootId))
        .Bind(4, Variant(pid))
        .Bind(5, Variant(startToken))
        .Bind(6, leaseDays ? Variant::Date(Stamp::NowOleDate() + *leaseDays) : Variant::Null());
    insert.Execute();
    return static_cast<int32_t>(store->LastInsertId());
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
  // is gone too.
  const ProcessIdentity self = ProcessIdentity::Current();
  PlantLock("J9460T", self.host, self.processId, "1");
  EXPECT_EQ(Request(1, "J9460T").answer, -1);
}

// A holder is gone once its process has ended, reaped or not (a zombie), whether it was found
// alive before (and is watched since) or is first asked after; one found alive stays alive
// however often it is asked, and its process id with another start time is another process.
TEST_F(ProgramLockTest, AHolderIsGoneOnceItsProcessEndsWhetherSeenAliveBeforeOrNot) {
  const auto identityOf = [](LockHolderProcess& holder) {
    const std::string held = holder.ReadLine();
    EXPECT_EQ(held.rfind("held ", 0), 0u) << held;
    auto store = ServiceStore::Open();
    auto read = store->Prepare(
        "SELECT PlockComputerName, PlockBootID, PlockProcessID, PlockStartToken FROM ProgramLock "
        "WHERE PlockID = ?");
    read.Bind(1, Variant(std::stoi(held.substr(5))));
    EXPECT_TRUE(read.Step());
    return ProcessIdentity{read.Get(0).ToText(), read.Get(1).ToText(), read.Get(2).ToI4(),
                           read.Get(3).ToText()};
  };
  // Ends the process as a crash would and leaves it unreaped, its id still taken.
  const auto killUnreaped = [](LockHolderProcess& holder) {
    ASSERT_EQ(kill(holder.pid(), SIGKILL), 0);
    siginfo_t info{};
    ASSERT_EQ(waitid(P_PID, static_cast<id_t>(holder.pid()), &info, WEXITED | WNOWAIT), 0);
  };
  LockHolderProcess seen({"program", "J6360T", "7", "shared"});
  LockHolderProcess unseen({"program", "J6360T", "8", "shared"});
  const ProcessIdentity seenHolder = identityOf(seen);
  const ProcessIdentity unseenHolder = identityOf(unseen);
  ASSERT_EQ(seenHolder.processId, seen.pid());
  for (int look = 0; look < 3; ++look)
    EXPECT_FALSE(seenHolder.IsGone()) << look;
  ProcessIdentity reused = seenHolder;
  reused.startToken = "1";
  EXPECT_TRUE(reused.IsGone());
  EXPECT_FALSE(seenHolder.IsGone());

  killUnreaped(seen);
  killUnreaped(unseen);
  EXPECT_TRUE(seenHolder.IsGone());
  EXPECT_TRUE(unseenHolder.IsGone());
  seen.Kill();
  unseen.Kill();
  EXPECT_TRUE(seenHolder.IsGone());
  EXPECT_TRUE(unseenHolder.IsGone());
}

// The identity is read once per process: a forked child, which inherits the parent's, is
// itself, not the parent.
TEST_F(ProgramLockTest, AForkedChildIsNotTheProcessItForkedFrom) {
  const ProcessIdentity parent = ProcessIdentity::Current();
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const ProcessIdentity& self = ProcessIdentity::Current();
    _exit(self.processId == getpid() && !self.SameProcess(parent) && !self.startToken.empty() &&
                  self.bootId == parent.bootId
              ? 0
              : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_TRUE(ProcessIdentity::Current().SameProcess(parent));
}

TEST_F(ProgramLockTest, AHolderOnAnotherHostHoldsOnlyWhileItsLeaseRuns) {
  // Another host cannot be asked whether its process still runs: its lease says so.
  const ProcessIdentity self = ProcessIdentity::Current();
  struct Row {
    const char* program;
    std::optional<double> leaseDays;
    int16_t answer;
  };
  const Row rows[] = {{"P5240T", 1.0 / 24, 0}, {"P5241T", -1.0 / 86400, -1}, {"P5242T", {}, -1}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.program);
    PlantLock(row.program, "retired-client", self.processId, "1", row.leaseDays);
    EXPECT_EQ(Request(1, row.program).answer, row.answer);
  }
  // Nor does a holder whose lease ran out keep anyone from releasing its lock.
  const int32_t stale = PlantLock("P5243T", "retired-client", self.processId, "1", -1.0);
  EXPECT_EQ(locks_->ReleaseLock(stale), com::S_OK);
  const int32_t live = PlantLock("P5244T", "other-client", self.processId, "1", 1.0);
  EXPECT_EQ(locks_->ReleaseLock(live), com::E_ACCESSDENIED);
}

TEST_F(ProgramLockTest, TheHoldingProcessRenewsItsLeases) {
  auto clock = std::make_shared<win::FakeClock>();
  win::SetClock(clock);
  // The process's lease thread and the connection its locks are stamped with live in the copy of
  // the library that took them; this program links one beside the registered module, so the lock
  // is taken through the same copy that renews it here.
  auto sameCopy = com::MakeObject<ProgramLockService>();
  Answer granted{};
  ASSERT_EQ(sameCopy->RequestLock(1, "J6360T", "", granted.holder, granted.number, granted.answer),
            com::S_OK);
  ASSERT_EQ(granted.answer, -1);
  auto leaseOf = [&] {
    auto store = ServiceStore::Open();
    auto read = store->Prepare("SELECT PlockLeaseUntil FROM ProgramLock WHERE PlockID = ?");
    read.Bind(1, granted.number);
    EXPECT_TRUE(read.Step());
    return read.Get(0).ToR8();
  };
  const double first = leaseOf();
  EXPECT_NEAR(first - Stamp::NowOleDate(), LockLeases::kDefaultSeconds / 86400.0, 1e-6);
  clock->Advance(60'000);
  LockLeases::RenewNow();
  EXPECT_NEAR(leaseOf() - first, 60.0 / 86400.0, 1e-6);
  win::SetClock(nullptr);
}

TEST_F(ProgramLockTest, TwoHoldersInOneProcessShutEachOtherOutButACallChainReenters) {
  // Outside a call the holder is the lock service object; inside one, the call chain.
  auto second = Create<IProgramLockService>(kClsidProgramLockService);
  Answer mine = Request(1, "J6360T");
  ASSERT_EQ(mine.answer, -1);
  Answer theirs{};
  ASSERT_EQ(second->RequestLock(1, "J6360T", "", theirs.holder, theirs.number, theirs.answer),
            com::S_OK);
  EXPECT_EQ(theirs.answer, 0);
  EXPECT_EQ(locks_->ReleaseLock(mine.number.i4()), com::S_OK);

  complus::ObjectContext context;
  {
    complus::CallScope call(context);
    const Answer outer = Request(1, "J5240T");
    ASSERT_EQ(outer.answer, -1);
    Answer inner{};
    ASSERT_EQ(second->RequestLock(1, "J5240T", "", inner.holder, inner.number, inner.answer),
              com::S_OK);
    EXPECT_EQ(inner.answer, -1);  // the same call chain, through another object
    EXPECT_EQ(second->ReleaseLock(inner.number.i4()), com::S_OK);
    mine = outer;
  }
  {
    complus::CallScope another(context);
    EXPECT_EQ(Request(1, "J5240T").answer, 0);  // the next call is another holder
  }
  EXPECT_EQ(locks_->ReleaseLock(mine.number.i4()), com::S_OK);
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

TEST_F(ProgramLockTest, SaversShareTheirProgramsIdThatAHolderAloneKeepsToItself) {
  // Savers of two users, and of another process, hold the id side by side; asking for it alone
  // (a master deletion, a save of a linked program) is refused meanwhile.
  const Answer saver = Request(1, "J6360T", kShareWithSavers);
  ASSERT_EQ(saver.answer, -1) << LastError();
  const Answer other = Request(2, "J6360T", kShareWithSavers);
  EXPECT_EQ(other.answer, -1);
  {
    LockHolderProcess elsewhere({"program", "J6360T", "7", "shared"});
    EXPECT_EQ(elsewhere.ReadLine().rfind("held ", 0), 0u);
    LockHolderProcess deletion({"program", "J6360T", "8"});
    EXPECT_EQ(deletion.ReadLine(), "busy");
    EXPECT_EQ(deletion.Finish(), 1);
  }
  const Answer alone = Request(3, "J6360T");
  EXPECT_EQ(alone.answer, 0);
  ado::RecordsetPtr info = ado::Recordset::FromVariant(alone.holder);
  ASSERT_TRUE(info);
  EXPECT_EQ(info->GetValue("PlockProgramID").bstr(), "J6360T");
  EXPECT_EQ(locks_->ReleaseLock(saver.number.i4()), com::S_OK);
  EXPECT_EQ(locks_->ReleaseLock(other.number.i4()), com::S_OK);

  // Held alone, the id keeps every saver out until it is released.
  LockHolderProcess deletion({"program", "J6360T", "8"});
  ASSERT_EQ(deletion.ReadLine().rfind("held ", 0), 0u);
  const Answer refused = Request(1, "J6360T", kShareWithSavers);
  EXPECT_EQ(refused.answer, 0);
  info = ado::Recordset::FromVariant(refused.holder);
  ASSERT_TRUE(info);
  EXPECT_EQ(info->GetValue("PlockProcessID").i4(), deletion.pid());
  deletion.WriteLine("release");
  EXPECT_EQ(deletion.ReadLine(), "released");
  EXPECT_EQ(deletion.Finish(), 0);
  const Answer after = Request(1, "J6360T", kShareWithSavers);
  EXPECT_EQ(after.answer, -1);
  EXPECT_EQ(locks_->ReleaseLock(after.number.i4()), com::S_OK);
}

TEST_F(ProgramLockTest, TwoLocksAskedTogetherAreBothHeldOrNeither) {
  const auto pair = locks_.As<IProgramLockPair>();
  ASSERT_TRUE(pair);
  // How many locks of `programId` the store holds.
  const auto heldOf = [](const std::string& programId) {
    auto store = ServiceStore::Open();
    auto count = store->Prepare("SELECT COUNT(*) FROM ProgramLock WHERE PlockProgramID = ?1");
    count.Bind(1, Variant(programId));
    EXPECT_TRUE(count.Step());
    return count.Get(0).ToI4();
  };
  const struct {
    const char* heldElsewhere;  // by another process; nullptr: none
    bool sharedElsewhere;       // held there as a saver's (else alone)
    int16_t answer;
    int16_t refusedSecond;
  } cases[] = {{nullptr, false, -1, 0},
               {"J5240T", true, -1, 0},
               {"J9460T", false, 0, 0},
               {"J5240T", false, 0, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.heldElsewhere ? c.heldElsewhere : "none") +
                 (c.sharedElsewhere ? " shared" : ""));
    std::optional<LockHolderProcess> holder;
    if (c.heldElsewhere) {
      std::vector<std::string> args{"program", c.heldElsewhere, "7"};
      if (c.sharedElsewhere)
        args.push_back("shared");
      holder.emplace(args);
      ASSERT_EQ(holder->ReadLine().rfind("held ", 0), 0u);
    }
    Variant info, first, second;
    int16_t answer = 1, refusedSecond = 1;
    ASSERT_EQ(pair->RequestLocks(1, "J9460T", "J5240T", kShareWithSavers, info, first, second,
                                 answer, refusedSecond),
              com::S_OK)
        << LastError();
    EXPECT_EQ(answer, c.answer);
    EXPECT_EQ(refusedSecond, c.refusedSecond);
    if (c.answer == -1) {
      ASSERT_EQ(first.vt(), com::VT_I4);
      ASSERT_EQ(second.vt(), com::VT_I4);
      EXPECT_NE(first.i4(), second.i4());
      EXPECT_TRUE(info.IsEmpty());
      EXPECT_EQ(heldOf("J9460T"), 1);
      EXPECT_EQ(heldOf("J5240T"), c.heldElsewhere ? 2 : 1);
      EXPECT_EQ(locks_->ReleaseLock(first.i4()), com::S_OK);
      EXPECT_EQ(locks_->ReleaseLock(second.i4()), com::S_OK);
      if (holder) {
        holder->WriteLine("release");
        EXPECT_EQ(holder->ReadLine(), "released");
        EXPECT_EQ(holder->Finish(), 0);
      }
      continue;
    }
    // Refused: the holder is the one held elsewhere, and this process holds neither.
    EXPECT_TRUE(first.IsEmpty());
    EXPECT_TRUE(second.IsEmpty());
    ado::RecordsetPtr described = ado::Recordset::FromVariant(info);
    ASSERT_TRUE(described);
    EXPECT_EQ(described->GetValue("PlockProgramID").bstr(), c.heldElsewhere);
    EXPECT_EQ(described->GetValue("PlockUserKey").i4(), 7);
    EXPECT_EQ(described->GetValue("PlockProcessID").i4(), holder->pid());
    EXPECT_EQ(heldOf("J9460T") + heldOf("J5240T"), 1);
    holder->WriteLine("release");
    EXPECT_EQ(holder->ReadLine(), "released");
    EXPECT_EQ(holder->Finish(), 0);
  }
  EXPECT_EQ(heldOf("J9460T") + heldOf("J5240T"), 0);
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

TEST_F(RecordLockTest, TwoEditorsInOneProcessCannotBothHoldASlip) {
  // Two screens of one process, each with its lock object, both opening slip 88.
  auto secondScreen = Create<IRecordLockService>(kClsidRecordLockService);
  Variant info;
  Variant mine;
  ASSERT_EQ(Lock("NDfh", 88, "J6360", info, mine), 1);
  Variant theirs;
  int16_t result = -5;
  ASSERT_EQ(secondScreen->LockRecord("NDfh", 88, "J6360", "PC-01", info, theirs, result),
            com::S_OK);
  EXPECT_EQ(result, 0);
  // Two calls of a server locking for two clients are two holders as well.
  EXPECT_EQ(locks_->UnlockRecord(mine.i4()), com::S_OK);
  complus::ObjectContext context;
  {
    complus::CallScope first(context);
    ASSERT_EQ(Lock("NDfh", 88, "J6360", info, mine), 1);
    Variant again;
    EXPECT_EQ(Lock("NDfh", 88, "J6360", info, again), 1);  // a body re-locking what it holds
    EXPECT_EQ(locks_->UnlockRecord(again.i4()), com::S_OK);
  }
  {
    complus::CallScope second(context);
    Variant refused;
    EXPECT_EQ(Lock("NDfh", 88, "J6360", info, refused), 0);
  }
  EXPECT_EQ(secondScreen->UnlockRecord(mine.i4()), com::S_OK);  // the process may release it
}

}  // namespace
