// The sales slip screen (J6360) as a clerk uses it, by keys alone.
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <string>
#include <thread>

#include "clerk/ClerkRoad.h"

namespace clerk {
namespace {

class SalesSlipRoad : public ClerkRoad {
 protected:
  // Opens the screen and types a credit sale of the sample company for 東京商店 (C001) on
  // 2026/03/16: two products with their quantities, P001 × 3 and P002 × 5. The keyboard ends
  // on the unit cell of the second line.
  void TypeTheSlip() {
    Open("J6360", Field("伝　区"));
    Type("0", Field("伝　区"));
    Key("Return", Field("売　上　日"));
    Type("20260316", Field("売　上　日"));
    Key("Return", Field("請　求　日"));
    Key("Return", Field("得意先コード"));
    Type("C001", Field("得意先コード"));
    Key("Return", Field("見積番号"));
    Key("Return", Field("受注番号"));
    Key("Return", Field("出荷番号"));
    Key("Return", Field("直送先コード"));
    Key("Return", Field("先方担当者"));
    Key("Return", Field("担当者"));
    Key("Return", Field("部　門"));
    Key("Return", Field("摘　要"));
    Key("Return", Field("分類コード"));
    Key("Return", Field("伝票区分"));
    Key("Return", Cell("SCODE", 0));
    Type("P001", Cell("SCODE", 0));
    Key("Return", Cell("SOUKO", 0));
    Key("Return", Cell("KU", 0));
    Key("Return", Cell("IRISU", 0));
    Key("Return", Cell("HAKOSU", 0));
    Key("Return", Cell("HINMEI", 0));
    Key("Return", Cell("SURYO", 0));
    Type("3", Cell("SURYO", 0));
    Key("Return", Cell("TANI", 0));
    Key("Return", Cell("TANKA", 0));
    Key("Return", Cell("GENTANKA", 0));
    Key("Return", Cell("ARARI", 0));
    Key("Return", Cell("RIEKIRITSU", 0));
    Key("Return", Cell("BIKOU", 0));
    Key("Return", Cell("HKAKAKU", 0));
    Key("Return", Cell("NYUKA", 0));
    Key("Return", Cell("ZEIKUBUN", 0));
    Key("Return", Cell("SCODE", 1));
    Type("P002", Cell("SCODE", 1));
    Key("Return", Cell("SOUKO", 1));
    Key("Return", Cell("KU", 1));
    Key("Return", Cell("IRISU", 1));
    Key("Return", Cell("HAKOSU", 1));
    Key("Return", Cell("HINMEI", 1));
    Key("Return", Cell("SURYO", 1));
    Type("5", Cell("SURYO", 1));
    Key("Return", Cell("TANI", 1));
  }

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
  TypeTheSlip();
  Key("F12", Box("伝票を登録します。よろしいですか？", "はい(Y)"));
  Key("Return", Field("伝　区"));
  ExpectTheSlipStored();
}

// The slip typed, Alt+S asks; いいえ keeps the slip on the form with the keyboard back on the
// cell it was on, and F12 then registers it.
TEST_F(SalesSlipRoad, AnsweringNoKeepsTheSlipAndTheKeyboard) {
  TypeTheSlip();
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
  TypeTheSlip();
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
  TypeTheSlip();
  const std::string database = desk().home() + "/nuvo.db";
  const auto locked = [&] {
    return clerk::Run({{"sqlite3", database, "BEGIN IMMEDIATE;", "ROLLBACK;"}},
                      std::chrono::seconds(20))
               .exitCode != 0;
  };
  Process writer({{"sqlite3", database, "BEGIN EXCLUSIVE;", ".shell sleep 6", "ROLLBACK;"}});
  while (!locked() && !writer.Exited())
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  ASSERT_FALSE(writer.Exited());
  Key("F12", Box("伝票を登録します。よろしいですか？", "はい(Y)"));
  Key("Return", Field("伝　区"));
  desk().SignalClient(SIGKILL);
  ASSERT_TRUE(desk().ClientExit(std::chrono::seconds(10)).has_value());
  ASSERT_TRUE(writer.WaitExit(std::chrono::seconds(20)).has_value());
  EXPECT_TRUE(Sql("SELECT NDfhID FROM NDfh").empty());
  Open("J6360", Field("伝　区"));
  ExpectTheSlipStored();
}

}  // namespace
}  // namespace clerk
