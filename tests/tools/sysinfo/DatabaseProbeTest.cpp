// The database sections on the site's own database: a SQLite file, or a throwaway PostgreSQL
// cluster when the tests run on one (scripts/with-postgres.sh); and no password of the site's
// settings ever reaches the report.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include "platform/database/Database.h"
#include "platform/win/Registry.h"
#include "tests/tools/sysinfo/CollectorTestSupport.h"
#include "tools/sysinfo/DatabaseProbe.h"
#include "tools/sysinfo/LinuxProbeSource.h"

namespace sysdoc_test {
namespace {

namespace dp = database_probe;

void SetDatabase(const std::string& value) {
  win::Registry::SetString(win::RegistryRoot::LocalMachine, "SOFTWARE\\Nuv\\NUVO\\SERVER",
                           "Database", value);
}

TEST(DatabaseProbe, DescribesASqliteDatabaseByLibraryFileAndJournal) {
  nuvo_test::TempHome home;
  if (!nuvo_test::TestDatabase().empty())
    GTEST_SKIP() << "the site is on PostgreSQL";
  EXPECT_FALSE(dp::Servers(true)) << "no database file yet";
  const std::string path = home.file("site.db");
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  sqlite3_exec(db, "PRAGMA journal_mode=WAL; CREATE TABLE t(x);", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  SetDatabase(path);
  const auto text = dp::Servers(true);
  ASSERT_TRUE(text);
  EXPECT_TRUE(text->starts_with(path + "(SQLite):\r\n\tSQLite " + sqlite3_libversion() + "\r\n"))
      << *text;
  EXPECT_NE(text->find("\tJournal mode: wal\r\n"), std::string::npos) << *text;
  EXPECT_EQ(dp::ClientSettings().substr(0, 10 + path.size()), "\tDatabase=" + path);
}

TEST(DatabaseProbe, AsksAPostgresServerOnlyWithTheOption) {
  nuvo_test::TempHome home;
  if (nuvo_test::TestDatabase().empty())
    GTEST_SKIP() << "needs a PostgreSQL cluster (scripts/with-postgres.sh)";
  const auto connected = dp::Servers(true);
  ASSERT_TRUE(connected);
  EXPECT_NE(connected->find("(Connected):\r\n\tPostgreSQL "), std::string::npos) << *connected;
  EXPECT_NE(connected->find("\tAuthentication:Unknown     Collation:"), std::string::npos);
  const auto registered = dp::Servers(false);
  ASSERT_TRUE(registered);
  EXPECT_NE(registered->find("(RegInfo):\r\n\tPostgreSQL - "), std::string::npos) << *registered;
}

TEST(DatabaseProbe, DescribesAServerFromItsVersionText) {
  const dp::ServerDescription server = dp::DescribePostgres(
      "PostgreSQL 15.6 (Debian 15.6-0+deb12u1) on x86_64-pc-linux-gnu, compiled by gcc 12.2.0, "
      "64-bit",
      "15.6 (Debian 15.6-0+deb12u1)", "C");
  EXPECT_EQ(dp::ConnectedBlock("postgresql:///nuvo", server),
            "postgresql:///nuvo(Connected):\r\n\tPostgreSQL 15.6 (Debian 15.6-0+deb12u1)(15.6 "
            "(Debian 15.6-0+deb12u1)) 64-bit (x86_64-pc-linux-gnu)\r\n\tAuthentication:Unknown  "
            "   Collation:C\r\n\r\n");
  EXPECT_EQ(dp::WithoutPassword("postgresql://clerk:pw@db:5432/nuvo?password=x&sslmode=require"),
            "postgresql://clerk@db:5432/nuvo?sslmode=require");
  EXPECT_EQ(dp::WithoutPassword("postgresql://db/nuvo?sslpassword=k&pass%77ord=x&sslmode=require"),
            "postgresql://db/nuvo?sslmode=require");
  EXPECT_EQ(dp::WithoutPassword("postgresql:///nuvo?host=/run/pg&user=nuvo"),
            "postgresql:///nuvo?host=/run/pg&user=nuvo");
}

// A connection text whose quoted password holds an escaped quote, as libpq reads it: the
// database line masks the whole value.
TEST(DatabaseProbe, TheDatabaseLineMasksAQuotedPasswordWithAnEscapedQuote) {
  nuvo_test::TempHome home;
  SetDatabase("host=db dbname=nuvo password='Pw22 \\'escTail9' user=clerk");
  const std::string settings = dp::ClientSettings();
  EXPECT_NE(settings.find("\tDatabase=host=db dbname=nuvo password=******** user=clerk\r\n"),
            std::string::npos)
      << settings;
  EXPECT_EQ(settings.find("escTail9"), std::string::npos) << settings;
}

TEST(DatabaseProbe, NoReportHoldsThePasswordOfTheSitesUri) {
  nuvo_test::TempHome home;
  const std::string server =
      nuvo_test::TestDatabase().empty()
          ? "postgresql://clerk:Secret-4711@127.0.0.1:1/nuvo?connect_timeout=1"
          : home.database() + "&password=Secret-4711";
  SetDatabase(server);
  setenv("PGPASSWORD", "Secret-4711", 1);
  LinuxProbeSource probes(home.file("no-settings.ini"));
  RecordingProgress progress;
  const TextTable texts(Language::English);
  ReportCollector collector(probes, texts, progress);
  for (const bool connect : {true, false}) {
    ASSERT_TRUE(collector.Collect(home.file("SYSDOC.TXT"), connect));
    const std::string report = ReadBytes(home.file("SYSDOC.TXT"));
    EXPECT_EQ(report.find("Secret-4711"), std::string::npos);
    EXPECT_NE(report.find("\tPGPASSWORD=(set)\r\n"), std::string::npos);
    EXPECT_NE(report.find("Database = \"postgresql://"), std::string::npos) << "the dump shows it";
  }
  unsetenv("PGPASSWORD");
}

}  // namespace
}  // namespace sysdoc_test
