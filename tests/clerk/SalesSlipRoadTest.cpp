// The sales slip screen (J6360) as a clerk uses it, by keys alone.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "clerk/ClerkRoad.h"

namespace clerk {
namespace {

class SalesSlipRoad : public ClerkRoad {
 protected:
  // The slip as stored: date, customer and the two lines typed with their quantities (money
  // columns hold ten-thousandths; the server's own tax line comes after the typed ones).
  void ExpectTheSlipStored() {
    const Rows lines = SqlOnce(
        "SELECT h.NDfhYmd1,"
        " (SELECT DISTINCT NTmsmTcd FROM NTmsm WHERE NTmsmOldID = h.NDfhLink1OldID),"
        " (SELECT DISTINCT NSmsmCode FROM NSmsm WHERE NSmsmOldID = d.NDfNSmsmOldID),"
        " d.NDfSuryo / 10000"
        " FROM NDfh h JOIN NDf d ON d.NDfNHedID = h.NDfhID WHERE d.NDfEda < 10000"
        " ORDER BY d.NDfEda",
        2);
    EXPECT_EQ(lines, (Rows{{"20260316", "C001", "P001", "3"}, {"20260316", "C001", "P002", "5"}}));
  }
};

// The slip typed, F12 registers it: the screen asks, はい focused; Enter answers はい and the
// form starts a new slip at its first field. The database then holds the slip as typed.
TEST_F(SalesSlipRoad, TypesASlipAndRegistersItByF12) {
  TypeSalesSlip();
  Key("F12", Box("伝票を登録します。よろしいですか？", "はい(Y)"));
  Key("Return", Field("伝　区"));
  ExpectTheSlipStored();
}

// The slip typed, Alt+S asks; いいえ keeps the slip on the form with the keyboard back on the
// cell it was on, and F12 then registers it.
TEST_F(SalesSlipRoad, AnsweringNoKeepsTheSlipAndTheKeyboard) {
  TypeSalesSlip();
  Key("alt+s", Box("伝票を登録します。よろしいですか？", "はい(Y)"));
  Key("Tab", Box("伝票を登録します。よろしいですか？", "いいえ(N)"));
  Key("Return", Cell("TANI", 1));
  EXPECT_TRUE(Sql("SELECT NDfhID FROM NDfh").empty());
  Key("F12", Box("伝票を登録します。よろしいですか？", "はい(Y)"));
  Key("Return", Field("伝　区"));
  ExpectTheSlipStored();
}

// A log-out (SIGTERM) right after the slip is registered: the client closes the screen as its
// exit does, which waits for the slip queued, and ends well; the database holds the slip.
TEST_F(SalesSlipRoad, ALogOutRightAfterRegisteringStillStoresTheSlip) {
  TypeSalesSlip();
  Key("F12", Box("伝票を登録します。よろしいですか？", "はい(Y)"));
  Key("Return", Field("伝　区"));
  desk().SignalClient(SIGTERM);
  EXPECT_EQ(desk().ClientExit(std::chrono::seconds(30)), 0) << desk().ClientLog();
  ExpectTheSlipStored();
}

// Killed outright (SIGKILL) while the slip just registered waits for the database (another
// program holds its write lock): the next start of the screen stores the slip the clerk was
// told is registered, once.
TEST_F(SalesSlipRoad, AfterAKillTheNextStartStoresTheRegisteredSlip) {
  TypeSalesSlip();
  const std::string database = desk().home() + "/nuvo.db";
  const auto locked = [&] {
    return clerk::Run({{"sqlite3", database, "BEGIN IMMEDIATE;", "ROLLBACK;"}},
                      std::chrono::seconds(20))
               .exitCode != 0;
  };
  // Another writer holds the database until the client is gone (at most 30 s), however slow
  // the machine is; it waits its turn first, should the client be writing just then (a refused
  // command ends sqlite3).
  const std::string release = desk().home() + "/release-the-writer";
  Process writer({{"sqlite3", database, ".timeout 10000", "BEGIN EXCLUSIVE;",
                   ".shell i=0; while [ ! -e '" + release +
                       "' ] && [ $i -lt 600 ]; do sleep 0.05; i=$((i+1)); done",
                   "ROLLBACK;"}});
  while (!locked() && !writer.Exited())
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  ASSERT_FALSE(writer.Exited());
  Key("F12", Box("伝票を登録します。よろしいですか？", "はい(Y)"));
  Key("Return", Field("伝　区"));
  desk().SignalClient(SIGKILL);
  ASSERT_TRUE(desk().ClientExit(std::chrono::seconds(10)).has_value());
  std::ofstream(release) << "";
  ASSERT_TRUE(writer.WaitExit(std::chrono::seconds(20)).has_value());
  EXPECT_TRUE(Sql("SELECT NDfhID FROM NDfh").empty());
  Open("J6360", Field("伝　区"));
  ExpectTheSlipStored();
}

// The same kill, and the clerk starts the client for another screen: the client's start opens
// the sales slip screen too, behind the one asked for, whose queue stores the slip the clerk was
// told is registered; the books are whole without the clerk opening it.
TEST_F(SalesSlipRoad, AfterAKillTheClientsStartStoresTheSlipWhicheverScreenItOpens) {
  TypeSalesSlip();
  const std::string database = desk().home() + "/nuvo.db";
  const std::string release = desk().home() + "/release-the-writer";
  Process writer({{"sqlite3", database, ".timeout 10000", "BEGIN EXCLUSIVE;",
                   ".shell i=0; while [ ! -e '" + release +
                       "' ] && [ $i -lt 600 ]; do sleep 0.05; i=$((i+1)); done",
                   "ROLLBACK;"}});
  const auto locked = [&] {
    return clerk::Run({{"sqlite3", database, "BEGIN IMMEDIATE;", "ROLLBACK;"}},
                      std::chrono::seconds(20))
               .exitCode != 0;
  };
  while (!locked() && !writer.Exited())
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  ASSERT_FALSE(writer.Exited());
  Key("F12", Box("伝票を登録します。よろしいですか？", "はい(Y)"));
  Key("Return", Field("伝　区"));
  desk().SignalClient(SIGKILL);
  ASSERT_TRUE(desk().ClientExit(std::chrono::seconds(10)).has_value());
  std::ofstream(release) << "";
  ASSERT_TRUE(writer.WaitExit(std::chrono::seconds(20)).has_value());
  EXPECT_TRUE(Sql("SELECT NDfhID FROM NDfh").empty());
  const FocusState opened = Open("J5240", Field("受　注　日"));
  EXPECT_NE(opened.Get("screens").find("J6360"), std::string::npos) << opened.Describe();
  ExpectTheSlipStored();
}

// The site's journal cannot be used (a file stands where its folder goes): the screen says so
// when the clerk registers, before it takes the slip, and registers it at once; the keyboard is
// back on the form and the slip is stored.
TEST_F(SalesSlipRoad, ASlipTheJournalCannotKeepIsToldAndRegisteredAtOnce) {
  const std::string journal = desk().home() + "/Journal";
  std::filesystem::remove_all(journal);
  std::ofstream(journal) << "not a folder";
  TypeSalesSlip();
  Key("F12", Box("伝票を登録します。よろしいですか？", "はい(Y)"));
  Key("Return", Box("登録待ちの伝票を控えておけないため、この伝票はすぐに登録します。\\n"
                    "控えのフォルダ: " +
                        journal + "/" + std::to_string(::geteuid()) + "/J6360",
                    "OK"));
  Key("Return", Field("伝　区"));
  ExpectTheSlipStored();
}

// A slip registered from its second line's last column, scrolled to the grid's right: the next
// slip's grid shows from its first row and column.
TEST_F(SalesSlipRoad, TheNextSlipsGridShowsItsFirstColumn) {
  TypeSalesSlip();
  for (const char* next :
       {"TANKA", "GENTANKA", "ARARI", "RIEKIRITSU", "BIKOU", "HKAKAKU", "NYUKA", "ZEIKUBUN"})
    Key("Return", Cell(next, 1));
  EXPECT_NE(desk().Look().Get("grid.left"), "0");
  Key("F12", Box("伝票を登録します。よろしいですか？", "はい(Y)"));
  Key("Return", Field("伝　区"));
  const FocusState next = TypeSalesSlipHeader();
  EXPECT_EQ(next.Get("grid.left"), "0") << next.Describe();
  EXPECT_EQ(next.Get("grid.top"), "0") << next.Describe();
}

// The status bar tells what the cell under the cursor takes, also where the walk put the cursor
// itself: Down from the last line's unit starts the next line at its product code.
TEST_F(SalesSlipRoad, TheHintFollowsTheCursorWhereverTheWalkPutsIt) {
  TypeSalesSlip();
  const FocusState next = Key("Down", Cell("SCODE", 2));
  EXPECT_EQ(next.Get("status").substr(0, next.Get("status").find(" | ")),
            "商品コードを入力します。　［参照］ボタンまたはF8キーで商品を一覧から選べます。")
      << next.Describe();
}

}  // namespace
}  // namespace clerk
