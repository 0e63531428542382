// A site shared by a clerks' group (nuvo-host setup --clerks-group), worked by two clerks, each
// an operating-system account of the group made by the test, each running its own client on
// the desk, whichever opens the sales slip screen first. Needs root, to make the accounts.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>

#include "clerk/ClerkRoad.h"
#include "support/OsAccounts.h"

namespace clerk {
namespace {

using std::chrono::seconds;

class SharedSiteRoad : public ClerkRoad, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    if (const std::string why = nuvo_test::OsAccounts::CanMake(); !why.empty())
      GTEST_SKIP() << why;
    accounts_ = std::make_unique<nuvo_test::OsAccounts>(2);
    ClerkRoad::SetUp();
    // A build checked out below a folder closed to other accounts cannot be run by a clerk.
    for (const std::string& path : {std::string(NUVO_CLIENT_PATH), desk().home()}) {
      const auto reached = accounts_->RunAs(
          (*accounts_)[0], [&](int) { return ::access(path.c_str(), X_OK) == 0 ? 0 : 1; });
      if (reached.code != 0)
        GTEST_SKIP() << "another account cannot reach " << path
                     << ": a folder on its path is closed to other accounts";
    }
    for (size_t n = 0; n < 2; ++n) {
      const std::string& name = (*accounts_)[n].name;
      const RunResult added = desk().AddClerk(name);
      ASSERT_EQ(added.exitCode, 0) << added.output;
      // They see costs and profits, as the site's owner does: the slip is typed as it types it.
      const RunResult costs = clerk::Run(
          {{"sqlite3", desk().home() + "/nuvo.db",
            "UPDATE UserAuthority SET UserAuthorityArari = 1 WHERE UserAuthorityUserID = '" + name +
                "';"}},
          seconds(20));
      ASSERT_EQ(costs.exitCode, 0) << costs.output;
    }
  }
  std::string ClerksGroup() const override { return accounts_->groupName(); }

  Desk::Clerk ClerkOf(size_t n) const {
    const nuvo_test::OsAccounts::Account& a = (*accounts_)[n];
    return {a.name, Account{a.uid, {a.primary, accounts_->group()}}};
  }

  // Another program holds the database's write lock, doing `inside` in its transaction, until
  // the file `release` appears (at most 30 s); it then commits. Returns once the lock is held.
  std::unique_ptr<Process> HoldDatabase(const std::string& release, const std::string& inside) {
    const std::string database = desk().home() + "/nuvo.db";
    auto writer = std::make_unique<Process>(
        Command{{"sqlite3", database, ".timeout 10000", "BEGIN EXCLUSIVE;", inside,
                 ".shell i=0; while [ ! -e '" + release +
                     "' ] && [ $i -lt 600 ]; do sleep 0.05; i=$((i+1)); done",
                 "COMMIT;"}});
    const auto locked = [&] {
      return clerk::Run({{"sqlite3", database, "BEGIN IMMEDIATE;", "ROLLBACK;"}}, seconds(20))
                 .exitCode != 0;
    };
    while (!locked() && !writer->Exited())
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(writer->Exited());
    return writer;
  }

  static void Release(const std::string& release, Process& writer) {
    std::ofstream(release) << "";
    ASSERT_TRUE(writer.WaitExit(seconds(20)).has_value());
    std::filesystem::remove(release);
  }

  // The clerk types the slip and registers it while another program holds the database; the
  // client is killed outright before the slip is stored.
  void RegisterAndKill(size_t n) {
    desk().ActAs(ClerkOf(n));
    TypeSalesSlip();
    const std::string release = desk().home() + "/release-the-writer";
    const auto writer = HoldDatabase(release, "SELECT 1;");
    Key("F12", Box("伝票を登録します。よろしいですか？", "はい(Y)"));
    Key("Return", Field("伝　区"));
    desk().SignalClient(SIGKILL);
    ASSERT_TRUE(desk().ClientExit(seconds(10)).has_value());
    Release(release, *writer);
  }

  // The clerk's next start stores what the killed client left. Then a slip of the clerk's is
  // refused by the database (a trigger made meanwhile refuses every sales slip): the clerk is
  // told and the slip goes to the failure log.
  void NextStartAndARefusal(size_t n) {
    desk().ActAs(ClerkOf(n));
    Open("J6360", Field("伝　区"));
    EXPECT_EQ(SqlOnce(StoredBy(n), 1).size(), 1u) << (*accounts_)[n].name;
    TypeSalesSlipOnTheForm();
    const std::string release = desk().home() + "/release-the-writer";
    const auto writer = HoldDatabase(release,
                                     "CREATE TRIGGER refuse_sales BEFORE INSERT ON NDfh BEGIN "
                                     "SELECT RAISE(ABORT, 'refused by the test'); END;");
    Key("F12", Box("伝票を登録します。よろしいですか？", "はい(Y)"));
    Key("Return", Field("伝　区"));
    Release(release, *writer);
    FocusState told = desk().Look();
    for (int i = 0; i < 200 && !told.HasBox(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      told = desk().Look();
    }
    clerk::Run({{"sqlite3", desk().home() + "/nuvo.db", "DROP TRIGGER refuse_sales;"}},
               seconds(20));
    desk().Picture("refused");
    ASSERT_TRUE(told.HasBox()) << told.Describe();
    EXPECT_NE(told.Get("modal.text").find("refused by the test"), std::string::npos)
        << told.Describe();
    Key("Return", Field("伝　区"));
    desk().SignalClient(SIGTERM);
    EXPECT_EQ(desk().ClientExit(seconds(30)), 0) << desk().ClientLog();
  }

  std::string StoredBy(size_t n) const {
    return "SELECT NDfhID FROM NDfh WHERE NDfhInputUserID = '" + (*accounts_)[n].name + "'";
  }

  std::unique_ptr<nuvo_test::OsAccounts> accounts_;
};

TEST_P(SharedSiteRoad, EachClerksKilledSlipIsStoredAtItsNextStartAndItsRefusalLogged) {
  const size_t first = GetParam() ? 0 : 1;
  const size_t second = 1 - first;
  RegisterAndKill(first);
  RegisterAndKill(second);
  EXPECT_TRUE(Sql("SELECT NDfhID FROM NDfh").empty());
  NextStartAndARefusal(second);
  EXPECT_TRUE(Sql(StoredBy(first)).empty()) << "a clerk's slip waits for that clerk";
  NextStartAndARefusal(first);
  EXPECT_EQ(Sql(StoredBy(first)).size(), 1u);
  EXPECT_EQ(Sql(StoredBy(second)).size(), 1u);
  // Both refusals are in the failure log, whoever made it.
  std::ifstream in(desk().home() + "/Documents/Nuv/NUVO/J6360.log", std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  size_t entries = 0;
  const std::string mark("[\0", 2);  // "[" as UTF-16LE, the start of each entry's "[日付時間]"
  for (size_t at = 2; (at = bytes.find(mark + "\xE5\x65", at)) != std::string::npos; at += 2)
    ++entries;
  EXPECT_EQ(entries, 2u);
}

INSTANTIATE_TEST_SUITE_P(WhoeverOpensFirst, SharedSiteRoad, ::testing::Bool(),
                         [](const auto& info) {
                           return std::string(info.param ? "FirstClerkFirst" : "SecondClerkFirst");
                         });

}  // namespace
}  // namespace clerk
