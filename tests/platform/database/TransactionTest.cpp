#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/database/Database.h"
#include "platform/database/DatabaseError.h"
#include "platform/database/Durability.h"
#include "platform/database/Transaction.h"
#include "support/LogSyncWatch.h"
#include "tests/platform/database/DatabaseFixture.h"

namespace {

using database::Transaction;

class TransactionTest : public nuvo_test::DatabaseFixture {
 protected:
  void AddNumbering(int kind) {
    session().Execute("INSERT INTO NDen (NDenDkbn, NDenYearMonth, NDenNumber) VALUES (" +
                      std::to_string(kind) + ", 0, 1)");
  }
  int64_t Rows() {
    auto count = session().Prepare("SELECT COUNT(*) FROM NDen");
    count.Step();
    return count.Get(0).i4();
  }
};

TEST_F(TransactionTest, NestedRollbackUndoesOnlyItsOwnWrites) {
  Transaction outer(session());
  AddNumbering(1);
  {
    Transaction inner(session());
    AddNumbering(2);
    inner.Rollback();
  }
  {
    Transaction inner(session());
    AddNumbering(3);
    inner.Commit();
  }
  EXPECT_EQ(Rows(), 2);
  EXPECT_EQ(CommittedRows("NDen"), 0);  // nothing is visible before the outer commit
  outer.Commit();
  EXPECT_EQ(CommittedRows("NDen"), 2);
  EXPECT_FALSE(session().InTransaction());
}

// A step that fails halfway is undone by rolling back to its savepoint, on both backends, and
// the call's transaction goes on: the savepoint reached the server before the step's statement.
TEST_F(TransactionTest, AStepThatFailsHalfwayIsUndoneAndTheTransactionGoesOn) {
  Transaction outer(session());
  AddNumbering(1);
  {
    Transaction step(session());
    AddNumbering(2);
    try {
      AddNumbering(1);  // the key (NDenDkbn, NDenYearMonth) is taken
      ADD_FAILURE() << "inserted a duplicate key";
    } catch (const database::DatabaseError& e) {
      EXPECT_EQ(e.kind(), database::DatabaseErrorKind::Duplicate);
    }
    step.Rollback();
  }
  AddNumbering(3);
  outer.Commit();
  EXPECT_EQ(CommittedRows("NDen"), 2);
  EXPECT_EQ(CommittedRows("NDen WHERE NDenDkbn = 2"), 0);
}

// Savepoints nest however their statements fall: levels that ran nothing, a level released
// inside one rolled back, a level rolled back before anything ran in it.
TEST_F(TransactionTest, NestedLevelsKeepExactlyTheWritesOfTheLevelsThatStand) {
  Transaction outer(session());
  {
    Transaction empty(session());
    Transaction emptyToo(session());
    emptyToo.Commit();
    empty.Commit();
  }
  {
    Transaction undone(session());
    {
      Transaction released(session());
      AddNumbering(1);
      released.Commit();
    }
    {
      Transaction nothingRan(session());
      nothingRan.Rollback();
    }
    undone.Rollback();
  }
  {
    Transaction kept(session());
    Transaction nothingRan(session());
    nothingRan.Rollback();
    AddNumbering(2);
    kept.Commit();
  }
  AddNumbering(3);
  {
    Transaction lastEmpty(session());
    lastEmpty.Commit();
  }
  outer.Commit();
  EXPECT_EQ(CommittedRows("NDen WHERE NDenDkbn = 1"), 0);
  EXPECT_EQ(CommittedRows("NDen"), 2);
  EXPECT_FALSE(session().InTransaction());
}

TEST_F(TransactionTest, EndsOnceAndInnermostFirst) {
  Transaction outer(session());
  Transaction inner(session());
  EXPECT_THROW(outer.Commit(), database::DatabaseError);
  EXPECT_TRUE(outer.IsOpen());
  inner.Commit();
  EXPECT_THROW(inner.Commit(), database::DatabaseError);
  outer.Rollback();
  EXPECT_EQ(session().transactionDepth(), 0);
}

TEST_F(TransactionTest, AConstraintFailureLeavesTheTransactionUsable) {
  if (!nuvo_test::TestDatabase().empty())
    GTEST_SKIP() << "PostgreSQL ends a transaction at its first failure";
  Transaction transaction(session());
  AddNumbering(1);
  try {
    AddNumbering(1);  // the key (NDenDkbn, NDenYearMonth) is taken
    ADD_FAILURE() << "inserted a duplicate key";
  } catch (const database::DatabaseError& e) {
    EXPECT_EQ(e.kind(), database::DatabaseErrorKind::Duplicate);
  }
  AddNumbering(2);
  transaction.Commit();
  EXPECT_EQ(CommittedRows("NDen"), 2);
}

// On PostgreSQL a transaction's own commands (BEGIN, its savepoints, a key lock, the id read with
// the commit, COMMIT) are prepared on the server once per connection and run by name afterwards,
// not parsed again at each transaction.
TEST_F(TransactionTest, ATransactionsOwnCommandsArePreparedOncePerConnection) {
  if (nuvo_test::TestDatabase().empty())
    GTEST_SKIP() << "SQLite has no server to prepare them on";
  for (int round = 1; round <= 3; ++round) {
    {
      Transaction write(session());
      session().LockKey("TransactionTest|" + std::to_string(round));
      Transaction step(session());
      AddNumbering(round);
      step.Commit();
      AddNumbering(round + 10);
      write.Commit();
    }
    Transaction read(session(), database::TransactionMode::Read);
    EXPECT_EQ(Rows(), 2 * round);
    read.Commit();
  }
  auto prepared = session().Prepare(
      "SELECT statement, COUNT(*) FROM pg_prepared_statements WHERE statement NOT ILIKE '%nden%' "
      "AND statement NOT ILIKE '%pg_prepared_statements%' GROUP BY statement ORDER BY statement");
  std::vector<std::string> commands;
  while (prepared.Step()) {
    commands.push_back(prepared.Get(0).ToText());
    EXPECT_EQ(prepared.Get(1).ToI4(), 1) << commands.back();
  }
  // A durable commit's two steps among them: the commit that does not wait for the flush, then
  // one of a record of its own in the log that does.
  const std::vector<std::string> expected = {"BEGIN",
                                             "BEGIN ISOLATION LEVEL READ COMMITTED",
                                             "BEGIN ISOLATION LEVEL SERIALIZABLE",
                                             "COMMIT",
                                             "END",
                                             "RELEASE SAVEPOINT s1",
                                             "SAVEPOINT s1",
                                             "SELECT pg_advisory_xact_lock($1::bigint) IS NULL",
                                             "SELECT pg_logical_emit_message(true, 'nuvo', '')",
                                             "SELECT txid_current_if_assigned()::text",
                                             "SET LOCAL plan_cache_mode = force_generic_plan",
                                             "SET LOCAL synchronous_commit TO off"};
  EXPECT_EQ(commands, expected);
}

}  // namespace

namespace {

// After a disk-full or I/O error SQLite may roll the whole transaction back by itself. Nothing
// run afterwards may then commit on its own: the writes, the savepoints and the commit of the
// call all fail, and the table keeps none of the call's rows. (The ROLLBACK below stands in for
// SQLite dropping the transaction.)
TEST_F(TransactionTest, ATransactionTheDatabaseDroppedTakesNoFurtherWrites) {
  {
    Transaction outer(session());
    AddNumbering(1);
    session().Execute("ROLLBACK");
    EXPECT_THROW(AddNumbering(2), database::DatabaseError);
    EXPECT_THROW(Transaction inner(session()), database::DatabaseError);
    EXPECT_THROW(outer.Commit(), database::DatabaseError);
  }
  EXPECT_EQ(CommittedRows("NDen"), 0);
  // The session is usable again for the next call.
  Transaction next(session());
  AddNumbering(3);
  next.Commit();
  EXPECT_EQ(CommittedRows("NDen"), 1);
}

}  // namespace

namespace {

// A full disk is told apart from other failures: the system's code for a full disk with the
// text a clerk reads, the database's own account kept as the detail. (SQLite reports a full disk
// and a database at its page limit alike; the limit stands in for the disk here.)
TEST_F(TransactionTest, AFullDiskFailsWithTheSystemsCodeAndText) {
  if (!nuvo_test::TestDatabase().empty())
    GTEST_SKIP() << "the page limit is SQLite's";
  Transaction call(session());
  auto pages = session().Prepare("PRAGMA page_count");
  pages.Step();
  session().Execute("PRAGMA max_page_count = " + std::to_string(pages.Get(0).ToI4()));
  try {
    for (int kind = 1; kind < 2000; ++kind)
      AddNumbering(kind);
    ADD_FAILURE() << "the disk never filled";
  } catch (const database::DatabaseError& e) {
    EXPECT_EQ(e.kind(), database::DatabaseErrorKind::DiskFull);
    EXPECT_EQ(e.hr(), database::DB_E_DISKFULL);
    EXPECT_FALSE(database::IsRetryable(e.hr()));
    EXPECT_EQ(std::string(e.what()), "ディスクに十分な空き領域がありません。");
    EXPECT_NE(e.detail().find("full"), std::string::npos) << e.detail();
  }
  EXPECT_EQ(com::ComError::DescribeHResult(database::DB_E_DISKFULL),
            "There is not enough space on the disk.");
}

}  // namespace

namespace {

// A commit that must outlast a power cut waits for the disk, and only after it has given up the
// write lock: the next writer need not wait through the flush too; so does a statement that
// commits alone. One for running processes only does not wait. Which of the two is chosen between
// transactions, as SQLite allows.
TEST_F(TransactionTest, ADurableCommitWaitsForTheDiskAfterGivingUpTheWriteLock) {
  if (!nuvo_test::TestDatabase().empty())
    GTEST_SKIP() << "on PostgreSQL the server flushes its log";
  nuvo_test::LogSyncWatch watch;
  sqlite3* probe = nullptr;
  ASSERT_EQ(
      sqlite3_open_v2(database::Database::Path().c_str(), &probe, SQLITE_OPEN_READWRITE, "unix"),
      SQLITE_OK);
  const std::unique_ptr<sqlite3, int (*)(sqlite3*)> closeProbe(probe, &sqlite3_close);
  // At each flush: whether another connection could take the write lock then.
  std::vector<bool> lockFree;
  watch.OnSync([&](const std::string&) {
    const bool free =
        sqlite3_exec(probe, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (free)
      sqlite3_exec(probe, "ROLLBACK", nullptr, nullptr, nullptr);
    lockFree.push_back(free);
  });
  auto writer = database::Database::Open();
  const auto commit = [&](int kind) {
    lockFree.clear();
    Transaction call(*writer);
    writer->Execute("INSERT INTO NDen (NDenDkbn, NDenYearMonth, NDenNumber) VALUES (" +
                    std::to_string(kind) + ", 0, 1)");
    call.Commit();
    return lockFree;
  };
  commit(1);  // the first commit into a new log also flushes the log's header, holding the lock
  EXPECT_EQ(commit(2), std::vector<bool>{true});

  writer->SetDurability(database::Durability::Processes);
  EXPECT_EQ(commit(3), std::vector<bool>{});
  {
    Transaction call(*writer);
    EXPECT_THROW(writer->SetDurability(database::Durability::Disk), database::DatabaseError);
    writer->Execute("INSERT INTO NDen (NDenDkbn, NDenYearMonth, NDenNumber) VALUES (4, 0, 1)");
    call.Commit();
  }
  writer->SetDurability(database::Durability::Disk);
  EXPECT_EQ(commit(5), std::vector<bool>{true});
  {
    // Nothing written, nothing to wait for.
    lockFree.clear();
    Transaction call(*writer, database::TransactionMode::Write);
    writer->Prepare("SELECT COUNT(*) FROM NDen").Step();
    call.Commit();
    EXPECT_TRUE(lockFree.empty());
  }
  // A statement outside any transaction commits alone, and waits as a commit does.
  lockFree.clear();
  writer->Execute("INSERT INTO NDen (NDenDkbn, NDenYearMonth, NDenNumber) VALUES (6, 0, 1)");
  EXPECT_EQ(lockFree, std::vector<bool>{true});
  EXPECT_EQ(CommittedRows("NDen"), 6);
}

// When the disk refuses to confirm a commit that other connections may already read, the
// process stops: neither a success nor a failure its caller would try again can be answered.
TEST_F(TransactionTest, ACommitTheDiskDoesNotConfirmStopsTheProcess) {
  if (!nuvo_test::TestDatabase().empty())
    GTEST_SKIP() << "on PostgreSQL the server flushes its log";
  EXPECT_DEATH(
      {
        nuvo_test::LogSyncWatch watch;
        auto writer = database::Database::Open();
        writer->Execute("INSERT INTO NDen (NDenDkbn, NDenYearMonth, NDenNumber) VALUES (1, 0, 1)");
        watch.FailSyncs(true);
        Transaction call(*writer);
        writer->Execute("INSERT INTO NDen (NDenDkbn, NDenYearMonth, NDenNumber) VALUES (2, 0, 1)");
        call.Commit();
      },
      "The disk did not confirm a commit");
  // The first commit stands; the second reached the log before the flush failed.
  EXPECT_EQ(CommittedRows("NDen"), 2);
}

}  // namespace
