// Clerks added by nuvo-host add-clerk: on PostgreSQL a login role of their own in the clerks'
// group, which holds what the servers need and no more; on either database a user of the company.
#include <gtest/gtest.h>

#include <libpq-fe.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "host/ClerkSetup.h"
#include "host/MainJob.h"
#include "host/SiteSetup.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/database/Database.h"
#include "platform/database/DatabaseError.h"
#include "platform/database/Session.h"
#include "platform/database/Statement.h"
#include "platform/win/Registry.h"
#include "tests/host/MainJobRun.h"
#include "tests/support/TempHome.h"

namespace {

using host_test::RunJob;
using host_test::Value;

// One value as the test cluster's superuser sees it ("" when none, or on failure).
std::string AsSuperuser(const std::string& sql) {
  PGconn* conn = PQconnectdb(nuvo_test::TestDatabase().c_str());
  std::string value;
  if (PQstatus(conn) == CONNECTION_OK) {
    PGresult* result = PQexec(conn, sql.c_str());
    if (PQresultStatus(result) == PGRES_TUPLES_OK && PQntuples(result) > 0)
      value = PQgetvalue(result, 0, 0);
    PQclear(result);
  }
  PQfinish(conn);
  return value;
}

class ClerkRole : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string none = home_.file("no-modules");
    std::filesystem::create_directories(none);
    report_ = host::SetUpSite(none);
    for (const char* module :
         {NUVO_COMPONENTS_MODULE_PATH, NUVO_NMON_MODULE_PATH, NUVO_NDFREGIST_MODULE_PATH,
          NUVO_QGENHAN_MODULE_PATH, NUVO_NSSTMAKING_MODULE_PATH, NUVO_NJUCREGIST_MODULE_PATH,
          NUVO_HANTEHAI_MODULE_PATH, NUVO_NSYKREGIST_MODULE_PATH}) {
      ASSERT_EQ(com::RegisterModule(module), com::S_OK) << module;
    }
  }
  void TearDown() override {
    database::Database::CloseThreadSession();
    if (!clerk_.empty()) {
      AsSuperuser("DROP OWNED BY " + clerk_ + ", " + report_.clerksGroup + "; DROP ROLE " + clerk_ +
                  "; DROP ROLE " + report_.clerksGroup + "; SELECT 1");
    }
  }

  // The site's URI, logging in as `role` in place of the test cluster's superuser.
  std::string UriAs(const std::string& role) const {
    std::string uri = home_.database();
    const size_t at = uri.find("user=nuvo");
    return uri.replace(at, 9, "user=" + role);
  }

  nuvo_test::TempHome home_;
  host::SetupReport report_;
  std::string clerk_;
};

TEST_F(ClerkRole, ASecondClerksRoleRegistersApprovesAndReadsSlips) {
  if (nuvo_test::TestDatabase().empty()) {
    // On SQLite a clerk is an operating-system account: add-clerk makes it a user of the company.
    EXPECT_EQ(host::AddClerk("tanaka", ""), "");
    EXPECT_EQ(Value("SELECT UserAuthorityRights FROM UserAuthority WHERE UserAuthorityUserID = "
                    "'tanaka' AND UserAuthorityProgram = 0"),
              "3");
    return;
  }
  int code = -1;
  RunJob(code);  // the owner's slip 1
  ASSERT_EQ(code, 0);
  const std::string schema = home_.database().substr(home_.database().rfind("%3D") + 3);
  EXPECT_EQ(report_.clerksGroup, schema + "_clerks");
  clerk_ = schema + "_b";
  const std::string password = "Sec'ret \"pass\\word";
  EXPECT_EQ(host::AddClerk(clerk_, password), report_.clerksGroup);
  EXPECT_EQ(host::AddClerk(clerk_, password), report_.clerksGroup);  // again: nothing changes
  // The server holds only the password's verifier.
  EXPECT_EQ(
      AsSuperuser("SELECT left(rolpassword, 14) FROM pg_authid WHERE rolname = '" + clerk_ + "'"),
      "SCRAM-SHA-256$");
  EXPECT_EQ(AsSuperuser("SELECT rolsuper::text || rolcreaterole::text || rolcreatedb::text FROM "
                        "pg_roles WHERE rolname = '" +
                        clerk_ + "'"),
            "falsefalsefalse");

  win::Registry::SetString(win::RegistryRoot::LocalMachine, "SOFTWARE\\Nuv\\NUVO\\SERVER",
                           "Database", UriAs(clerk_));
  database::Database::CloseThreadSession();
  ASSERT_EQ(database::Database::AuthenticatedAccount(), clerk_);
  const std::string out = RunJob(code);
  ASSERT_EQ(code, 0) << out;
  EXPECT_NE(out.find("sales slip registered: number 2 "), std::string::npos) << out;
  EXPECT_NE(out.find("sales slip approved by " + clerk_ + "\n"), std::string::npos) << out;
  EXPECT_NE(out.find("sales slip 2 of 20240515, customer C001: amount 4140"), std::string::npos)
      << out;
  EXPECT_EQ(Value("SELECT COUNT(*) FROM NDfh"), "2");  // the owner's slip is read too

  // The group's rights stop at the rows: the schema is the owner's.
  auto session = database::Database::Open();
  EXPECT_THROW(session->Execute("DROP TABLE NMon"), database::DatabaseError);
  EXPECT_THROW(session->Execute("CREATE TABLE Mine (x INTEGER)"), database::DatabaseError);
  EXPECT_THROW(session->Execute("TRUNCATE NDfh"), database::DatabaseError);
}

TEST(ClerkName, ANameTheDatabaseCannotHoldIsRefusedAndAddsNothing) {
  nuvo_test::TempHome home;
  database::Database::CreateSchema();
  EXPECT_THROW(host::AddClerk("", ""), std::exception);
  if (!nuvo_test::TestDatabase().empty()) {
    EXPECT_THROW(host::AddClerk(std::string(64, 'k'), ""), std::exception);
  }
  EXPECT_EQ(Value("SELECT COUNT(*) FROM SysUser"), "0");
  database::Database::CloseThreadSession();
}

}  // namespace
