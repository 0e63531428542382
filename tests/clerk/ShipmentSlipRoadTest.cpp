// The shipment slip screen (J9460) as a clerk uses it, by keys alone.
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "clerk/ClerkRoad.h"
#include "clerk/Process.h"
#include "support/ChildProcess.h"

namespace clerk {
namespace {

constexpr char kRegister[] = "伝票を登録します。よろしいですか？";
constexpr char kDelete[] = "この伝票を削除します。よろしいですか？";
constexpr char kNoMoreSlips[] = "これ以上伝票はありません。";
// Each stored line's number, tax code, rate in per cent, amount and outer tax.
constexpr char kLineTax[] =
    "SELECT NSykdEda, NSykdTaxCode, NSykdTaxRate * 100 / 10000, NSykdKingaku / 10000, "
    "NSykdSotozei / 10000 FROM NSykd ORDER BY NSykdEda";

class ShipmentSlipRoad : public ClerkRoad {
 protected:
  // From the ship date of a new slip: the customer C001 typed and the header walked into the
  // grid's first line. The report names the memo field by the label just above it, the
  // department's name. Gives what the report said on the product code.
  FocusState TypeTheHeader() {
    Key("Return", Field("得意先コード"));
    Type("C001", Field("得意先コード"));
    Key("Return", Field("見積番号"));
    Key("Return", Field("受注番号"));
    Key("Return", Field("直送先コード"));
    return WalkToTheGrid();
  }
  // From the direct-delivery destination on through the header into the grid's first line.
  FocusState WalkToTheGrid() {
    Key("Return", Field("先方担当者"));
    Key("Return", Field("担当者"));
    Key("Return", Field("部門"));
    Key("Return", Field("摘　要"));
    Key("Return", Field("分類コード"));
    Key("Return", Field("伝票区分"));
    return Key("Return", Cell("SCODE", 0));
  }
  // From the product code of line `row`: on to the quantity.
  void WalkToTheQuantity(int row) {
    Key("Return", Cell("SOUKO", row));
    Key("Return", Cell("IRISU", row));
    Key("Return", Cell("HAKOSU", row));
    Key("Return", Cell("HINMEI", row));
    Key("Return", Cell("SURYO", row));
  }
  // Product `code` and its quantity typed on line `row`, the keyboard then on the next line's
  // product code.
  void TypeLine(int row, const char* code, const char* quantity) {
    Type(code, Cell("SCODE", row));
    WalkToTheQuantity(row);
    Type(quantity, Cell("SURYO", row));
    for (const char* key :
         {"TANI", "TANKA", "GENTANKA", "ARARI", "RIEKIRITSU", "BIKOU", "HKAKAKU", "NYUKA"})
      Key("Return", Cell(key, row));
    Key("Return", Cell("SCODE", row + 1));
  }
  // `chord` asks `question`; Tab twice comes back to はい (the first box of a desk may open
  // before its button has the keyboard), and Enter answers it.
  void Answer(const char* chord, const char* question, const Where& then) {
    Key(chord, Where{});
    Key("Tab", Box(question, "いいえ(N)"));
    Key("Tab", Box(question, "はい(Y)"));
    Key("Return", then);
  }
  // Line 0 typed as P001 × 3 and the slip registered by F12, the form then on a new slip.
  void RegisterOneLine() {
    TypeLine(0, "P001", "3");
    Answer("F12", kRegister, Field("出　荷　日"));
    ASSERT_EQ(Lines(1), (Rows{{"P001", "3"}}));
  }
  // 前伝票 shows the slip as one that cannot change, the status bar saying `why`: the keyboard
  // waits on 検索終了, F12 registers nothing, and Return ends the browse leaving the slip as it
  // was.
  void ExpectThePreviousSlipReadOnly(const std::string& why) {
    const FocusState readOnly = Key("alt+o b", Field("検索終了(E)"));
    EXPECT_EQ(readOnly.Get("status"), why);
    Key("F12", Field("検索終了(E)"));
    Key("Return", Field("出　荷　日"));
    EXPECT_EQ(Lines(1), (Rows{{"P001", "3"}}));
  }
  // Another user approves every stored slip (on the site's database, as the approval does).
  void ApproveTheSlips() {
    const RunResult approved =
        clerk::Run({{"sqlite3", (std::filesystem::path(desk().home()) / "nuvo.db").string(),
                     "UPDATE NSykh SET NSykhCheckDate = 20260317, NSykhCheckUserID = 'suzuki'"}},
                   std::chrono::seconds(20));
    ASSERT_EQ(approved.exitCode, 0) << approved.output;
  }
  // Another user cancels the in-transit remainder of every stored slip on its ship date (on the
  // site's database, as the cancellation does for a slip without an order: the stock's goods in
  // transit go back to stock, every line but the tax lines is finished).
  void CancelTheSlipsInTransit() {
    const RunResult cancelled = clerk::Run(
        {{"sqlite3", (std::filesystem::path(desk().home()) / "nuvo.db").string(),
          "CREATE TEMP TABLE R AS SELECT NSykdNSmsmOldID p, NSykdNEmsSoOldID w, "
          "SUM(NSykdSuryo - NSykdRuikei - NSykdRuikei2) q FROM NSykd WHERE NSykdMkbn = 0 "
          "GROUP BY 1, 2;"
          "UPDATE NZms SET NZmsZai = NZmsZai + (SELECT q FROM R WHERE p = NZmsNSmsmOldID AND "
          "w = NZmsNEmsSoOldID), NZmsShip = NZmsShip - (SELECT q FROM R WHERE p = "
          "NZmsNSmsmOldID AND w = NZmsNEmsSoOldID) WHERE EXISTS (SELECT 1 FROM R WHERE p = "
          "NZmsNSmsmOldID AND w = NZmsNEmsSoOldID);"
          "UPDATE NSykd SET NSykdOtiFlg = CASE WHEN NSykdMkbn = 0 THEN NSykdSuryo - NSykdRuikei "
          "<> 0 ELSE NSykdSumiFlg = 0 END, NSykdRuikei2 = CASE WHEN NSykdMkbn = 0 THEN "
          "NSykdSuryo - NSykdRuikei ELSE NSykdRuikei2 END, NSykdSumiFlg = 1, NSykdSekisouGaku = 0 "
          "WHERE NSykdMkbn <> 7;"
          "UPDATE NSykh SET NSykhKingaku4 = 0, NSykhDenpEndDateFlg = NSykhYmd1, "
          "NSykhCloseUserID = 'suzuki'"}},
        std::chrono::seconds(20));
    ASSERT_EQ(cancelled.exitCode, 0) << cancelled.output;
  }
  // The stored lines: product code and quantity, in line order.
  Rows Lines(size_t count) const {
    return SqlOnce(
        "SELECT (SELECT DISTINCT NSmsmCode FROM NSmsm WHERE NSmsmOldID = d.NSykdNSmsmOldID),"
        " d.NSykdSuryo / 10000 FROM NSykd d WHERE d.NSykdEda < 10000 ORDER BY d.NSykdEda",
        count);
  }
};

// Three products typed on a slip without an order, F12 registers it; 前伝票 finds it, the
// first quantity is changed and registered again (no older slip: the form says so and empties);
// 前伝票 finds it again and 伝票削除 deletes it.
TEST_F(ShipmentSlipRoad, AFreeSlipOfThreeProductsIsTypedRegisteredFoundChangedAndDeleted) {
  Open("J9460", Field("出　荷　日"));
  TypeTheHeader();
  TypeLine(0, "P001", "3");
  TypeLine(1, "P002", "5");
  TypeLine(2, "P003", "2");
  Answer("F12", kRegister, Field("出　荷　日"));
  EXPECT_EQ(Lines(3), (Rows{{"P001", "3"}, {"P002", "5"}, {"P003", "2"}}));

  Key("alt+o b", Field("出　荷　日"));
  Key("Return", Field("得意先コード"));
  Key("Return", Field("直送先コード"));
  WalkToTheGrid();
  WalkToTheQuantity(0);
  Type("4", Cell("SURYO", 0));
  Key("Return", Cell("TANI", 0));
  Answer("F12", kRegister, Box(kNoMoreSlips, "OK"));
  Key("Return", Field("出　荷　日"));
  EXPECT_EQ(SqlOnce("SELECT NSykdSuryo / 10000 FROM NSykd WHERE NSykdEda = 0 AND "
                    "NSykdSuryo = 40000",
                    1),
            (Rows{{"4"}}));
  EXPECT_EQ(Lines(3), (Rows{{"P001", "4"}, {"P002", "5"}, {"P003", "2"}}));

  Key("alt+o b", Field("出　荷　日"));
  Answer("alt+o d", kDelete, Box(kNoMoreSlips, "OK"));
  Key("Return", Field("出　荷　日"));
  EXPECT_EQ(Sql("SELECT COUNT(*) FROM NSykh"), (Rows{{"0"}}));
}

// A slip without an order for 福岡マート (C004, tax per slip) on 2024/06/03: a notebook at 10 %
// and a juice at the reduced 8 %, each typed by keys. Every line carries its product's code and
// rate at the slip date and its tax, the slip a tax line per rate; the form says so before F12,
// and the delivery note printed from the slip found again prints a row per rate.
TEST_F(ShipmentSlipRoad, ATypedSlipCarriesTheTaxOfEachRate) {
  Open("J9460", Field("出　荷　日"));
  Key("ctrl+a", Field("出　荷　日"));
  Type("20240603", Field("出　荷　日"));
  Key("Return", Field("得意先コード"));
  Type("C004", Field("得意先コード"));
  Key("Return", Field("見積番号"));
  Key("Return", Field("受注番号"));
  Key("Return", Field("直送先コード"));
  WalkToTheGrid();
  TypeLine(0, "P006", "2");
  TypeLine(1, "P001", "3");
  desk().Picture("typed");
  Answer("F12", kRegister, Field("出　荷　日"));
  // Code, rate, amount and tax of each line; the tax lines (10001 on) carry each rate's tax.
  // The codes the sales slip screen gives the same products: 14 a sale at the standard rate, 15
  // one at the reduced rate.
  EXPECT_EQ(SqlOnce(kLineTax, 4), (Rows{{"0", "14", "10", "300", "30"},
                                        {"1", "15", "8", "720", "58"},
                                        {"10001", "14", "10", "0", "30"},
                                        {"10002", "15", "8", "0", "58"}}));
  EXPECT_EQ(Sql("SELECT NSykhKingaku1 / 10000, NSykhKingaku2 / 10000 FROM NSykh"),
            (Rows{{"1020", "88"}}));
  Key("alt+o b", Field("出　荷　日"));
  const std::string note = PrintedText(Key("alt+f p", Field("出　荷　日")));
  EXPECT_EQ(FiguresAfter(note, "10%"), (Rows{{"300", "30"}})) << note;
  EXPECT_EQ(FiguresAfter(note, "8%※"), (Rows{{"720", "58"}})) << note;
  EXPECT_EQ(FiguresAfter(note, "消費税合計"), (Rows{{"88"}})) << note;
  EXPECT_EQ(FiguresAfter(note, "税込合計"), (Rows{{"1,108"}})) << note;
}

// A notebook and a juice shipped to 大阪物産 (C002) on 2024/06/03, the slip found again by 前伝票
// and its date moved back to 2019/09/20, before the rates of 2019-10-01: the screen asks whether
// every line is taxed again, and Yes gives both the old 8 % with its code 13 and their tax at it,
// the slip one tax line of that rate; registered so.
TEST_F(ShipmentSlipRoad, ADateMovedBeforeTheNewRatesTaxesEachLineByItsProductThen) {
  Open("J9460", Field("出　荷　日"));
  Key("ctrl+a", Field("出　荷　日"));
  Type("20240603", Field("出　荷　日"));
  Key("Return", Field("得意先コード"));
  Type("C002", Field("得意先コード"));
  Key("Return", Field("見積番号"));
  Key("Return", Field("受注番号"));
  Key("Return", Field("直送先コード"));
  WalkToTheGrid();
  TypeLine(0, "P006", "2");
  TypeLine(1, "P001", "3");
  Answer("F12", kRegister, Field("出　荷　日"));
  EXPECT_EQ(SqlOnce(kLineTax, 4), (Rows{{"0", "14", "10", "300", "30"},
                                        {"1", "15", "8", "720", "57"},
                                        {"10001", "14", "10", "0", "30"},
                                        {"10002", "15", "8", "0", "57"}}));
  Key("alt+o b", Field("出　荷　日"));
  Key("ctrl+a", Field("出　荷　日"));
  Type("20190920", Field("出　荷　日"));
  constexpr char kTaxAgain[] =
      "消費税率の期間が変わります。すべての明細の消費税を計算し直しますか？";
  Key("Return", Where{});
  Key("Tab", Box(kTaxAgain, "いいえ(N)"));
  Key("Tab", Box(kTaxAgain, "はい(Y)"));
  Key("Return", Field("得意先コード"));
  desk().Picture("taxed-again");
  Answer("F12", kRegister, Box(kNoMoreSlips, "OK"));
  Key("Return", Field("出　荷　日"));
  SqlOnce("SELECT NSykhID FROM NSykh WHERE NSykhYmd1 = 20190920", 1);
  EXPECT_EQ(Sql("SELECT NSykdTaxCode, NSykdTaxRate * 100 / 10000, NSykdSotozei / 10000 FROM NSykd"
                " ORDER BY NSykdEda"),
            (Rows{{"13", "8", "24"}, {"13", "8", "57"}, {"13", "8", "81"}}));
}

// An order of 東京商店 (C001) for two juices typed on the order screen; the shipment screen takes
// it over whole (全点出荷・入力) and the clerk adds a notebook on the next line. The line shipped
// whole carries its profit (its amount less its cost), the line added its 10 % beside the
// order's reduced 8 %; stored, and printed from the slip found again.
TEST_F(ShipmentSlipRoad, AnOrderTakenOverWholeKeepsItsProfitAndAnAddedLineItsTax) {
  Open("J5240", Field("受　注　日"));
  TypeAnOrderFromItsDate();
  Key("alt+s", Box(kRegister, "はい(Y)"));
  Key("Return", Field("受　注　日"));
  SqlOnce("SELECT NJuchID FROM NJuch", 1);
  desk().SignalClient(SIGTERM);
  ASSERT_EQ(desk().ClientExit(std::chrono::seconds(30)), 0) << desk().ClientLog();
  Open("J9460", Field("出　荷　日"));
  Key("Return", Field("得意先コード"));
  Type("C001", Field("得意先コード"));
  Key("Return", Field("見積番号"));
  Key("Return", Field("受注番号"));
  Type("1", Field("受注番号"));
  Key("Return", Where{});
  Key("Tab", Box("", "OK"));
  Key("Return", Box("", "全点出荷・自動"));
  Key("Tab", Box("", "全点出荷・入力"));
  Key("Return", Field("直送先コード"));
  for (const char* next : {"先方担当者", "担当者", "部門", "摘　要", "分類コード", "伝票区分"})
    Key("Return", Field(next));
  Key("Return", Cell("SHUKKA", 0));
  Key("Down", Cell("SCODE", 1));
  TypeLine(1, "P006", "2");
  desk().Picture("added");
  Answer("F12", kRegister, Field("出　荷　日"));
  // The order's line keeps the code the take-over made for it, the added line takes its own.
  EXPECT_EQ(SqlOnce(kLineTax, 4), (Rows{{"0", "15", "8", "480", "39"},
                                        {"1", "14", "10", "300", "30"},
                                        {"10001", "14", "10", "0", "30"},
                                        {"10002", "15", "8", "0", "39"}}));
  // Two juices at 240 with their cost of 150, and the notebooks at 150 with theirs of 80.
  EXPECT_EQ(Sql("SELECT NSykdEda, NSykdKingaku / 10000, NSykdGenka / 10000, NSykdArari / 10000 "
                "FROM NSykd WHERE NSykdEda < 10000 ORDER BY NSykdEda"),
            (Rows{{"0", "480", "300", "180"}, {"1", "300", "160", "140"}}));
  EXPECT_EQ(Sql("SELECT NSykhKingaku1 / 10000, NSykhKingaku2 / 10000 FROM NSykh"),
            (Rows{{"780", "69"}}));
  Key("alt+o b", Field("出　荷　日"));
  const std::string note = PrintedText(Key("alt+f p", Field("出　荷　日")));
  EXPECT_EQ(FiguresAfter(note, "10%"), (Rows{{"300", "30"}})) << note;
  EXPECT_EQ(FiguresAfter(note, "8%※"), (Rows{{"480", "39"}})) << note;
  EXPECT_EQ(FiguresAfter(note, "消費税合計"), (Rows{{"69"}})) << note;
}

// Alt+E on a new slip opens the 編集 menu and throws nothing away. A slip approved by another
// user is shown as one that cannot change: the keyboard waits on 検索終了, whose Return ends the
// browse and leaves the slip as it was; browsing again, Alt+E ends it too.
TEST_F(ShipmentSlipRoad, AnApprovedSlipIsShownReadOnlyAndAltEEndsTheBrowse) {
  Open("J9460", Field("出　荷　日"));
  Key("Return", Field("得意先コード"));
  Type("C001", Field("得意先コード"));
  const FocusState menu = Key("alt+e", Where{});
  EXPECT_EQ(menu.Get("popup"), "編集(&E)");
  Key("Escape", Where{});
  const FocusState back = Key("Escape", Field("得意先コード"));
  EXPECT_EQ(back.Get("focus.text"), "C001");
  Key("Return", Field("見積番号"));
  Key("Return", Field("受注番号"));
  Key("Return", Field("直送先コード"));
  WalkToTheGrid();
  RegisterOneLine();
  ApproveTheSlips();

  // The status bar tells why, and no field's guidance stands.
  const FocusState readOnly = Key("alt+o b", Field("検索終了(E)"));
  EXPECT_EQ(readOnly.Get("status"), "承認済み               　   ");
  Key("Return", Field("出　荷　日"));
  Key("alt+o b", Field("検索終了(E)"));
  Key("alt+e", Field("出　荷　日"));
  EXPECT_EQ(Lines(1), (Rows{{"P001", "3"}}));
  EXPECT_EQ(Sql("SELECT NSykhCheckUserID FROM NSykh"), (Rows{{"suzuki"}}));
}

// A slip whose in-transit remainder another user cancelled is shown as one that cannot change,
// the status bar saying why: the keyboard waits on 検索終了, F12 registers nothing, and Return
// ends the browse and leaves the slip as it was.
TEST_F(ShipmentSlipRoad, ASlipCancelledInTransitIsShownReadOnly) {
  Open("J9460", Field("出　荷　日"));
  TypeTheHeader();
  RegisterOneLine();
  CancelTheSlipsInTransit();
  ExpectThePreviousSlipReadOnly("伝票取消済み           　   ");
  EXPECT_EQ(Sql("SELECT COUNT(*), NSykhCloseUserID, NSykhKingaku4 FROM NSykh"),
            (Rows{{"1", "suzuki", "0"}}));
}

// A slip another user holds (another computer's screen has its record locked) is shown as one
// that cannot change, the status bar saying why: F12 registers nothing and Return ends the
// browse, leaving the slip as it was. Once the other lets it go, the slip paged to again can be
// changed.
TEST_F(ShipmentSlipRoad, ASlipHeldByAnotherIsShownReadOnlyUntilItIsLetGo) {
  Open("J9460", Field("出　荷　日"));
  TypeTheHeader();
  RegisterOneLine();
  const std::string id = Sql("SELECT NSykhID FROM NSykh").at(0).at(0);
  {
    // The holder inherits the test's NUVO_HOME, the desk's site.
    nuvo_test::ChildProcess holder(NUVO_LOCK_HOLDER_PATH,
                                   {"record", "NSykh", id, "J9460", "OTHERPC"});
    ASSERT_EQ(holder.ReadLine().rfind("held ", 0), 0u);
    ExpectThePreviousSlipReadOnly("他の処理が使用中です　　");
    holder.WriteLine("release");
    ASSERT_EQ(holder.ReadLine(), "released");
  }
  const FocusState editable = Key("alt+o b", Field("出　荷　日"));
  EXPECT_EQ(editable.Get("status"), "");
  Key("Return", Field("得意先コード"));
  EXPECT_EQ(Lines(1), (Rows{{"P001", "3"}}));
  EXPECT_EQ(Sql("SELECT COUNT(*) FROM NSykh"), (Rows{{"1"}}));
}

// The site's day has an order of 10 notebooks of which 4 were shipped. Its number typed, the list
// of pending orders picks it, 明細毎指示 instructs the line: 一部 (2) and a quantity of 2, F12
// registers the slip, and the order has 6 shipped. The rest is then taken over whole.
TEST_F(ShipmentSlipRoad, AnOrderIsTakenOverInPartThenWhole) {
  const RunResult day = clerk::Run({{NUVO_HOST_PATH, "run"}}, std::chrono::seconds(120));
  ASSERT_EQ(day.exitCode, 0) << day.output;
  const Rows shipped =
      Sql("SELECT NJucdHaraiRuikei / 10000 FROM NJucd WHERE NJucdNHedID = "
          "(SELECT NSykhNJuchID FROM NSykh)");
  ASSERT_EQ(shipped, (Rows{{"4"}}));
  Open("J9460", Field("出　荷　日"));
  Key("Return", Field("得意先コード"));
  Type("C001", Field("得意先コード"));
  Key("Return", Field("見積番号"));
  Key("Return", Field("受注番号"));
  Type("1", Field("受注番号"));
  // The list of the customer's pending orders opens on the order; OK takes it.
  Key("Return", Where{});
  Key("Tab", Box("", "OK"));
  Key("Return", Box("", "全点出荷・自動"));
  Key("Tab", Box("", "全点出荷・入力"));
  Key("Tab", Box("", "明細毎指示"));
  Key("Return", Field("直送先コード"));
  Key("Return", Field("先方担当者"));
  Key("Return", Field("担当者"));
  Key("Return", Field("部門"));
  Key("Return", Field("摘　要"));
  Key("Return", Field("分類コード"));
  Key("Return", Field("伝票区分"));
  // The status bar follows the walk onto the instruction and on past the product to the
  // warehouse.
  EXPECT_EQ(Key("Return", Cell("SHUKKA", 0)).Get("status"),
            "出荷の指示を入力します。　0:未　1:全数　2:一部　3:訂正 から入力します。");
  Type("2", Cell("SHUKKA", 0));
  EXPECT_EQ(Key("Return", Cell("SOUKO", 0)).Get("status"),
            "倉庫を入力します。　［参照］ボタンまたはF8キーで倉庫を一覧から選べます。");
  Key("Return", Cell("SURYO", 0));
  Type("2", Cell("SURYO", 0));
  Key("Return", Cell("TANI", 0));
  Answer("F12", kRegister, Field("出　荷　日"));
  EXPECT_EQ(SqlOnce("SELECT d.NSykdSuryo / 10000 FROM NSykd d JOIN NSykh h ON h.NSykhID = "
                    "d.NSykdNHedID WHERE d.NSykdEda < 10000 ORDER BY h.NSykhID",
                    2),
            (Rows{{"4"}, {"2"}}));
  EXPECT_EQ(SqlOnce("SELECT NJucdHaraiRuikei / 10000 FROM NJucd WHERE NJucdHaraiRuikei = 60000", 1),
            (Rows{{"6"}}));

  // The rest taken over whole: 全点出荷・自動 registers it at once, and the keyboard waits on
  // the new slip's ship date.
  Key("Return", Field("得意先コード"));
  Type("C001", Field("得意先コード"));
  Key("Return", Field("見積番号"));
  Key("Return", Field("受注番号"));
  Type("1", Field("受注番号"));
  Key("Return", Where{});
  Key("Tab", Box("", "OK"));
  Key("Return", Box("", "全点出荷・自動"));
  Answer("Return", kRegister, Field("出　荷　日"));
  EXPECT_EQ(
      SqlOnce("SELECT NJucdHaraiRuikei / 10000 FROM NJucd WHERE NJucdHaraiRuikei = 100000", 1),
      (Rows{{"10"}}));
  EXPECT_EQ(Sql("SELECT COUNT(*) FROM NSykh"), (Rows{{"3"}}));
}

// The form's own keys: Alt+T names the tax box, which takes nothing on a new slip; Alt+R asks
// before the typed slip goes, いいえ gives the keyboard back where it was, はい empties the form.
TEST_F(ShipmentSlipRoad, TheFormsKeysDoWhatTheirCaptionsSay) {
  constexpr char kDrop[] = "入力中の内容は失われます。よろしいですか？";
  Open("J9460", Field("出　荷　日"));
  Key("Return", Field("得意先コード"));
  Type("C001", Field("得意先コード"));
  Key("Return", Field("見積番号"));
  Key("alt+t", Field("見積番号"));
  Key("alt+r", Where{});
  Key("Tab", Box(kDrop, "いいえ(N)"));
  Key("Return", Field("見積番号"));
  Key("Return", Field("受注番号"));
  Key("alt+r", Where{});
  Key("Tab", Box(kDrop, "いいえ(N)"));
  Key("Tab", Box(kDrop, "はい(Y)"));
  const FocusState emptied = Key("Return", Field("出　荷　日"));
  EXPECT_EQ(emptied.Get("status"), "出荷日を入力します。　出荷する日付を入力します。");
  const FocusState customer = Key("Return", Field("得意先コード"));
  EXPECT_EQ(customer.Get("focus.text"), "");
  EXPECT_TRUE(Sql("SELECT NSykhID FROM NSykh").empty());
}

// The status bar tells what the cell under the cursor takes, also where the walk put the cursor
// itself: the header's last item hands over to the first line's product code, and the product
// code on to the warehouse past the cells that take nothing.
TEST_F(ShipmentSlipRoad, TheHintFollowsTheCursorWhereverTheWalkPutsIt) {
  Open("J9460", Field("出　荷　日"));
  EXPECT_EQ(TypeTheHeader().Get("status"),
            "商品コードを入力します。　［参照］ボタンまたはF8キーで商品を一覧から選べます。");
  Type("P001", Cell("SCODE", 0));
  EXPECT_EQ(Key("Return", Cell("SOUKO", 0)).Get("status"),
            "倉庫を入力します。　［参照］ボタンまたはF8キーで倉庫を一覧から選べます。");
  EXPECT_EQ(Key("Return", Cell("IRISU", 0)).Get("status"),
            "入数を入力します。　1箱に入る数量を入力します。");
}

}  // namespace
}  // namespace clerk
