#include <gtest/gtest.h>

#include <libpq-fe.h>

#include <unistd.h>
#include <latch>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/database/Database.h"
#include "platform/database/DatabaseError.h"
#include "platform/database/PostgresUri.h"
#include "platform/database/Session.h"
#include "support/TempHome.h"

namespace {

using database::Database;
using database::DatabaseError;

TEST(PostgresUri, APasswordIsNeverShown) {
  struct Row {
    const char* uri;
    const char* shown;
  };
  const Row rows[] = {
      {"postgresql://clerk:s3cret@db.example/nuvo", "postgresql://clerk:***@db.example/nuvo"},
      {"postgresql://clerk:p@ss@db/nuvo", "postgresql://clerk:***@db/nuvo"},
      {"postgres://clerk@db/nuvo?sslmode=require", "postgres://clerk@db/nuvo?sslmode=require"},
      {"postgresql:///nuvo?host=/run/pg&password=s3cret&user=clerk",
       "postgresql:///nuvo?host=/run/pg&password=***&user=clerk"},
      {"postgresql://db/nuvo?password=s3cret#service", "postgresql://db/nuvo?password=***#service"},
      {"postgresql://clerk:s3/cret@db/nuvo", "postgresql://clerk:***@db/nuvo"},
      {"postgresql://clerk:s3cret@[::1/nuvo", "postgresql://clerk:***@[::1/nuvo"},
      {"/srv/nuvo/nuvo.db", "/srv/nuvo/nuvo.db"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.uri);
    EXPECT_EQ(Database::Shown(row.uri), row.shown);
  }
}

// A URI libpq cannot read (an unclosed bracket, a stray '%') fails before any server is asked, and
// its message names no password.
TEST(PostgresUri, AMalformedUriLeaksNoPassword) {
  for (const char* uri : {"postgresql://clerk:s3cret@[::1/nuvo", "postgresql://clerk:s3cret@[::1",
                          "postgresql://clerk:s3cret@db/nuvo?sslmode=%zz",
                          "postgresql://db/nuvo?password=s3cret&=x"}) {
    SCOPED_TRACE(uri);
    try {
      Database::Open(uri);
      ADD_FAILURE() << "opened a malformed URI";
    } catch (const DatabaseError& e) {
      EXPECT_EQ(e.kind(), database::DatabaseErrorKind::CannotOpen);
      EXPECT_EQ(std::string(e.what()).find("s3cret"), std::string::npos) << e.what();
    }
  }
}

// A connection of the test's own to the test server, as its superuser.
class Server {
 public:
  Server() : conn_(PQconnectdb(nuvo_test::TestDatabase().c_str()), &PQfinish) {}

  // Runs one command.
  void Run(const std::string& sql) {
    ASSERT_EQ(PQstatus(conn_.get()), CONNECTION_OK) << PQerrorMessage(conn_.get());
    PGresult* result = PQexec(conn_.get(), sql.c_str());
    EXPECT_EQ(PQresultStatus(result), PGRES_COMMAND_OK) << PQresultErrorMessage(result);
    PQclear(result);
  }
  // The first value `sql` answers, as text ("" when it answers none).
  std::string Value(const std::string& sql) {
    PGresult* result = PQexec(conn_.get(), sql.c_str());
    EXPECT_EQ(PQresultStatus(result), PGRES_TUPLES_OK) << PQresultErrorMessage(result);
    std::string value = PQntuples(result) > 0 ? PQgetvalue(result, 0, 0) : "";
    PQclear(result);
    return value;
  }
  // Waits, asking the server, until `condition` holds there.
  void Await(const std::string& condition) {
    int asked = 0;
    while (Value("SELECT CASE WHEN " + condition + " THEN 1 ELSE 0 END") != "1")
      ASSERT_LT(++asked, 100000) << condition;
  }

 private:
  std::unique_ptr<PGconn, decltype(&PQfinish)> conn_;
};

void RunOnServer(const std::string& sql) {
  Server().Run(sql);
}

// The test cluster (scripts/with-postgres.sh) asks the role "nuvo_password_test" for a password.
TEST(PostgresUri, APasswordInTheUriIsInNoMessageNorLocation) {
  const std::string server = nuvo_test::TestDatabase();
  if (server.empty())
    GTEST_SKIP() << "needs NUVO_TEST_DATABASE";
  const std::string password = "Pw-7f3a-secret";
  RunOnServer(
      "DO $$ BEGIN CREATE ROLE nuvo_password_test LOGIN; EXCEPTION WHEN duplicate_object THEN "
      "NULL; END $$");
  RunOnServer("ALTER ROLE nuvo_password_test PASSWORD '" + password + "'");
  const std::string base = server.substr(0, server.find("user=")) + "user=nuvo_password_test";

  try {
    Database::Open(base + "&password=wrong-" + password);
    ADD_FAILURE() << "connected with a wrong password";
  } catch (const DatabaseError& e) {
    EXPECT_EQ(e.kind(), database::DatabaseErrorKind::CannotOpen);
    EXPECT_EQ(std::string(e.what()).find(password), std::string::npos) << e.what();
  }

  // A URI libpq cannot read shows none of its parameters.
  try {
    Database::Open(base + "=x&password=" + password);
    ADD_FAILURE() << "opened a malformed URI";
  } catch (const DatabaseError& e) {
    EXPECT_EQ(std::string(e.what()).find(password), std::string::npos) << e.what();
  }

  auto session = Database::Open(base + "&password=" + password);
  EXPECT_EQ(session->location().find(password), std::string::npos) << session->location();
  EXPECT_NE(session->location().find("password=***"), std::string::npos) << session->location();
  try {
    session->Execute("SELECT * FROM no_such_table");
    ADD_FAILURE() << "read a missing table";
  } catch (const DatabaseError& e) {
    EXPECT_EQ(std::string(e.what()).find(password), std::string::npos) << e.what();
  }

  // The caller is the role the server authenticated, whatever the process calls itself.
  nuvo_test::TempHome home;
  win::Registry::SetString(win::RegistryRoot::LocalMachine, Database::kRegistryKey,
                           Database::kRegistryValue, base + "&password=" + password);
  EXPECT_EQ(Database::AuthenticatedAccount(), std::optional<std::string>("nuvo_password_test"));
}

TEST(PostgresUri, OnSqliteTheDatabaseVouchesForNoAccount) {
  nuvo_test::TempHome home;
  if (!nuvo_test::TestDatabase().empty())
    GTEST_SKIP() << "the home is on PostgreSQL";
  EXPECT_EQ(Database::AuthenticatedAccount(), std::nullopt);
}

// Who the server vouches for is asked once for all the threads of a process that ask at once.
// Each test asks on a database of its own, so that the server's count of its sessions is the
// questions' alone. While the first question is held on the server (its database locked by a
// rename not yet committed, which a connecting session waits for), the other threads come to it.
class AccountQuestion : public ::testing::Test {
 protected:
  static constexpr int kThreads = 8;

  void SetUp() override {
    if (nuvo_test::TestDatabase().empty())
      GTEST_SKIP() << "a question to a PostgreSQL server only";
    static int counter = 0;
    name_ = "nuvo_ask_" + std::to_string(::getpid()) + "_" + std::to_string(++counter);
    server_.Run("CREATE DATABASE " + name_);
    oid_ = server_.Value("SELECT oid FROM pg_database WHERE datname = '" + name_ + "'");
    const std::string test = nuvo_test::TestDatabase();
    const size_t query = test.find('?');
    const size_t slash = test.rfind('/', query);
    win::Registry::SetString(win::RegistryRoot::LocalMachine, Database::kRegistryKey,
                             Database::kRegistryValue,
                             test.substr(0, slash + 1) + name_ + test.substr(query));
  }
  void TearDown() override {
    if (name_.empty())
      return;
    holder_.reset();
    server_.Run("SET client_min_messages = warning");
    for (const std::string& name : {name_, name_ + "_held"})
      server_.Run("DROP DATABASE IF EXISTS " + name + " WITH (FORCE)");
  }

  // Locks the database, so that a session connecting to it waits on the server.
  void Hold() {
    holder_ = std::make_unique<Server>();
    holder_->Run("BEGIN");
    holder_->Run("ALTER DATABASE " + name_ + " RENAME TO " + name_ + "_held");
  }
  // Ends the hold: rolled back, the database is there as before; committed, it is no more
  // under its name, and the question waiting for it fails.
  void Release(bool committed) {
    holder_->Run(committed ? "COMMIT" : "ROLLBACK");
    holder_.reset();
  }

  // What each of kThreads threads asking at once was answered: the account, or the error's kind.
  struct Answer {
    std::optional<std::string> account;
    std::optional<database::DatabaseErrorKind> error;
  };
  static Answer Ask() {
    try {
      return {Database::AuthenticatedAccount(), std::nullopt};
    } catch (const DatabaseError& e) {
      return {std::nullopt, e.kind()};
    }
  }
  // Starts the threads while the database is held, waits until the first question waits on the
  // server, then releases it (`committed`) and waits for every thread's answer. How many
  // questions waited on the server then is kept in waiting_.
  std::vector<Answer> AskAtOnce(bool committed) {
    std::vector<Answer> answers(kThreads);
    std::latch start(kThreads);
    {
      std::vector<std::jthread> threads;
      for (Answer& answer : answers) {
        threads.emplace_back([&start, &answer] {
          start.arrive_and_wait();
          answer = Ask();
        });
      }
      start.wait();
      server_.Await(Waiting() + " > 0");
      waiting_ = std::stoi(server_.Value("SELECT " + Waiting()));
      Release(committed);
    }
    return answers;
  }

  // How many sessions wait to connect to the database, as the server's query counts them.
  std::string Waiting() const {
    return "(SELECT COUNT(*) FROM pg_locks WHERE locktype = 'object' AND classid = "
           "'pg_database'::regclass AND objid = " +
           oid_ + " AND NOT granted)";
  }

  // The sessions of the database the server has counted, once none is still open.
  std::string Sessions() {
    server_.Await("NOT EXISTS (SELECT 1 FROM pg_stat_activity WHERE datid = " + oid_ + ")");
    server_.Value("SELECT pg_stat_clear_snapshot()::text");
    return server_.Value("SELECT sessions FROM pg_stat_database WHERE datid = " + oid_);
  }

  nuvo_test::TempHome home_;
  Server server_;
  std::unique_ptr<Server> holder_;
  std::string name_;
  std::string oid_;
  int waiting_ = 0;
};

TEST_F(AccountQuestion, ThreadsAskingAtOnceShareOneSession) {
  const std::string role = server_.Value("SELECT session_user");
  Hold();
  const std::vector<Answer> answers = AskAtOnce(false);
  EXPECT_EQ(waiting_, 1);
  for (const Answer& answer : answers)
    EXPECT_EQ(answer.account, role);
  EXPECT_EQ(Sessions(), "1");
  // Kept: asked again, it is answered without the server.
  EXPECT_EQ(Database::AuthenticatedAccount(), role);
  EXPECT_EQ(Sessions(), "1");
}

TEST_F(AccountQuestion, AFailedQuestionFailsEveryWaiterAndIsAskedAgain) {
  Hold();
  const std::vector<Answer> answers = AskAtOnce(true);
  EXPECT_EQ(waiting_, 1);
  for (const Answer& answer : answers) {
    EXPECT_EQ(answer.account, std::nullopt);
    EXPECT_EQ(answer.error, database::DatabaseErrorKind::CannotOpen);
  }
  // Once the database is back the next caller asks again, and is answered.
  server_.Run("ALTER DATABASE " + name_ + "_held RENAME TO " + name_);
  EXPECT_EQ(Database::AuthenticatedAccount(), server_.Value("SELECT session_user"));
  EXPECT_EQ(Sessions(), "1");
}

TEST_F(AccountQuestion, AQuestionHeldOnTheServerKeepsNoOtherLocationWaiting) {
  Hold();
  Answer held;
  std::jthread asking([&held] { held = Ask(); });
  server_.Await(Waiting() + " > 0");
  // Another location (the home's schema in the test database) is asked and answered meanwhile.
  win::Registry::SetString(win::RegistryRoot::LocalMachine, Database::kRegistryKey,
                           Database::kRegistryValue, home_.database());
  const std::string role = server_.Value("SELECT session_user");
  EXPECT_EQ(Database::AuthenticatedAccount(), role);
  Release(false);
  asking.join();
  EXPECT_EQ(held.account, role);
}

}  // namespace
