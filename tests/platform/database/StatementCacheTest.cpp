// The session's statement cache: a statement run again is the one prepared before, reset between
// uses, never shared between two users at once or between sessions, and sound after a schema
// change, a failed step or a transaction's end.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/database/Database.h"
#include "platform/database/DatabaseError.h"
#include "platform/database/StatementCache.h"
#include "platform/database/Transaction.h"
#include "tests/platform/database/DatabaseFixture.h"
#include "tests/support/TempHome.h"

namespace {

using com::Variant;
using database::DatabaseError;
using database::StatementCache;
using database::Transaction;
using database::TransactionMode;

constexpr const char* kRead = "SELECT v FROM Probe WHERE k = ?1";
constexpr const char* kInsert = "INSERT INTO Probe (k, v) VALUES (?1, ?2)";
constexpr const char* kAll = "SELECT * FROM Probe WHERE k = 1";

class StatementCacheTest : public nuvo_test::DatabaseFixture {
 protected:
  void SetUp() override {
    DatabaseFixture::SetUp();
    session().Execute("CREATE TABLE Probe (k INTEGER PRIMARY KEY, v TEXT NOT NULL)");
    Insert(session(), 1, "one");
    Insert(session(), 2, "two");
  }

  static void Insert(database::Session& on, int k, const std::string& v) {
    auto insert = on.Prepare(kInsert);
    insert.Bind(1, Variant(k)).Bind(2, Variant(v));
    insert.Execute();
  }
  // The value of row k, or "-" when there is none.
  static std::string Read(database::Session& on, int k) {
    auto read = on.Prepare(kRead);
    read.Bind(1, Variant(k));
    return read.Step() ? read.Get(0).bstr() : "-";
  }
  int64_t Hits() { return session().statements().hits(); }
  // The columns the cached kAll answers.
  int Columns() {
    auto all = session().Prepare(kAll);
    EXPECT_TRUE(all.Step());
    return all.ColumnCount();
  }
  // How many statements of kAll the PostgreSQL server holds for this session.
  int PreparedOnServer() {
    auto kept =
        session().Prepare("SELECT COUNT(*) FROM pg_prepared_statements WHERE statement = ?1");
    kept.Bind(1, Variant(kAll));
    EXPECT_TRUE(kept.Step());
    return kept.Get(0).ToI4();
  }
};

TEST_F(StatementCacheTest, AStatementRunAgainIsTheOnePreparedBeforeWithItsBindingsCleared) {
  EXPECT_EQ(Read(session(), 1), "one");
  const int64_t hits = Hits();
  EXPECT_EQ(Read(session(), 2), "two");
  EXPECT_EQ(Hits(), hits + 1);
  // Nothing bound this time: the parameter is NULL again, not the 2 of the last use.
  auto read = session().Prepare(kRead);
  EXPECT_FALSE(read.Step());
  EXPECT_EQ(Hits(), hits + 2);
}

// A statement of many parameters is cleared at its next use rather than at its reset: however
// that use binds, every parameter it leaves unbound is NULL, not the last use's value.
TEST_F(StatementCacheTest, ManyParametersAreNullWhereverTheNextUseBindsNothing) {
  if (!nuvo_test::TestDatabase().empty())
    GTEST_SKIP() << "typeless parameters are SQLite's";
  constexpr int kParameters = 300;
  constexpr const char* kNulls = "SELECT ?1 IS NULL, ?150 IS NULL, ?151 IS NULL, ?300 IS NULL";
  const auto range = [](int from, int to) {
    std::vector<int> out;
    for (int p = from; from <= to ? p <= to : p >= to; p += from <= to ? 1 : -1)
      out.push_back(p);
    return out;
  };
  std::vector<int> gap = range(1, 10);
  for (const int p : range(200, kParameters))
    gap.push_back(p);
  const struct {
    const char* name;
    std::vector<int> bound;
    std::vector<int> nulls;  // of ?1, ?150, ?151, ?300
  } uses[] = {
      {"nothing bound", {}, {1, 1, 1, 1}},
      {"every one in turn", range(1, kParameters), {0, 0, 0, 0}},
      {"the first half in turn", range(1, 150), {0, 0, 1, 1}},
      {"the last alone", {kParameters}, {1, 1, 1, 0}},
      {"in turn past a gap", gap, {0, 1, 1, 0}},
      {"backwards", range(kParameters, 1), {0, 0, 0, 0}},
  };
  for (const auto& use : uses) {
    SCOPED_TRACE(use.name);
    {
      auto last = session().Prepare(kNulls);
      for (int p = 1; p <= kParameters; ++p)
        last.Bind(p, Variant(7));
      ASSERT_TRUE(last.Step());
      EXPECT_EQ(last.Get(0).ToI4() + last.Get(3).ToI4(), 0);
    }
    const int64_t hits = Hits();
    auto next = session().Prepare(kNulls);
    EXPECT_EQ(Hits(), hits + 1);
    for (const int p : use.bound)
      next.Bind(p, Variant(1));
    ASSERT_TRUE(next.Step());
    for (size_t i = 0; i < use.nulls.size(); ++i)
      EXPECT_EQ(next.Get(static_cast<int>(i)).ToI4(), use.nulls[i]) << "column " << i;
  }
}

TEST_F(StatementCacheTest, TwoUsersOfOneTextAtOnceEachHaveTheirOwnStatement) {
  auto all = session().Prepare("SELECT k FROM Probe ORDER BY k");
  ASSERT_TRUE(all.Step());
  {
    // The same text while the first is on its first row: a statement of its own, from the start.
    auto again = session().Prepare("SELECT k FROM Probe ORDER BY k");
    ASSERT_TRUE(again.Step());
    EXPECT_EQ(again.Get(0).i4(), 1);
    ASSERT_TRUE(again.Step());
    EXPECT_EQ(again.Get(0).i4(), 2);
  }
  EXPECT_EQ(all.Get(0).i4(), 1);
  ASSERT_TRUE(all.Step());
  EXPECT_EQ(all.Get(0).i4(), 2);
  EXPECT_FALSE(all.Step());
}

TEST_F(StatementCacheTest, ASchemaChangeHereOrInAnotherSessionIsSeenByTheCachedStatement) {
  EXPECT_EQ(Columns(), 2);
  session().Execute("ALTER TABLE Probe ADD COLUMN w INTEGER");
  EXPECT_EQ(Columns(), 3);
  auto other = database::Database::Open();
  other->Execute("ALTER TABLE Probe ADD COLUMN x TEXT");
  EXPECT_EQ(Columns(), 4);

  // A table dropped and made anew under the same name: the cached insert works on the new one.
  Insert(session(), 3, "three");
  other->Execute("DROP TABLE Probe");
  other->Execute("CREATE TABLE Probe (k INTEGER PRIMARY KEY, v TEXT NOT NULL)");
  Insert(session(), 3, "new three");
  EXPECT_EQ(Read(session(), 3), "new three");
  EXPECT_EQ(Read(session(), 1), "-");

  if (nuvo_test::TestDatabase().empty())
    return;
  // Prepared anew, the outdated statement is let go: the server keeps one for the text.
  EXPECT_EQ(PreparedOnServer(), 1);
}

// Inside a transaction the server ends the transaction that met the outdated statement; the
// statement is prepared anew at its next use, and the outdated one let go then.
TEST_F(StatementCacheTest, AStatementOutdatedInsideATransactionIsPreparedAnewAtItsNextUse) {
  if (nuvo_test::TestDatabase().empty())
    GTEST_SKIP() << "SQLite prepares a changed statement again itself";
  EXPECT_EQ(Columns(), 2);
  database::Database::Open()->Execute("ALTER TABLE Probe ADD COLUMN w INTEGER");
  {
    Transaction write(session(), TransactionMode::Write);
    EXPECT_THROW(Columns(), DatabaseError);
  }
  EXPECT_EQ(Columns(), 3);
  EXPECT_EQ(PreparedOnServer(), 1);
}

// A text the server refuses to prepare costs it that one failed command: the name it was to have
// is not let go afterwards, which the server would refuse too.
TEST_F(StatementCacheTest, AStatementTheServerRefusesToPrepareFailsOnceThere) {
  if (nuvo_test::TestDatabase().empty())
    GTEST_SKIP() << "SQLite has no server to refuse it";
  const auto failures = [&] {
    session().Prepare("SELECT pg_stat_force_next_flush()").Step();
    auto count = session().Prepare(
        "SELECT xact_rollback FROM pg_stat_database WHERE datname = current_database()");
    EXPECT_TRUE(count.Step());
    return count.Get(0).ToI4();
  };
  const int before = failures();
  EXPECT_THROW(session().Prepare("SELECT v FROM NoSuchTable WHERE k = ?1"), DatabaseError);
  EXPECT_EQ(failures(), before + 1);
  EXPECT_EQ(Read(session(), 1), "one");
}

TEST_F(StatementCacheTest, AFailedStepLeavesTheCachedStatementReadyForTheNextUse) {
  const struct {
    const char* name;
    int k;
    Variant v;
  } failures[] = {{"key taken", 1, Variant("again")},
                  {"NULL in a NOT NULL column", 9, Variant::Null()}};
  for (const auto& f : failures) {
    SCOPED_TRACE(f.name);
    auto insert = session().Prepare(kInsert);
    insert.Bind(1, Variant(f.k)).Bind(2, f.v);
    EXPECT_THROW(insert.Execute(), DatabaseError);
  }
  const int64_t hits = Hits();
  Insert(session(), 4, "four");
  EXPECT_EQ(Hits(), hits + 1);
  EXPECT_EQ(Read(session(), 4), "four");
  EXPECT_EQ(Read(session(), 9), "-");
}

TEST_F(StatementCacheTest, ACachedStatementStartsTheTransactionItRunsIn) {
  EXPECT_EQ(Read(session(), 1), "one");  // cached outside any transaction
  {
    Transaction write(session(), TransactionMode::Write);
    EXPECT_FALSE(session().HoldsWriteLock());
    EXPECT_EQ(Read(session(), 1), "one");
    // BEGIN IMMEDIATE at its first statement (on PostgreSQL a read locks nothing).
    EXPECT_EQ(session().HoldsWriteLock(), nuvo_test::TestDatabase().empty());
    Insert(session(), 5, "five");
    // Rolled back: the cached insert wrote inside the transaction, not on its own.
  }
  EXPECT_EQ(CommittedRows("Probe"), 2);
  {
    Transaction read(session(), TransactionMode::Read);
    EXPECT_EQ(Read(session(), 2), "two");
    EXPECT_FALSE(session().HoldsWriteLock());
    read.Commit();
  }
}

TEST_F(StatementCacheTest, AStatementLeftOnARowHoldsNoSnapshotOnceGivenBack) {
  {
    auto all = session().Prepare("SELECT k FROM Probe ORDER BY k");
    ASSERT_TRUE(all.Step());  // left on its first row, then given back to the cache
  }
  auto other = database::Database::Open();
  Insert(*other, 6, "six");
  // A read outside a transaction sees the other session's commit: no stale snapshot is held.
  EXPECT_EQ(Read(session(), 6), "six");
  auto all = session().Prepare("SELECT k FROM Probe ORDER BY k");
  int rows = 0;
  while (all.Step())
    ++rows;
  EXPECT_EQ(rows, 3);
}

TEST_F(StatementCacheTest, SessionsAndThreadsKeepStatementsOfTheirOwn) {
  EXPECT_EQ(Read(session(), 1), "one");
  auto other = database::Database::Open();
  EXPECT_EQ(other->statements().size(), 0u);
  EXPECT_EQ(Read(*other, 2), "two");
  EXPECT_EQ(other->statements().hits(), 0);

  // Threads each on their own session, the same texts at once, each with its own values.
  constexpr int kThreads = 4;
  constexpr int kRounds = 50;
  std::atomic<int> wrong{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      auto mine = database::Database::Open();
      for (int i = 0; i < kRounds; ++i) {
        const int k = 1000 + t * kRounds + i;
        Insert(*mine, k, "t" + std::to_string(t) + "-" + std::to_string(i));
        if (Read(*mine, k) != "t" + std::to_string(t) + "-" + std::to_string(i))
          ++wrong;
      }
      if (mine->statements().hits() < 2 * (kRounds - 1))
        ++wrong;
    });
  }
  for (std::thread& thread : threads)
    thread.join();
  EXPECT_EQ(wrong.load(), 0);
  EXPECT_EQ(CommittedRows("Probe"), 2 + kThreads * kRounds);
}

TEST_F(StatementCacheTest, TheCacheKeepsQueriesAndRowChangesUpToItsCapacity) {
  const struct {
    const char* sql;
    bool kept;
  } texts[] = {
      {"SELECT 1", true},
      {"  select 1", true},
      {"-- a note\nWITH t AS (SELECT 1) SELECT * FROM t", true},
      {"/* x */ INSERT INTO Probe VALUES (1, 'a')", true},
      {"UPDATE Probe SET v = 'a'", true},
      {"DELETE FROM Probe", true},
      {"REPLACE INTO Probe VALUES (1, 'a')", true},
      {"CREATE TABLE t (a)", false},
      {"DROP TABLE t", false},
      {"ALTER TABLE t ADD b", false},
      {"PRAGMA journal_mode", false},
      {"BEGIN", false},
      {"SAVEPOINT s1", false},
      {"", false},
  };
  for (const auto& t : texts) {
    SCOPED_TRACE(t.sql);
    EXPECT_EQ(StatementCache::Keeps(t.sql), t.kept);
  }
  for (int i = 0; i < static_cast<int>(StatementCache::kDefaultCapacity) + 40; ++i)
    session().Prepare("SELECT " + std::to_string(i)).Execute();
  EXPECT_EQ(session().statements().size(), StatementCache::kDefaultCapacity);
}

}  // namespace
