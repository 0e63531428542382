// The sales slip screen (J6360) as a clerk uses it, by keys alone.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "clerk/ClerkRoad.h"

namespace clerk {
namespace {

constexpr char kRegister[] = "伝票を登録します。よろしいですか？";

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
  // The slip typed and registered while another writer holds the database, the client killed
  // outright (SIGKILL) before the slip could be stored, then the writer gone: nothing stored.
  void RegisterThenKillBeforeItIsStored() {
    TypeSalesSlip();
    DatabaseHold hold = HoldTheDatabase();
    ASSERT_FALSE(hold.writer->Exited());
    Key("F12", Box("伝票を登録します。よろしいですか？", "はい(Y)"));
    Key("Return", Field("伝　区"));
    desk().SignalClient(SIGKILL);
    ASSERT_TRUE(desk().ClientExit(std::chrono::seconds(10)).has_value());
    LetGo(hold);
    EXPECT_TRUE(Sql("SELECT NDfhID FROM NDfh").empty());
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

// Alt+E on a slip being typed opens the 編集 menu and throws nothing away: Escape gives the
// keyboard back to the field, the customer typed still there. Registered, then paged to and
// changed, the stored slip's 検索終了 (Alt+E) asks before the change goes: いいえ keeps it with
// the keyboard where it was, はい gives a new slip and the stored one stays as it was.
TEST_F(SalesSlipRoad, AltEOnATypedSlipOpensTheEditMenuAndNeverDropsItUnasked) {
  constexpr char kDrop[] = "入力中の内容は失われます。よろしいですか？";
  Open("J6360", Field("伝　区"));
  Type("0", Field("伝　区"));
  Key("Return", Field("売　上　日"));
  Type("20260316", Field("売　上　日"));
  Key("Return", Field("請　求　日"));
  Key("Return", Field("得意先コード"));
  Type("C001", Field("得意先コード"));
  Key("Return", Field("見積番号"));
  EXPECT_EQ(Key("alt+e", Where{}).Get("popup"), "編集(&E)");
  Key("Escape", Where{});
  Key("Escape", Field("見積番号"));
  EXPECT_EQ(Key("shift+Tab", Field("得意先コード")).Get("focus.text"), "C001");
  // The form emptied on the clerk's word, the slip typed whole and registered.
  Key("alt+r", Box(kDrop, "はい(Y)"));
  Key("Return", Field("伝　区"));
  TypeSalesSlipOnTheForm();
  Key("F12", Box("伝票を登録します。よろしいですか？", "はい(Y)"));
  Key("Return", Field("伝　区"));
  ExpectTheSlipStored();

  Key("alt+o b", Field("伝　区"));
  for (const char* next :
       {"売　上　日", "請　求　日", "伝票番号", "得意先コード", "直送先コード", "先方担当者"})
    Key("Return", Field(next));
  Type("abc", Field("先方担当者"));
  Key("alt+e", Box(kDrop, "はい(Y)"));
  Key("Tab", Box(kDrop, "いいえ(N)"));
  EXPECT_EQ(Key("Return", Field("先方担当者")).Get("focus.text"), "abc");
  Key("alt+e", Box(kDrop, "はい(Y)"));
  EXPECT_EQ(Key("Return", Field("伝　区")).Get("focus.text"), "");
  EXPECT_EQ(Sql("SELECT COUNT(*), MAX(NDfhTanmei) FROM NDfh"), (Rows{{"1", ""}}));
  ExpectTheSlipStored();
}

// The site's order typed by its number opens the list of the customer's pending orders on it;
// Escape closes the list without a word: the number stays in the field with the keyboard on it,
// nothing is taken over, and the number taken back the header goes on.
TEST_F(SalesSlipRoad, EscapeInThePendingOrdersKeepsTheNumberTyped) {
  RunMainJob();
  Open("J6360", Field("伝　区"));
  TypeSalesSlipToItsOrderNumber("20240515");
  Type("1", Field("受注番号"));
  EXPECT_EQ(Key("Return", Where{}).Get("modal"), "未処理の受注伝票");
  EXPECT_EQ(Key("Escape", Field("受注番号")).Get("focus.text"), "1");
  Key("BackSpace", Field("受注番号"));
  Key("Return", Field("出荷番号"));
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
  RegisterThenKillBeforeItIsStored();
  Open("J6360", Field("伝　区"));
  ExpectTheSlipStored();
}

// The same kill, and the clerk starts the client for another screen: the client's start opens
// the sales slip screen too, behind the one asked for, whose queue stores the slip the clerk was
// told is registered; the books are whole without the clerk opening it.
TEST_F(SalesSlipRoad, AfterAKillTheClientsStartStoresTheSlipWhicheverScreenItOpens) {
  RegisterThenKillBeforeItIsStored();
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

// 画面 → 終了 while the slip just registered waits for the database (another program holds its
// write lock): the screen says the slip is still being registered and offers to wait. いいえ
// keeps the screen with the keyboard where it was; はい waits in a box that keeps painting and
// taking keys, and goes by itself once the other program lets go: the slip is stored and the
// program ends.
TEST_F(SalesSlipRoad, ExitWhileASlipWaitsForTheDatabaseOffersToWaitForIt) {
  constexpr char kStillRegistering[] =
      "登録中の伝票があります。登録が終わるまで待ってから閉じますか？";
  TypeSalesSlip();
  DatabaseHold hold = HoldTheDatabase();
  Key("F12", Box(kRegister, "はい(Y)"));
  Key("Return", Field("伝　区"));
  Key("alt+g x", Box(kStillRegistering, "はい(Y)"));
  Key("Tab", Box(kStillRegistering, "いいえ(N)"));
  Key("Return", Field("伝　区"));
  EXPECT_EQ(desk().Look().Get("screens"), "J6360");
  Key("alt+g x", Box(kStillRegistering, "はい(Y)"));
  Key("Return", InDialog("伝票の登録中", "キャンセル"));
  Key("Tab", InDialog("伝票の登録中", "キャンセル"));
  LetGo(hold);
  EXPECT_EQ(desk().ClientExit(std::chrono::seconds(30)), 0) << desk().ClientLog();
  ExpectTheSlipStored();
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
