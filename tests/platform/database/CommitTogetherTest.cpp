// Running totals kept for the commit are written with it: on PostgreSQL sent together with the
// COMMIT, so the rows they lock are held for one round trip. They count once, a failing one fails
// the commit and leaves nothing of the transaction, and the session goes on afterwards.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "platform/com/Currency.h"
#include "platform/database/Database.h"
#include "platform/database/DatabaseError.h"
#include "platform/database/Increment.h"
#include "platform/database/Session.h"
#include "platform/database/Statement.h"
#include "platform/database/Transaction.h"
#include "tests/platform/database/DatabaseFixture.h"

namespace {

using database::Increment;

class CommitTogether : public nuvo_test::DatabaseFixture {
 protected:
  // Adds `amount` to series `kind`'s number (a new series starts at it).
  Increment AddToSeries(int16_t kind, int32_t amount) {
    Increment increment;
    increment.table = &catalogue().Table("NDen");
    increment.keys = {{"NDenDkbn", com::Variant(kind)}, {"NDenYearMonth", com::Variant(0)}};
    increment.added = {{"NDenNumber", com::Variant(amount), com::Variant()}};
    return increment;
  }
  int64_t Committed(const std::string& sql) {
    auto other = database::Database::Open();
    auto read = other->Prepare(sql);
    return read.Step() ? read.Get(0).ToI4() : -1;
  }
};

TEST_F(CommitTogether, IncrementsCountOnceAndAFailingOneLeavesNothingOfTheTransaction) {
  for (int round = 1; round <= 2; ++round) {
    database::Transaction write(session());
    session().Execute("INSERT INTO NDen (NDenDkbn, NDenYearMonth, NDenNumber) VALUES (" +
                      std::to_string(80 + round) + ", 0, 1)");
    session().AddTo(AddToSeries(70, 5));
    session().AddTo({AddToSeries(71, 2), AddToSeries(70, round)});
    write.Commit();
  }
  EXPECT_EQ(Committed("SELECT NDenNumber FROM NDen WHERE NDenDkbn = 70"), 5 + 1 + 5 + 2);
  EXPECT_EQ(Committed("SELECT NDenNumber FROM NDen WHERE NDenDkbn = 71"), 4);
  EXPECT_EQ(Committed("SELECT COUNT(*) FROM NDen WHERE NDenDkbn IN (81, 82)"), 2);

  // A sum past the column's range fails the transaction on both backends (SQLite would keep
  // any integer in the column, and a sum past 64 bits as a real).
  session().Execute(
      "INSERT INTO NDen (NDenDkbn, NDenYearMonth, NDenNumber) VALUES (72, 0, 2147483600)");
  try {
    database::Transaction write(session());
    session().Execute("INSERT INTO NDen (NDenDkbn, NDenYearMonth, NDenNumber) VALUES (83, 0, 1)");
    session().AddTo(AddToSeries(71, 1));
    session().AddTo(AddToSeries(72, 100));  // the sum is past the column's range
    write.Commit();
    ADD_FAILURE() << "committed an increment the column cannot hold";
  } catch (const database::DatabaseError& e) {
    EXPECT_EQ(e.kind(), database::DatabaseErrorKind::OutOfRange) << e.detail();
    EXPECT_EQ(e.hr(), com::DISP_E_OVERFLOW);
    EXPECT_EQ(e.what(), com::Currency::kOverflowText);
    EXPECT_NE(e.detail().find("INSERT INTO"), std::string::npos) << e.detail();
  }
  EXPECT_EQ(Committed("SELECT COUNT(*) FROM NDen WHERE NDenDkbn = 83"), 0);
  EXPECT_EQ(Committed("SELECT NDenNumber FROM NDen WHERE NDenDkbn = 71"), 4);
  // The session goes on: its next transaction reads and writes as before.
  database::Transaction next(session());
  session().AddTo(AddToSeries(71, 1));
  next.Commit();
  EXPECT_EQ(Committed("SELECT NDenNumber FROM NDen WHERE NDenDkbn = 71"), 5);
}

// A write kept for the commit runs after the increments, and its answer comes only with a
// commit that succeeded; one kept inside a savepoint rolled back never runs.
TEST_F(CommitTogether, AWriteAtCommitGoesLastAndAnswersOnlyWhenCommitted) {
  session().Execute("INSERT INTO NDen (NDenDkbn, NDenYearMonth, NDenNumber) VALUES (90, 0, 10)");
  const auto keepRaise = [this](std::optional<std::string>& answer, int16_t kind) {
    session().AtCommit([&answer, kind](database::Session& last) {
      database::Statement raise = last.Prepare(
          "UPDATE NDen SET NDenNumber = NDenNumber + 1 WHERE NDenDkbn = ? RETURNING NDenNumber");
      raise.Bind(1, com::Variant(kind));
      raise.RunAnswering([&answer](std::optional<std::string> value) { answer = value; });
    });
  };
  std::optional<std::string> answered, dropped;
  {
    database::Transaction write(session());
    keepRaise(answered, 90);
    session().AddTo(AddToSeries(90, 5));  // kept after the write, written before it
    {
      database::Transaction inner(session());
      keepRaise(dropped, 90);
      inner.Rollback();
    }
    EXPECT_FALSE(answered.has_value());
    write.Commit();
  }
  EXPECT_EQ(answered, "16");
  EXPECT_FALSE(dropped.has_value());
  EXPECT_EQ(Committed("SELECT NDenNumber FROM NDen WHERE NDenDkbn = 90"), 16);

  session().Execute(
      "INSERT INTO NDen (NDenDkbn, NDenYearMonth, NDenNumber) VALUES (91, 0, 2147483600)");
  std::optional<std::string> failed;
  try {
    database::Transaction write(session());
    keepRaise(failed, 90);
    session().AddTo(AddToSeries(91, 100));  // past the column's range: the commit fails
    write.Commit();
    ADD_FAILURE() << "committed an increment the column cannot hold";
  } catch (const database::DatabaseError& e) {
    EXPECT_EQ(e.kind(), database::DatabaseErrorKind::OutOfRange) << e.detail();
  }
  EXPECT_FALSE(failed.has_value());
  EXPECT_EQ(Committed("SELECT NDenNumber FROM NDen WHERE NDenDkbn = 90"), 16);
}

// Where writers run side by side, the writers of a shared row (a running total, a number series)
// written with the commit take their turns at it in the order they came: while the first waits
// for the row, the second waits for the first's turn, not for the row itself, whose waiters are
// all woken at each commit to race for it again.
TEST_F(CommitTogether, WritersOfASharedRowTakeTheirTurnsInTheOrderTheyCame) {
  if (nuvo_test::TestDatabase().empty())
    GTEST_SKIP() << "writers run one at a time on SQLite";
  const auto value = [](database::Session& on, const std::string& sql) {
    database::Statement query = on.Prepare(sql);
    return query.Step() ? query.Get(0).ToText() : std::string();
  };
  struct Case {
    const char* name;
    // Keeps one more for series 62 on `on`, for its commit.
    std::function<void(database::Session& on)> keep;
  };
  const Case cases[] = {
      {"a running total", [&](database::Session& on) { on.AddTo(AddToSeries(62, 1)); }},
      {"a write at commit naming its row",
       [](database::Session& on) {
         on.AtCommit(
             [](database::Session& last) {
               last.Execute("UPDATE NDen SET NDenNumber = NDenNumber + 1 WHERE NDenDkbn = 62");
             },
             "NDen|62|0");
       }},
  };
  session().Execute("INSERT INTO NDen (NDenDkbn, NDenYearMonth, NDenNumber) VALUES (62, 0, 0)");
  auto watcher = database::Database::Open();
  int committed = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto holding = database::Database::Open();
    auto first = database::Database::Open();
    auto second = database::Database::Open();
    const std::string firstPid = value(*first, "SELECT pg_backend_pid()");
    const std::string secondPid = value(*second, "SELECT pg_backend_pid()");
    // What the server process `pid` waits for now ("" while it waits for nothing).
    const auto waitOf = [&](const std::string& pid) {
      return value(*watcher,
                   "SELECT COALESCE((SELECT wait_event FROM pg_stat_activity WHERE pid = " + pid +
                       " AND wait_event_type = 'Lock'), '')");
    };
    const auto awaitWait = [&](const std::string& pid) {
      std::string wait;
      for (int asked = 0; (wait = waitOf(pid)).empty(); ++asked) {
        if (asked > 100000)
          return std::string("never");
      }
      return wait;
    };
    database::Transaction hold(*holding);
    holding->Execute("UPDATE NDen SET NDenNumber = NDenNumber WHERE NDenDkbn = 62");
    const auto commitOn = [&](database::Session& on) {
      database::Transaction write(on);
      c.keep(on);
      write.Commit();
    };
    std::thread firstWriter([&] { commitOn(*first); });
    const std::string firstWait = awaitWait(firstPid);
    std::thread secondWriter([&] { commitOn(*second); });
    const std::string secondWait = awaitWait(secondPid);
    hold.Commit();
    firstWriter.join();
    secondWriter.join();
    EXPECT_NE(firstWait, "advisory");  // the row itself, held by another
    EXPECT_EQ(secondWait, "advisory");
    committed += 2;
    EXPECT_EQ(value(*watcher, "SELECT NDenNumber FROM NDen WHERE NDenDkbn = 62"),
              std::to_string(committed));
  }
}

}  // namespace
