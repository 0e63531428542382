// The file locks of a process's sessions, as other processes see them. SQLite keeps a lock on
// the database file while a connection of the process is open; the process that closes the last
// connection of all, finding no lock left, checkpoints the write-ahead log and deletes it. A
// process that loses its lock while its connections stay open would go on committing into a
// deleted log that no one else reads.
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>
#include <thread>

#include "platform/database/Database.h"
#include "platform/database/Session.h"
#include "platform/database/Transaction.h"
#include "support/ChildProcess.h"
#include "support/FileLocks.h"
#include "support/TempHome.h"

namespace {

using database::Database;

// What another process of the site answers to `sql`, on a session of its own that it closes.
std::string AskAnotherProcess(const std::string& sql) {
  nuvo_test::ChildProcess other(NUVO_TEST_CHILD_PATH, {"sql", sql});
  std::string answer = other.ReadLine();
  EXPECT_EQ(other.Finish(), 0) << sql;
  return answer;
}

class FileLocks : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!nuvo_test::TestDatabase().empty())
      GTEST_SKIP() << "file locks are the SQLite file's";
    Database::CreateSchema();
    Database::CloseThreadSession();
  }

  // Takes the next number of a series in a transaction of `session`, as the slip numbering does.
  static void TakeNumber(database::Session& session) {
    database::Transaction take(session);
    session.Execute("UPDATE NDen SET NDenNumber = NDenNumber + 1 WHERE NDenDkbn = 50");
    take.Commit();
  }

  static bool HeldByThisProcess() {
    return !nuvo_test::LocksHeld(getpid(), Database::Path()).empty();
  }

  nuvo_test::TempHome home_;
};

TEST_F(FileLocks, OpeningMoreSessionsKeepsTheProcesssLockAndEveryCommitIsSeenByOthers) {
  auto first = Database::Open();
  first->Execute(
      "INSERT INTO NDen (NDenDkbn, NDenYearMonth, NDenNumber, NDenReserve) VALUES (50, 0, 0, 0)");
  TakeNumber(*first);
  ASSERT_TRUE(HeldByThisProcess()) << "an open session holds a lock on the file";

  // A session on another thread, and one more on this thread.
  std::thread([] {
    TakeNumber(*Database::ThreadSession());
    Database::CloseThreadSession();
  }).join();
  auto second = Database::Open();
  TakeNumber(*second);
  EXPECT_TRUE(HeldByThisProcess()) << "opening a session dropped the process's lock on the file";

  // Another program opens the database and closes it again; the commits after it are kept.
  EXPECT_EQ(AskAnotherProcess("SELECT NDenNumber FROM NDen WHERE NDenDkbn = 50"), "3");
  TakeNumber(*first);
  TakeNumber(*second);
  EXPECT_EQ(AskAnotherProcess("SELECT NDenNumber FROM NDen WHERE NDenDkbn = 50"), "5");
}

}  // namespace
