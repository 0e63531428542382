#include <gtest/gtest.h>

#include <libpq-fe.h>

#include <optional>
#include <string>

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

// Runs one command as the test server's superuser.
void RunOnServer(const std::string& sql) {
  PGconn* conn = PQconnectdb(nuvo_test::TestDatabase().c_str());
  ASSERT_EQ(PQstatus(conn), CONNECTION_OK) << PQerrorMessage(conn);
  PGresult* result = PQexec(conn, sql.c_str());
  EXPECT_EQ(PQresultStatus(result), PGRES_COMMAND_OK) << PQresultErrorMessage(result);
  PQclear(result);
  PQfinish(conn);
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

}  // namespace
