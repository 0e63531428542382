// A PostgreSQL commit whose answer the connection loses: the client asks the server what became
// of the transaction before it answers. Made: never a failure to retry (the retrying fronts would
// store it twice); a success when nothing it answered was lost, else a failure that says so. Not
// made: the lost connection, which a new attempt may retry. The server's session still at work
// on it is ended first.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/database/DatabaseError.h"
#include "platform/database/Increment.h"
#include "platform/database/PostgresLibrary.h"
#include "platform/database/PostgresLink.h"
#include "platform/database/Session.h"
#include "platform/database/Statement.h"
#include "platform/database/Transaction.h"
#include "platform/win/Clock.h"
#include "tests/platform/database/DatabaseFixture.h"

namespace {

using database::DatabaseErrorKind;

// Swaps the client's socket of `conn` for one whose far end is closed: the client reads the end
// of the stream, while the server's session goes on as if nothing happened.
void CutOff(PGconn* conn) {
  int dead[2];
  ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, dead), 0);
  close(dead[1]);
  ASSERT_GE(dup2(dead[0], database::Pq().socket(conn)), 0);
  close(dead[0]);
}

class CommitInDoubt : public nuvo_test::DatabaseFixture {
 protected:
  void SetUp() override {
    if (nuvo_test::TestDatabase().empty())
      GTEST_SKIP() << "a PostgreSQL commit's answer only";
    DatabaseFixture::SetUp();
    win::SetClock(clock_);
    other_ = database::Database::Open();
    other_->Execute("INSERT INTO NDen (NDenDkbn, NDenYearMonth, NDenNumber) VALUES (61, 0, 10)");
  }
  void TearDown() override {
    database::PostgresLink::SetCommitSentHook(nullptr);
    Release();
    win::SetClock(nullptr);
    other_.reset();
    DatabaseFixture::TearDown();
  }

  // The first value `sql` answers on `on`, as text.
  static std::string Value(database::Session& on, const std::string& sql) {
    database::Statement query = on.Prepare(sql);
    return query.Step() ? query.Get(0).ToText() : std::string();
  }
  std::string Ask(const std::string& sql) { return Value(*other_, sql); }
  // Waits, asking the server, until `condition` holds there.
  void AwaitServer(const std::string& condition) {
    int asked = 0;
    while (Ask("SELECT CASE WHEN " + condition + " THEN 1 ELSE 0 END") != "1")
      ASSERT_LT(++asked, 100000) << condition;
  }

  // Holds series 61's row in a transaction of another session: the commit below waits for it on
  // the server, after the server has sent the transaction's id.
  void Hold() {
    holding_ = database::Database::Open();
    holder_.emplace(*holding_);
    holding_->Execute("UPDATE NDen SET NDenNumber = NDenNumber WHERE NDenDkbn = 61");
  }
  void Release() { holder_.reset(); }
  // Waits until the server's process `pid` waits for the held row.
  void AwaitTheWait(const std::string& pid) {
    AwaitServer("EXISTS (SELECT 1 FROM pg_stat_activity WHERE pid = " + pid +
                " AND wait_event_type = 'Lock')");
  }

  // Commits a transaction that stores series 60 and, kept for the commit, adds one to series 61
  // (answering the sum when `answering`). Once the pipeline is sent and the transaction's id
  // read, `meanwhile` runs with the connection, the id and the server's process, and is to cut
  // the connection off. What the commit threw; nullopt when it succeeded.
  std::optional<database::DatabaseError> CommitCutOff(
      bool answering,
      const std::function<void(PGconn*, const std::string&, const std::string&)>& meanwhile) {
    const std::string pid = Value(session(), "SELECT pg_backend_pid()");
    database::PostgresLink::SetCommitSentHook([&](PGconn* conn, std::string_view id) {
      database::PostgresLink::SetCommitSentHook(nullptr);
      meanwhile(conn, std::string(id), pid);
    });
    try {
      database::Transaction write(session());
      session().Execute("INSERT INTO NDen (NDenDkbn, NDenYearMonth, NDenNumber) VALUES (60, 0, 1)");
      session().AtCommit([this, answering](database::Session& last) {
        database::Statement raise = last.Prepare(
            "UPDATE NDen SET NDenNumber = NDenNumber + 1 WHERE NDenDkbn = 61 RETURNING NDenNumber");
        if (answering)
          raise.RunAnswering([this](std::optional<std::string> value) { answered_ = value; });
        else
          raise.Execute();
      });
      write.Commit();
    } catch (const database::DatabaseError& e) {
      return e;
    }
    return std::nullopt;
  }
  std::string Stored() {
    return Ask("SELECT COUNT(*) FROM NDen WHERE NDenDkbn = 60") + " " +
           Ask("SELECT NDenNumber FROM NDen WHERE NDenDkbn = 61");
  }

  std::shared_ptr<win::FakeClock> clock_ = std::make_shared<win::FakeClock>();
  std::shared_ptr<database::Session> other_;
  std::shared_ptr<database::Session> holding_;
  std::optional<database::Transaction> holder_;
  std::optional<std::string> answered_;
};

TEST_F(CommitInDoubt, ACommitTheServerMadeIsNeverAnsweredAsOneToMakeAgain) {
  // The connection is lost while the commit waits on the server; the server then makes it.
  const auto made = [this](PGconn* conn, const std::string& id, const std::string& pid) {
    AwaitTheWait(pid);
    CutOff(conn);
    Release();
    AwaitServer("txid_status(" + id + ") = 'committed'");
  };
  // Nothing it answered was lost: a success.
  Hold();
  EXPECT_FALSE(CommitCutOff(false, made).has_value());
  EXPECT_EQ(Stored(), "1 11");

  // Its answer went with the connection: stored, and a failure that is not retried.
  other_->Execute("DELETE FROM NDen WHERE NDenDkbn = 60");
  session_ = database::Database::ThreadSession();  // the lost one replaced
  Hold();
  const std::optional<database::DatabaseError> lost = CommitCutOff(true, made);
  ASSERT_TRUE(lost.has_value());
  EXPECT_EQ(lost->kind(), DatabaseErrorKind::InDoubt) << lost->detail();
  EXPECT_FALSE(database::IsRetryable(lost->hr()));
  EXPECT_NE(lost->detail().find("it is stored"), std::string::npos) << lost->detail();
  EXPECT_FALSE(answered_.has_value());
  EXPECT_EQ(Stored(), "1 12");
}

TEST_F(CommitInDoubt, ACommitTheServerDidNotMakeIsOneToMakeAgain) {
  struct Case {
    const char* what;
    bool endedHere;  // the test ends the server's process; else the client must
  };
  for (const Case& c : {Case{"ended on the server", true}, Case{"ended by the client", false}}) {
    SCOPED_TRACE(c.what);
    session_ = database::Database::ThreadSession();
    Hold();
    const std::optional<database::DatabaseError> lost =
        CommitCutOff(false, [&](PGconn* conn, const std::string&, const std::string& pid) {
          AwaitTheWait(pid);
          if (c.endedHere) {
            Ask("SELECT pg_terminate_backend(" + pid + ")");
            AwaitServer("NOT EXISTS (SELECT 1 FROM pg_stat_activity WHERE pid = " + pid + ")");
          }
          CutOff(conn);
        });
    Release();
    ASSERT_TRUE(lost.has_value());
    EXPECT_EQ(lost->kind(), DatabaseErrorKind::Disconnected) << lost->detail();
    EXPECT_TRUE(database::IsRetryable(lost->hr()));
    EXPECT_EQ(Stored(), "0 10");
  }
}

}  // namespace
