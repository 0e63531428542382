// Running totals kept for the commit are written with it: on PostgreSQL sent together with the
// COMMIT, so the rows they lock are held for one round trip. They count once, a failing one fails
// the commit and leaves nothing of the transaction, and the session goes on afterwards.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/ado/Recordset.h"
#include "platform/com/Currency.h"
#include "platform/database/Database.h"
#include "platform/database/DatabaseError.h"
#include "platform/database/Dialect.h"
#include "platform/database/Increment.h"
#include "platform/database/Session.h"
#include "platform/database/Statement.h"
#include "platform/database/TableWriter.h"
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

// Increments kept before the transaction's first write are bound as it takes the write lock
// (PendingIncrements::BindAhead), to be run by the commit: what is kept, dropped or read after
// that still counts as it would.
TEST_F(CommitTogether, IncrementsKeptBeforeTheFirstWriteCountAsEverythingKeptAfter) {
  session().Execute("INSERT INTO NDen (NDenDkbn, NDenYearMonth, NDenNumber) VALUES (76, 0, 100)");
  const auto number = [this](int16_t kind) {
    auto read = session().Prepare("SELECT NDenNumber FROM NDen WHERE NDenDkbn = ?1");
    read.Bind(1, com::Variant(kind));
    return read.Step() ? read.Get(0).ToI4() : -1;
  };
  {
    database::Transaction write(session());
    session().AddTo(AddToSeries(73, 5));
    session().AddTo(AddToSeries(74, 2));
    // The first write: the kept increments are bound before its lock.
    session().Execute("INSERT INTO NDen (NDenDkbn, NDenYearMonth, NDenNumber) VALUES (75, 0, 1)");
    session().AddTo(AddToSeries(73, 1));  // kept after: counted too
    {
      database::Transaction inner(session());
      session().AddTo(AddToSeries(74, 10));
      inner.Rollback();  // dropped
    }
    session().AddTo(AddToSeries(76, 3));
    // A read of the table through the catalogue's queries sees what was kept for it.
    session().SettleIncrements(catalogue().Table("NDen"));
    EXPECT_EQ(number(76), 103);
    session().AddTo(AddToSeries(74, 1));
    write.Commit();
  }
  EXPECT_EQ(Committed("SELECT NDenNumber FROM NDen WHERE NDenDkbn = 73"), 6);
  EXPECT_EQ(Committed("SELECT NDenNumber FROM NDen WHERE NDenDkbn = 74"), 3);
  EXPECT_EQ(Committed("SELECT NDenNumber FROM NDen WHERE NDenDkbn = 76"), 103);

  // Bound and left as bound: the commit writes them; one past its column's range fails it whole.
  {
    database::Transaction write(session());
    session().AddTo(AddToSeries(73, 4));
    session().Execute("INSERT INTO NDen (NDenDkbn, NDenYearMonth, NDenNumber) VALUES (77, 0, 1)");
    write.Commit();
  }
  EXPECT_EQ(Committed("SELECT NDenNumber FROM NDen WHERE NDenDkbn = 73"), 10);
  session().Execute(
      "INSERT INTO NDen (NDenDkbn, NDenYearMonth, NDenNumber) VALUES (78, 0, 2147483600)");
  try {
    database::Transaction write(session());
    session().AddTo(AddToSeries(73, 1));
    session().AddTo(AddToSeries(78, 100));
    session().Execute("INSERT INTO NDen (NDenDkbn, NDenYearMonth, NDenNumber) VALUES (79, 0, 1)");
    write.Commit();
    ADD_FAILURE() << "committed an increment the column cannot hold";
  } catch (const database::DatabaseError& e) {
    EXPECT_EQ(e.kind(), database::DatabaseErrorKind::OutOfRange) << e.detail();
  }
  EXPECT_EQ(Committed("SELECT COUNT(*) FROM NDen WHERE NDenDkbn = 79"), 0);
  EXPECT_EQ(Committed("SELECT NDenNumber FROM NDen WHERE NDenDkbn = 73"), 10);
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

// A writer holds a shared row from its turn to the end of its commit, while the others wait in
// line: the writes after the turn are not planned anew there each time (as the server does for a
// prepared statement's first runs), but run on the plan kept for the session.
TEST_F(CommitTogether, WritesInAnotherWritersLineRunOnTheSessionsKeptPlan) {
  if (nuvo_test::TestDatabase().empty())
    GTEST_SKIP() << "writers run one at a time on SQLite";
  auto writer = database::Database::Open();
  for (int commit = 0; commit < 3; ++commit) {
    database::Transaction write(*writer);
    writer->AddTo(AddToSeries(63, 1));
    write.Commit();
  }
  database::Statement plans = writer->Prepare(
      "SELECT COALESCE(SUM(custom_plans), -1), COALESCE(SUM(generic_plans), -1) FROM "
      "pg_prepared_statements WHERE statement ILIKE '%nden%' AND statement NOT ILIKE "
      "'%pg_prepared_statements%'");
  ASSERT_TRUE(plans.Step());
  EXPECT_EQ(plans.Get(0).ToI4(), 0);  // planned for its values at none of its runs
  EXPECT_EQ(plans.Get(1).ToI4(), 3);
  EXPECT_EQ(Committed("SELECT NDenNumber FROM NDen WHERE NDenDkbn = 63"), 3);
}

}  // namespace

// Rows kept to be inserted later go in together: the rows of many keeps of one layout in one
// write, before anything else reads or writes their table (a later insert comes after them), and
// at the commit before the writes sent with it, which may name them. A savepoint rolled back
// drops what was kept inside it, a released one hands it on, a transaction rolled back writes
// none.
class KeptInserts : public nuvo_test::DatabaseFixture {
 protected:
  const database::TableDefinition& Lines() { return catalogue().Table("NJucd"); }
  // One line of order `order`, number `branch`, in the table's own layout.
  ado::RecordsetPtr Line(int32_t order, int16_t branch) {
    ado::RecordsetPtr row = catalogue().EmptyRecordset(Lines());
    row->AddNew();
    row->SetValue("NJucdNHedID", com::Variant(order));
    row->SetValue("NJucdEda", com::Variant(branch));
    row->Update();
    return row;
  }
  void Keep(int32_t order, int16_t branch) {
    session().InsertLater(Lines(), Line(order, branch),
                          [this](database::Session& on, ado::Recordset& rows, bool atCommit) {
                            writes_.push_back({rows.RecordCount(), atCommit});
                            database::TableWriter(on, Lines()).Insert(rows);
                          });
  }
  // The branches of order `order` in id order, through this session.
  std::string Branches(int32_t order) {
    database::Statement read = session().Prepare("SELECT NJucdEda FROM NJucd WHERE NJucdNHedID = " +
                                                 std::to_string(order) + " ORDER BY NJucdID");
    std::string branches;
    while (read.Step())
      branches += std::to_string(read.Get(0).ToI4());
    return branches;
  }
  struct Write {
    int32_t rows;
    bool atCommit;
    bool operator==(const Write&) const = default;
  };
  std::vector<Write> writes_;
};

TEST_F(KeptInserts, GoTogetherBeforeTheirTableIsUsedAndBeforeTheWritesAtCommit) {
  std::optional<int32_t> countedAtCommit;
  {
    database::Transaction write(session());
    session().AtCommit([&](database::Session& last) {
      database::Statement count = last.Prepare("SELECT COUNT(*) FROM NJucd WHERE NJucdNHedID = 2");
      if (count.Step())
        countedAtCommit = count.Get(0).ToI4();
    });
    Keep(1, 1);
    Keep(1, 2);
    {
      database::Transaction inner(session());
      Keep(1, 7);
      inner.Rollback();
    }
    {
      database::Transaction inner(session());
      Keep(1, 3);
      inner.Commit();
    }
    EXPECT_TRUE(writes_.empty()) << "written before their table was used";
    // An insert into the table writes what is kept first.
    ado::RecordsetPtr later = Line(1, 4);
    database::TableWriter(session(), Lines()).Insert(*later);
    EXPECT_EQ(writes_, (std::vector<Write>{{3, false}}));
    EXPECT_EQ(Branches(1), "1234");

    Keep(2, 1);
    Keep(2, 2);
    write.Commit();
  }
  EXPECT_EQ(writes_, (std::vector<Write>{{3, false}, {2, true}}));
  EXPECT_EQ(countedAtCommit, 2);
  EXPECT_EQ(Branches(2), "12");
  EXPECT_EQ(CommittedRows("NJucd"), 6);

  {
    database::Transaction write(session());
    Keep(3, 1);
    write.Rollback();
  }
  EXPECT_EQ(writes_.size(), 2u);
  EXPECT_EQ(CommittedRows("NJucd"), 6);
  EXPECT_THROW(Keep(3, 1), database::DatabaseError);  // outside a transaction
}

// Ids handed out for rows kept to be inserted under them: where writers run one at a time and
// the transaction holds the write lock, above every stored id, in turn; an insert the database
// numbers afterwards comes above the kept rows, which go in first; rows kept and rolled back
// leave their ids free. Elsewhere none is handed out (the rows are then written at once).
TEST_F(KeptInserts, IdsHandedOutForKeptRowsNeverMeetAnotherRows) {
  const database::TableDefinition& headers = catalogue().Table("NJuch");
  const auto header = [&](int32_t number, std::optional<int64_t> id) {
    ado::RecordsetPtr row = catalogue().EmptyRecordset(headers);
    row->AddNew();
    if (id)
      row->SetValue("NJuchID", com::Variant(static_cast<int32_t>(*id)));
    row->SetValue("NJuchDenno", com::Variant(number));
    row->Update();
    return row;
  };
  const auto keep = [&](int32_t number, int64_t id) {
    session().InsertLater(
        headers, header(number, id),
        [&](database::Session& on, ado::Recordset& rows, bool /*atCommit*/) {
          database::TableWriter(on, headers).Insert(rows, database::TableWriter::Ids::Keep);
        },
        true);
  };
  const auto numbers = [&] {
    database::Statement read =
        session().Prepare("SELECT NJuchID, NJuchDenno FROM NJuch ORDER BY NJuchID");
    std::string seen;
    while (read.Step())
      seen += std::to_string(read.Get(0).ToI4()) + ":" + std::to_string(read.Get(1).ToI4()) + " ";
    return seen;
  };
  ado::RecordsetPtr first = header(1, std::nullopt);
  database::TableWriter(session(), headers).Insert(*first);  // id 1
  if (session().dialect().NextIdQuery(headers).empty()) {
    database::Transaction write(session());
    database::TableWriter(session(), headers).Insert(*header(2, std::nullopt));
    EXPECT_FALSE(session().ReserveId(headers).has_value());
    return;
  }
  {
    database::Transaction write(session());
    EXPECT_FALSE(session().ReserveId(headers).has_value()) << "handed out before the write lock";
    database::TableWriter(session(), headers).Insert(*header(2, std::nullopt));  // id 2
    const std::optional<int64_t> a = session().ReserveId(headers);
    const std::optional<int64_t> b = session().ReserveId(headers);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(*a, 3);
    EXPECT_EQ(*b, 4);
    keep(3, *a);
    keep(4, *b);
    {
      database::Transaction inner(session());
      keep(9, *session().ReserveId(headers));  // 5, dropped with the savepoint
      inner.Rollback();
    }
    // Numbered by the database after the kept rows went in: 5, left free.
    database::TableWriter(session(), headers).Insert(*header(5, std::nullopt));
    EXPECT_EQ(numbers(), "1:1 2:2 3:3 4:4 5:5 ");
    keep(6, *session().ReserveId(headers));
    write.Commit();
  }
  EXPECT_EQ(numbers(), "1:1 2:2 3:3 4:4 5:5 6:6 ");
  {
    database::Transaction write(session());
    database::TableWriter(session(), headers).Insert(*header(8, std::nullopt));
    keep(9, *session().ReserveId(headers));
    write.Rollback();
  }
  database::TableWriter(session(), headers).Insert(*header(7, std::nullopt));
  EXPECT_EQ(numbers(), "1:1 2:2 3:3 4:4 5:5 6:6 7:7 ");
}
