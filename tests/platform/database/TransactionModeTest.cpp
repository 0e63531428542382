// When a transaction takes the write lock: at its first statement, in Read mode never, and what
// a transaction that waits or loses a race holds and reports.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "platform/database/Database.h"
#include "platform/database/DatabaseError.h"
#include "platform/database/Transaction.h"
#include "tests/platform/database/DatabaseFixture.h"

namespace {

using database::DatabaseError;
using database::DatabaseErrorKind;
using database::Transaction;
using database::TransactionMode;

class WriteLockTest : public nuvo_test::DatabaseFixture {
 protected:
  void SetUp() override {
    DatabaseFixture::SetUp();
    other_ = database::Database::Open();
    // A lost race must show at once, not after the default half minute.
    database::Database::SetBusyTimeout(std::chrono::milliseconds(0));
  }
  void TearDown() override {
    database::Database::SetBusyTimeout(std::chrono::seconds(30));
    other_.reset();
    DatabaseFixture::TearDown();
  }

  static void AddSeries(database::Session& on, int kind, int number) {
    on.Execute("INSERT INTO NDen (NDenDkbn, NDenYearMonth, NDenNumber) VALUES (" +
               std::to_string(kind) + ", 0, " + std::to_string(number) + ")");
  }
  static int Series(database::Session& on, int kind) {
    auto read = on.Prepare("SELECT NDenNumber FROM NDen WHERE NDenDkbn = " + std::to_string(kind));
    return read.Step() ? read.Get(0).i4() : -1;
  }

  std::shared_ptr<database::Session> other_;  // a second session, as another process would have
};

TEST_F(WriteLockTest, AWriteTransactionTakesTheLockAtItsFirstStatementNotWhenOpened) {
  if (!nuvo_test::TestDatabase().empty())
    GTEST_SKIP() << "on PostgreSQL writers lock the rows they change, not the database";
  Transaction mine(session(), TransactionMode::Write);
  EXPECT_FALSE(session().HoldsWriteLock());
  AddSeries(*other_, 1, 1);  // another session writes freely meanwhile
  EXPECT_EQ(Series(session(), 1), 1);
  EXPECT_TRUE(session().HoldsWriteLock());
  try {
    AddSeries(*other_, 2, 1);
    ADD_FAILURE() << "wrote while another session held the write lock";
  } catch (const DatabaseError& e) {
    EXPECT_EQ(e.kind(), DatabaseErrorKind::Busy);
    EXPECT_EQ(e.hr(), database::DB_E_BUSY);
    EXPECT_TRUE(database::IsRetryable(e.hr()));
    EXPECT_EQ(std::string(e.what()),
              "データベースが他の処理で使用中です。しばらく待ってから処理を実行してください。");
    EXPECT_NE(e.detail().find("locked"), std::string::npos) << e.detail();
  }
  mine.Commit();
  AddSeries(*other_, 2, 1);
}

// A write that commits alone, as a connection's very first statement, waits for a row another
// writer holds no longer than one inside a transaction does.
TEST_F(WriteLockTest, AWriteOutsideATransactionGivesUpAfterTheBusyTimeout) {
  if (nuvo_test::TestDatabase().empty())
    GTEST_SKIP() << "on SQLite the write lock's wait is the same inside a transaction or not";
  AddSeries(*other_, 1, 1);
  const std::shared_ptr<database::Session> fresh = database::Database::Open();
  Transaction holder(*other_, TransactionMode::Write);
  other_->Execute("UPDATE NDen SET NDenNumber = 2 WHERE NDenDkbn = 1");
  try {
    fresh->Execute("UPDATE NDen SET NDenNumber = 3 WHERE NDenDkbn = 1");
    ADD_FAILURE() << "wrote a row another transaction holds";
  } catch (const DatabaseError& e) {
    EXPECT_EQ(e.kind(), DatabaseErrorKind::Busy) << e.detail();
  }
  holder.Commit();
  EXPECT_EQ(Series(*fresh, 1), 2);
}

TEST_F(WriteLockTest, AReadTransactionNeverWaitsForAWriterAndSeesItsSnapshot) {
  AddSeries(session(), 1, 5);
  Transaction writer(*other_, TransactionMode::Write);
  other_->Execute("UPDATE NDen SET NDenNumber = 6 WHERE NDenDkbn = 1");
  {
    Transaction reader(session(), TransactionMode::Read);
    EXPECT_EQ(Series(session(), 1), 5);  // the writer's change is not committed yet
    EXPECT_FALSE(session().HoldsWriteLock());
    reader.Commit();
  }
  writer.Commit();
  Transaction reader(session(), TransactionMode::Read);
  EXPECT_EQ(Series(session(), 1), 6);
}

TEST_F(WriteLockTest, AReadThatWritesAfterAnotherCommitLosesWithARetryableConflict) {
  AddSeries(session(), 1, 5);
  Transaction reader(session(), TransactionMode::Read);
  EXPECT_EQ(Series(session(), 1), 5);
  other_->Execute("UPDATE NDen SET NDenNumber = 6 WHERE NDenDkbn = 1");
  try {
    session().Execute("UPDATE NDen SET NDenNumber = 6 WHERE NDenDkbn = 1");
    ADD_FAILURE() << "wrote over a value it never saw";
  } catch (const DatabaseError& e) {
    EXPECT_EQ(e.kind(), DatabaseErrorKind::Conflict);
    EXPECT_EQ(e.hr(), database::DB_E_CONFLICT);
    EXPECT_TRUE(database::IsRetryable(e.hr()));
  }
  reader.Rollback();
  EXPECT_EQ(Series(session(), 1), 6);
}

TEST_F(WriteLockTest, WaitingGivesUpAnUnwrittenTransactionButNeverWrites) {
  if (!nuvo_test::TestDatabase().empty())
    GTEST_SKIP() << "on PostgreSQL writers lock the rows they change, not the database";
  AddSeries(session(), 1, 5);
  {
    Transaction call(session(), TransactionMode::Write);
    EXPECT_EQ(Series(session(), 1), 5);
    ASSERT_TRUE(session().HoldsWriteLock());
    EXPECT_TRUE(session().ReleaseForWait());  // nothing written: the lock is given up
    EXPECT_FALSE(session().HoldsWriteLock());
    AddSeries(*other_, 2, 1);            // so another session can write while we wait
    EXPECT_EQ(Series(session(), 2), 1);  // and the call starts afresh, seeing it
    session().Execute("UPDATE NDen SET NDenNumber = 7 WHERE NDenDkbn = 1");
    EXPECT_FALSE(session().ReleaseForWait());  // written: it keeps the lock and its writes
    EXPECT_TRUE(session().HoldsWriteLock());
    call.Commit();
  }
  EXPECT_EQ(Series(*other_, 1), 7);
  {
    // A savepoint inside would be lost by a fresh start, so an open one keeps the transaction.
    Transaction call(session(), TransactionMode::Write);
    EXPECT_EQ(Series(session(), 1), 7);
    Transaction inner(session());
    EXPECT_FALSE(session().ReleaseForWait());
    inner.Commit();
    call.Commit();
  }
}

TEST_F(WriteLockTest, ATransactionThatLostARaceFailsEveryLaterStatementAtOnceAndNeverCommits) {
  AddSeries(session(), 1, 5);
  for (const TransactionMode mode :
       {TransactionMode::Write, TransactionMode::LateWrite, TransactionMode::Read}) {
    SCOPED_TRACE(mode == TransactionMode::Write       ? "write"
                 : mode == TransactionMode::LateWrite ? "late write"
                                                      : "read");
    auto holder = std::make_unique<Transaction>(*other_, TransactionMode::Write);
    other_->Execute("UPDATE NDen SET NDenReserve = 0 WHERE NDenDkbn = 1");
    Transaction mine(session(), mode);
    const auto write = [&] {
      session().Execute("UPDATE NDen SET NDenNumber = 9 WHERE NDenDkbn = 1");
    };
    EXPECT_THROW(write(), DatabaseError);
    ASSERT_NE(session().LostRace(), nullptr);
    EXPECT_EQ(session().LostRace()->hr(), database::DB_E_BUSY);
    // The lock is free now, yet the transaction does not wait or try again: its caller may have
    // gone on after the failure, so only a new transaction may write.
    holder->Commit();
    for (int tries = 0; tries < 2; ++tries) {
      try {
        write();
        ADD_FAILURE() << "wrote after losing the race";
      } catch (const DatabaseError& e) {
        EXPECT_EQ(e.kind(), DatabaseErrorKind::Busy);
      }
    }
    try {
      mine.Commit();
      ADD_FAILURE() << "committed after losing the race";
    } catch (const DatabaseError& e) {
      EXPECT_EQ(e.hr(), database::DB_E_BUSY);
    }
    EXPECT_EQ(session().LostRace(), nullptr);
    EXPECT_EQ(Series(*other_, 1), 5);
  }
  Transaction next(session(), TransactionMode::Write);
  session().Execute("UPDATE NDen SET NDenNumber = 9 WHERE NDenDkbn = 1");
  next.Commit();
  EXPECT_EQ(Series(*other_, 1), 9);
}

TEST_F(WriteLockTest, StartingWithoutWaitingAnswersWhetherTheLockWasFreeAndLosesNoRace) {
  if (!nuvo_test::TestDatabase().empty())
    GTEST_SKIP() << "on PostgreSQL writers lock the rows they change, not the database";
  auto holder = std::make_unique<Transaction>(*other_, TransactionMode::Write);
  other_->Execute("UPDATE NDen SET NDenReserve = 0 WHERE NDenDkbn = 1");
  Transaction mine(session(), TransactionMode::Write);
  EXPECT_FALSE(session().StartNow(false));
  EXPECT_FALSE(session().HoldsWriteLock());
  EXPECT_EQ(session().LostRace(), nullptr);
  EXPECT_THROW(session().StartNow(true), DatabaseError);  // waiting, past the timeout
  EXPECT_NE(session().LostRace(), nullptr);
  mine.Rollback();

  Transaction again(session(), TransactionMode::Write);
  EXPECT_FALSE(session().StartNow(false));
  holder->Commit();
  EXPECT_TRUE(session().StartNow(false));
  EXPECT_TRUE(session().HoldsWriteLock());
  EXPECT_TRUE(session().StartNow(false));  // started already
  AddSeries(session(), 3, 1);
  again.Commit();
  EXPECT_EQ(Series(*other_, 3), 1);
}

TEST_F(WriteLockTest, ATransactionThatNeverRanAStatementEndsWithoutTouchingTheDatabase) {
  {
    Transaction unused(session(), TransactionMode::Write);
    unused.Commit();
  }
  { Transaction unused(session(), TransactionMode::Write); }  // rolled back by its destructor
  EXPECT_FALSE(session().InTransaction());
  AddSeries(*other_, 1, 1);
}

// Steps that may run side by side lock a key shared; a step that must run alone locks it
// exclusively and waits for them all, and they for it.
TEST_F(WriteLockTest, AKeyLockedSharedKeepsOutOnlyAnExclusiveLockOfIt) {
  if (nuvo_test::TestDatabase().empty())
    GTEST_SKIP() << "on SQLite writers run one at a time and a key locks nothing";
  struct Case {
    const char* name;
    bool heldShared;
    bool askedShared;
    bool waits;
  };
  constexpr Case kCases[] = {{"shared beside shared", true, true, false},
                             {"exclusive beside shared", true, false, true},
                             {"shared beside exclusive", false, true, true},
                             {"exclusive beside exclusive", false, false, true}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    Transaction held(*other_, TransactionMode::Write);
    other_->LockKey("ProgramLock|J6360T", c.heldShared);
    Transaction asking(session(), TransactionMode::Write);
    try {
      session().LockKey("ProgramLock|J6360T", c.askedShared);
      EXPECT_FALSE(c.waits) << "took the key beside the other's lock";
    } catch (const DatabaseError& e) {
      EXPECT_TRUE(c.waits) << e.detail();
      EXPECT_EQ(e.kind(), DatabaseErrorKind::Busy);
    }
  }
}

}  // namespace
