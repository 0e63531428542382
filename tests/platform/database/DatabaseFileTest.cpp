/*
 * Exercises how a database file is located, opened, refused, shared between threads and reopened,
 * against real files in temporary homes. Tests that expect an error catch DatabaseError and check
 * its kind, with a recorded failure right after the call in case nothing is thrown. Those that use
 * the thread's session close it before their home goes out of scope. Tests tied to the location or
 * locking of a file are skipped when the home names a PostgreSQL database.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/database/Database.h"
#include "platform/database/DatabaseError.h"
#include "platform/database/SchemaCatalogue.h"
#include "platform/database/Session.h"
#include "platform/database/Transaction.h"
#include "platform/win/Registry.h"
#include "support/TempHome.h"

namespace {

using database::Database;
using database::DatabaseError;
using database::DatabaseErrorKind;

// Binary mode keeps "\r\n" and NUL bytes as stored, so the result can be compared byte for byte. A
// file that can't be opened reads as an empty string.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const std::string& path, const std::string& bytes) {
  // The temporary stream is destroyed at the end of the statement, which flushes and closes the
  // file before anyone opens it.
  std::ofstream(path, std::ios::binary) << bytes;
}

TEST(DatabaseFile, PathIsTheRegistryValueOrNuvoHomeNuvoDb) {
  if (!nuvo_test::TestDatabase().empty())
    GTEST_SKIP() << "the home names a PostgreSQL database";
  nuvo_test::TempHome home;
  EXPECT_EQ(Database::Path(), home.file("nuvo.db"));
  win::Registry::SetString(win::RegistryRoot::LocalMachine, Database::kRegistryKey,
                           Database::kRegistryValue, home.file("site.db"));
  // The same call now gives another answer, so the path can't be one remembered from the first
  // call.
  EXPECT_EQ(Database::Path(), home.file("site.db"));
  Database::CreateSchema();
  EXPECT_TRUE(std::filesystem::exists(home.file("site.db")));
  EXPECT_FALSE(std::filesystem::exists(home.file("nuvo.db")));
  Database::CloseThreadSession();
}

TEST(DatabaseFile, FileThatIsNotADatabaseIsRefusedAndLeftUntouched) {
  nuvo_test::TempHome home;
  // A fixed seed gives the same noise on every run, so a failure can be repeated.
  std::mt19937 random(7);
  std::string noise(5000, '\0');
  for (char& c : noise)
    c = static_cast<char>(random());
  struct Row {
    const char* name;
    std::string bytes;
  };
  // The explicit length of 16 keeps the NUL that ends the header text; with 4080 zero bytes the
  // last row is 4096 bytes long, and differs from a real SQLite 3 header in the digit.
  const Row rows[] = {
      {"one byte", "x"},  // SQLite alone would take this for an empty database and overwrite it
      {"text", "NDfhID,NDfhDenno\r\n1,100\r\n"},
      {"random bytes", noise},
      {"damaged header", std::string("SQLite format 2\0", 16) + std::string(4080, '\0')},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::string path = home.file("not-a-db");
    WriteFile(path, row.bytes);
    try {
      Database::Open(path);
      ADD_FAILURE() << "opened";
    } catch (const DatabaseError& e) {
      EXPECT_EQ(e.kind(), DatabaseErrorKind::NotADatabase);
      EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
    }
    // Refusal must come before any write: neither the bytes nor a side file of SQLite may show
    // that the open was tried.
    EXPECT_EQ(ReadFile(path), row.bytes);
    EXPECT_FALSE(std::filesystem::exists(path + "-wal"));
    EXPECT_FALSE(std::filesystem::exists(path + "-journal"));
  }
}

TEST(DatabaseFile, MissingFolderIsACannotOpenError) {
  nuvo_test::TempHome home;
  try {
    Database::Open(home.file("no/such/folder/nuvo.db"));
    ADD_FAILURE() << "opened";
  } catch (const DatabaseError& e) {
    EXPECT_EQ(e.kind(), DatabaseErrorKind::CannotOpen);
  }
}

TEST(DatabaseFile, CommittedRowsSurviveReopeningAndRolledBackRowsDoNot) {
  nuvo_test::TempHome home;
  {
    // The block ends this session before the next one opens, so the rows read below can't come
    // from the state of a live session.
    auto session = Database::Open();
    database::SchemaCatalogue::Instance().CreateSchema(*session);
    {
      database::Transaction kept(*session);
      session->Execute("INSERT INTO NDen (NDenDkbn, NDenYearMonth, NDenNumber) VALUES (1, 0, 10)");
      kept.Commit();
    }
    {
      // Leaving the block without Commit must undo the insert; the second Step below, which finds
      // no row, proves it.
      database::Transaction dropped(*session);
      session->Execute("INSERT INTO NDen (NDenDkbn, NDenYearMonth, NDenNumber) VALUES (2, 0, 20)");
    }  // never committed
  }
  auto reopened = Database::Open();
  auto rows = reopened->Prepare("SELECT NDenDkbn, NDenNumber FROM NDen ORDER BY NDenDkbn");
  ASSERT_TRUE(rows.Step());
  EXPECT_EQ(rows.Get(0), com::Variant(int16_t{1}));
  EXPECT_EQ(rows.Get(1), com::Variant(int32_t{10}));
  EXPECT_FALSE(rows.Step());
}

TEST(DatabaseFile, EachThreadHasItsOwnSessionThatFollowsNuvoHome) {
  if (!nuvo_test::TestDatabase().empty())
    GTEST_SKIP() << "the home names a PostgreSQL database";
  // Declared outside the block so the first session object outlives its home. While it lives, the
  // second session can't be given the same address, so comparing the pointers is meaningful.
  std::shared_ptr<database::Session> first;
  {
    nuvo_test::TempHome home;
    first = Database::ThreadSession();
    EXPECT_EQ(Database::ThreadSession(), first);
    EXPECT_EQ(first->location(), home.file("nuvo.db"));
    std::shared_ptr<database::Session> other;
    std::thread([&] {
      other = Database::ThreadSession();
      Database::CloseThreadSession();
    }).join();
    EXPECT_NE(other, first);
  }
  nuvo_test::TempHome next;
  // No CloseThreadSession came before this: the change of home alone must make the thread get a
  // new session.
  auto second = Database::ThreadSession();
  EXPECT_NE(second, first);
  EXPECT_EQ(second->location(), next.file("nuvo.db"));
  Database::CloseThreadSession();
}

// Sessions opened at once on a file none has made yet, and closed again, as processes starting
// together open the lock store: each gets the file in the log's mode and writes.
TEST(DatabaseFile, SessionsOpeningANewFileTogetherAllGetIt) {
  if (!nuvo_test::TestDatabase().empty())
    GTEST_SKIP() << "the home names a PostgreSQL database";
  nuvo_test::TempHome home;
  constexpr int kThreads = 8;
  // Each round uses a new file name, so the threads compete to create the file 20 times, not once.
  for (int round = 0; round < 20; ++round) {
    const std::string path = home.file("together-" + std::to_string(round) + ".db");
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
      // `t` is copied because the loop goes on changing it; the rest is captured by reference,
      // which holds because the threads are joined before those variables go.
      threads.emplace_back([&, t] {
        try {
          for (int again = 0; again < 3; ++again) {
            auto session = Database::Open(path);
            // Declared after the session, so it is destroyed first, while the session is still
            // open.
            database::Transaction write(*session);
            session->Execute("CREATE TABLE IF NOT EXISTS Seen (Who INTEGER)");
            session->Execute("INSERT INTO Seen (Who) VALUES (" + std::to_string(t) + ")");
            write.Commit();
          }
        } catch (const DatabaseError& error) {
          ADD_FAILURE() << error.detail() << " " << error.what();
          ++failures;
        }
      });
    }
    for (std::thread& thread : threads)
      thread.join();
    // Checked only after the joins: a fatal assertion returns from the test, and destroying a
    // joinable thread would terminate the process.
    ASSERT_EQ(failures, 0) << "round " << round;
    auto rows = Database::Open(path)->Prepare("SELECT count(*) FROM Seen");
    ASSERT_TRUE(rows.Step());
    // 8 threads with 3 inserts each leave 24 rows; fewer would mean a commit was lost.
    EXPECT_EQ(rows.Get(0).ToI4(), 3 * kThreads);
  }
}

}  // namespace
