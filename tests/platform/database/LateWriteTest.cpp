// A writing business call's transaction on SQLite (TransactionMode::LateWrite): its plain reads
// run on a snapshot and hold no lock, so other writers go on meanwhile; it takes the write lock
// when it first needs it, and from then on works on the latest data.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "platform/database/Database.h"
#include "platform/database/DatabaseError.h"
#include "platform/database/SqliteWriterQueue.h"
#include "platform/database/SqliteWriterWakeups.h"
#include "platform/database/TableQuery.h"
#include "platform/database/Transaction.h"
#include "tests/platform/database/DatabaseFixture.h"

namespace {

using database::DatabaseError;
using database::DatabaseErrorKind;
using database::Transaction;
using database::TransactionMode;

class LateWrite : public nuvo_test::DatabaseFixture {
 protected:
  void SetUp() override {
    if (!nuvo_test::TestDatabase().empty())
      GTEST_SKIP() << "on PostgreSQL every writing transaction reads without a lock already";
    DatabaseFixture::SetUp();
    other_ = database::Database::Open();
    // Whether a writer waits shows at once, not after the default half minute.
    database::Database::SetBusyTimeout(std::chrono::milliseconds(0));
    Set(*other_, 1, 5);
    Set(*other_, 2, 10);
  }
  void TearDown() override {
    database::Database::SetBusyTimeout(std::chrono::seconds(30));
    other_.reset();
    DatabaseFixture::TearDown();
  }

  static void Set(database::Session& on, int kind, int number) {
    on.Execute("INSERT INTO NDen (NDenDkbn, NDenYearMonth, NDenNumber) VALUES (" +
               std::to_string(kind) + ", 0, " + std::to_string(number) +
               ") ON CONFLICT (NDenDkbn, NDenYearMonth) DO UPDATE SET NDenNumber = " +
               std::to_string(number));
  }
  static int Series(database::Session& on, int kind) {
    auto read = on.Prepare("SELECT NDenNumber FROM NDen WHERE NDenDkbn = " + std::to_string(kind));
    return read.Step() ? read.Get(0).i4() : -1;
  }
  void AddOne(int kind) {
    session().Execute("UPDATE NDen SET NDenNumber = NDenNumber + 1 WHERE NDenDkbn = " +
                      std::to_string(kind));
  }
  // Whether the other session can write now, or finds the write lock taken.
  bool OtherCanWrite(int kind, int number) {
    try {
      Set(*other_, kind, number);
      return true;
    } catch (const DatabaseError& e) {
      EXPECT_EQ(e.kind(), DatabaseErrorKind::Busy) << e.detail();
      return false;
    }
  }
  int64_t WritesTaken() {
    return database::SqliteWriterWakeups::For(database::Database::Path())->figures().Read().writes;
  }

  std::shared_ptr<database::Session> other_;  // a second session, as another process would have
};

TEST_F(LateWrite, ReadsHoldNoLockAndTheFirstWriteWorksOnWhatOthersCommittedMeanwhile) {
  const int64_t writesBefore = WritesTaken();
  Transaction call(session(), TransactionMode::LateWrite);
  EXPECT_EQ(Series(session(), 1), 5);
  EXPECT_FALSE(session().HoldsWriteLock());
  EXPECT_TRUE(OtherCanWrite(1, 6));
  EXPECT_EQ(Series(session(), 1), 5) << "the reads see one snapshot";
  EXPECT_EQ(WritesTaken(), writesBefore) << "no turn taken for reading";
  AddOne(1);
  EXPECT_TRUE(session().HoldsWriteLock());
  EXPECT_EQ(Series(session(), 1), 7) << "the write added to the other's 6, not to the 5 read";
  EXPECT_FALSE(OtherCanWrite(2, 11));
  call.Commit();
  EXPECT_EQ(Series(*other_, 1), 7);
  EXPECT_EQ(WritesTaken(), writesBefore + 1);
}

TEST_F(LateWrite, ARowReadToRewriteAKeyLockOrAStartNowTakeTheLockFirst) {
  const database::TableDefinition& series = catalogue().Table("NDen");
  const struct {
    const char* name;
    std::function<void()> take;
  } kCases[] = {
      {"rows read to rewrite",
       [&] {
         database::TableQuery(series).Where("NDenDkbn", com::Variant(1)).Open(session(), true);
       }},
      {"a key lock", [&] { session().LockKey("NDen|1"); }},
      {"a start now", [&] { EXPECT_TRUE(session().StartNow(true)); }},
  };
  int stored = 10;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    Transaction call(session(), TransactionMode::LateWrite);
    EXPECT_EQ(Series(session(), 2), stored);
    EXPECT_TRUE(OtherCanWrite(2, ++stored));
    c.take();
    EXPECT_TRUE(session().HoldsWriteLock());
    EXPECT_EQ(Series(session(), 2), stored) << "what is read under the lock is the latest";
    EXPECT_FALSE(OtherCanWrite(2, 0));
    call.Commit();
  }
}

TEST_F(LateWrite, ASavepointOpenedWhileReadingStillUndoesItsWritesAfterTheLockIsTaken) {
  Transaction call(session(), TransactionMode::LateWrite);
  EXPECT_EQ(Series(session(), 1), 5);
  {
    Transaction step(session());
    AddOne(1);  // the first write: the lock is taken inside the savepoint
    EXPECT_TRUE(session().HoldsWriteLock());
    step.Rollback();
  }
  AddOne(2);
  call.Commit();
  EXPECT_EQ(Series(*other_, 1), 5);
  EXPECT_EQ(Series(*other_, 2), 11);
}

TEST_F(LateWrite, GivingUpForAWaitEndsTheSnapshotSoTheCallReadsAfresh) {
  Transaction call(session(), TransactionMode::LateWrite);
  EXPECT_EQ(Series(session(), 1), 5);
  EXPECT_TRUE(session().ReleaseForWait());
  EXPECT_TRUE(OtherCanWrite(1, 6));
  EXPECT_EQ(Series(session(), 1), 6);
  call.Commit();
}

// A statement part way through its rows keeps the snapshot: the write takes the lock on it, which
// holds only while nobody has committed since it began.
TEST_F(LateWrite, AWriteWhileAStatementStillReadsTakesTheLockOnItsSnapshotOrLosesTheRace) {
  for (const bool otherCommitted : {false, true}) {
    SCOPED_TRACE(otherCommitted ? "another session committed" : "nobody committed");
    Transaction call(session(), TransactionMode::LateWrite);
    database::Statement rows = session().Prepare("SELECT NDenDkbn FROM NDen ORDER BY NDenDkbn");
    ASSERT_TRUE(rows.Step());
    if (otherCommitted) {
      EXPECT_TRUE(OtherCanWrite(3, 1));
    }
    try {
      AddOne(1);
      EXPECT_FALSE(otherCommitted) << "wrote on a snapshot another session had overtaken";
      EXPECT_TRUE(session().HoldsWriteLock());
      EXPECT_TRUE(rows.Step());  // the reading goes on
      rows.Reset();
      call.Commit();
    } catch (const DatabaseError& e) {
      EXPECT_TRUE(otherCommitted) << e.detail();
      EXPECT_EQ(e.hr(), database::DB_E_CONFLICT);
      EXPECT_TRUE(database::IsRetryable(e.hr()));
      rows.Reset();
      call.Rollback();
    }
  }
  EXPECT_EQ(Series(*other_, 1), 6);
}

// The first write takes the lock on the snapshot; finding it held by a session outside this
// process's line of writers, it ends the snapshot and waits for the lock as a new transaction
// would (here not at all), failing as that would, and the call's next try writes.
TEST_F(LateWrite, AWriteFindingTheLockHeldWaitsForItAsANewTransactionWould) {
  {
    Transaction call(session(), TransactionMode::LateWrite);
    EXPECT_EQ(Series(session(), 1), 5);
    other_->Execute("BEGIN IMMEDIATE");  // straight to SQLite, as another process's writer
    try {
      AddOne(1);
      ADD_FAILURE() << "wrote while another session held the lock";
    } catch (const DatabaseError& e) {
      EXPECT_EQ(e.kind(), DatabaseErrorKind::Busy) << e.detail();
    }
    other_->Execute("COMMIT");
    call.Rollback();
  }
  Transaction again(session(), TransactionMode::LateWrite);
  EXPECT_EQ(Series(session(), 1), 5);
  AddOne(1);
  EXPECT_TRUE(session().HoldsWriteLock());
  again.Commit();
  EXPECT_EQ(Series(*other_, 1), 6);
}

// A late writer that finds other writers in line ends its snapshot before it waits: the snapshot
// would be overtaken by its turn anyway, and held it would keep every frame committed since from
// the checkpoint, so that under load the log never starts over and grows without end.
TEST_F(LateWrite, AWriterThatFindsOthersInLineWaitsHoldingNoSnapshot) {
  database::Database::SetBusyTimeout(std::chrono::seconds(30));
  std::atomic<int> step{0};
  std::atomic<bool> done{false};
  std::thread late([&] {
    try {
      Transaction call(session(), TransactionMode::LateWrite);
      EXPECT_EQ(Series(session(), 1), 5);
      step = 1;
      while (step != 2)
        std::this_thread::yield();
      AddOne(1);  // waits in line behind the other writer
      call.Commit();
    } catch (const DatabaseError& e) {
      ADD_FAILURE() << e.detail();
      step = 1;
    }
    done = true;
  });
  while (step != 1)
    std::this_thread::yield();
  Set(*other_, 2, 11);  // committed after the late writer's snapshot began
  {
    Transaction write(*other_, TransactionMode::Write);
    Set(*other_, 2, 12);
    step = 2;
    database::SqliteWriterQueue& line =
        database::SqliteWriterWakeups::For(database::Database::Path())->queue();
    while (line.Length() < 2 && !done)
      std::this_thread::yield();
    auto third = database::Database::Open();
    auto checkpoint = third->Prepare("PRAGMA wal_checkpoint(PASSIVE)");
    if (checkpoint.Step()) {
      EXPECT_GT(checkpoint.Get(1).i4(), 0);
      EXPECT_EQ(checkpoint.Get(2).i4(), checkpoint.Get(1).i4()) << "frames left in the log";
    } else {
      ADD_FAILURE() << "no checkpoint figures";
    }
    write.Commit();
  }
  late.join();
  EXPECT_EQ(Series(*other_, 1), 6);
  EXPECT_EQ(Series(*other_, 2), 12);
}

}  // namespace
