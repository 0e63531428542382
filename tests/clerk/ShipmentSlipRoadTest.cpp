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
constexpr char kStale[] =
    "伝票の状態が最新ではないので修正できません。\\n最新の伝票を取得しなおしてください。";
constexpr char kGone[] = "対象の伝票は既に修正・削除されています。";
constexpr char kDrop[] = "入力中の内容は失われます。よろしいですか？";
// Each stored line's number, tax code, rate in per cent, amount and outer tax.
constexpr char kLineTax[] =
    "SELECT NSykdEda, NSykdTaxCode, NSykdTaxRate * 100 / 10000, NSykdKingaku / 10000, "
    "NSykdSotozei / 10000 FROM NSykd ORDER BY NSykdEda";

class ShipmentSlipRoad : public ClerkRoad {
 protected:
  // From the ship date of a new slip: `customer` typed and the header walked into the grid's
  // first line. The report names the memo field by the label just above it, the department's
  // name. Gives what the report said on the product code.
  FocusState TypeTheHeader(const char* customer = "C001") {
    TypeTheCustomer(customer);
    Key("Return", Field("直送先コード"));
    return WalkToTheGrid();
  }
  // From the ship date of a new slip: `customer` typed, the keyboard on 受注番号.
  void TypeTheCustomer(const char* customer) {
    Key("Return", Field("得意先コード"));
    Type(customer, Field("得意先コード"));
    Key("Return", Field("見積番号"));
    Key("Return", Field("受注番号"));
  }
  // A new slip opened, dated `date` and for `customer`, the keyboard on the grid's first line.
  void StartASlip(const char* date, const char* customer) {
    Open("J9460", Field("出　荷　日"));
    Key("ctrl+a", Field("出　荷　日"));
    Type(date, Field("出　荷　日"));
    TypeTheHeader(customer);
  }
  // From the ship date of a new slip: C001 typed and the sample order 1 typed in 受注番号, the
  // keyboard still there.
  void TypeOrderOne() {
    TypeTheCustomer("C001");
    Type("1", Field("受注番号"));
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
  // From a new slip: the newest stored slip paged to by 前伝票 and its first line's quantity
  // typed 4, the keyboard on the unit cell.
  void ChangeTheLastSlipsFirstQuantityTo4() {
    Key("alt+o b", Field("出　荷　日"));
    Key("Return", Field("得意先コード"));
    Key("Return", Field("直送先コード"));
    WalkToTheGrid();
    WalkToTheQuantity(0);
    Type("4", Cell("SURYO", 0));
    Key("Return", Cell("TANI", 0));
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
  // Another client writes on the site's database meanwhile.
  void Meanwhile(const std::string& statements) {
    const RunResult written = clerk::Run(
        {{"sqlite3", (std::filesystem::path(desk().home()) / "nuvo.db").string(), statements}},
        std::chrono::seconds(20));
    ASSERT_EQ(written.exitCode, 0) << written.output;
  }
  // Another client changes slip `id` (its update time moves on).
  void ChangeTheSlip(const std::string& id) {
    Meanwhile("UPDATE NSykh SET NSykhUpdateTime = NSykhUpdateTime + 1 WHERE NSykhID = " + id);
  }
  // Another client deletes slip `id`, a slip without an order: its goods go back to stock from
  // transit.
  void DeleteTheSlip(const std::string& id) {
    Meanwhile(
        "CREATE TEMP TABLE R AS SELECT NSykdNSmsmOldID p, NSykdNEmsSoOldID w, SUM(NSykdSuryo) q "
        "FROM NSykd WHERE NSykdNHedID = " +
        id +
        " AND NSykdMkbn = 0 GROUP BY 1, 2;"
        "UPDATE NZms SET NZmsZai = NZmsZai + (SELECT q FROM R WHERE p = NZmsNSmsmOldID AND "
        "w = NZmsNEmsSoOldID), NZmsShip = NZmsShip - (SELECT q FROM R WHERE p = "
        "NZmsNSmsmOldID AND w = NZmsNEmsSoOldID) WHERE EXISTS (SELECT 1 FROM R WHERE p = "
        "NZmsNSmsmOldID AND w = NZmsNEmsSoOldID);"
        "DELETE FROM NSykd WHERE NSykdNHedID = " +
        id + "; DELETE FROM NSykh WHERE NSykhID = " + id);
  }
  // The stored lines: product code and quantity, in line order.
  Rows Lines(size_t count) const {
    return SqlOnce(
        "SELECT (SELECT DISTINCT NSmsmCode FROM NSmsm WHERE NSmsmOldID = d.NSykdNSmsmOldID),"
        " d.NSykdSuryo / 10000 FROM NSykd d WHERE d.NSykdEda < 10000 ORDER BY d.NSykdEda",
        count);
  }
};

// A slip registered from its line's last column, scrolled to the grid's right: the next slip's
// grid shows from its first row and column.
TEST_F(ShipmentSlipRoad, TheNextSlipsGridShowsItsFirstColumn) {
  Open("J9460", Field("出　荷　日"));
  TypeTheHeader();
  Type("P001", Cell("SCODE", 0));
  WalkToTheQuantity(0);
  Type("3", Cell("SURYO", 0));
  for (const char* key :
       {"TANI", "TANKA", "GENTANKA", "ARARI", "RIEKIRITSU", "BIKOU", "HKAKAKU", "NYUKA"})
    Key("Return", Cell(key, 0));
  EXPECT_NE(desk().Look().Get("grid.left"), "0");
  Answer("F12", kRegister, Field("出　荷　日"));
  const FocusState next = TypeTheHeader();
  EXPECT_EQ(next.Get("grid.left"), "0") << next.Describe();
  EXPECT_EQ(next.Get("grid.top"), "0") << next.Describe();
  EXPECT_EQ(Lines(1), (Rows{{"P001", "3"}}));
}

// The ship date has its date selected at the open and after a registration: a date typed
// replaces it, and the slip is stored on it.
TEST_F(ShipmentSlipRoad, ATypedShipDateReplacesTheOneShown) {
  Open("J9460", Field("出　荷　日"));
  EXPECT_EQ(Type("20260316", Field("出　荷　日")).Get("focus.text"), "20260316");
  TypeTheHeader();
  RegisterOneLine();
  EXPECT_EQ(Type("20260317", Field("出　荷　日")).Get("focus.text"), "20260317");
  TypeTheHeader();
  TypeLine(0, "P002", "1");
  Answer("F12", kRegister, Field("出　荷　日"));
  EXPECT_EQ(SqlOnce("SELECT NSykhYmd1 FROM NSykh ORDER BY NSykhID", 2),
            (Rows{{"20260316"}, {"20260317"}}));
}

// A menu opened while the quantity is being typed and closed by Escape twice gives the cell
// back as it was left; the quantity typed on is stored.
TEST_F(ShipmentSlipRoad, AMenuClosedByEscapeGivesTheTypedQuantityBack) {
  Open("J9460", Field("出　荷　日"));
  TypeTheHeader();
  Type("P001", Cell("SCODE", 0));
  WalkToTheQuantity(0);
  Type("1", Cell("SURYO", 0));
  EscapeTheMenuFrom(Cell("SURYO", 0), "伝票検索(&F)...", "1", "2");
  Key("Return", Cell("TANI", 0));
  Answer("F12", kRegister, Field("出　荷　日"));
  EXPECT_EQ(Lines(1), (Rows{{"P001", "12"}}));
}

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

  ChangeTheLastSlipsFirstQuantityTo4();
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

// Two slips stored, the newer paged to and its quantity changed. Another client changes the slip
// meanwhile: F12 is refused while the slip is still on the form, which keeps the change, and the
// keyboard is back on the cell after the box; the stored slip stays as the other client left
// it. The other client then deletes it: F12 is refused the same way, and 検索終了 leaves it once
// the clerk lets the change go.
TEST_F(ShipmentSlipRoad, ASlipChangedOrDeletedMeanwhileIsRefusedBeforeTheFormMovesOn) {
  Open("J9460", Field("出　荷　日"));
  TypeTheHeader();
  TypeLine(0, "P001", "3");
  Answer("F12", kRegister, Field("出　荷　日"));
  TypeTheHeader();
  TypeLine(0, "P002", "5");
  Answer("F12", kRegister, Field("出　荷　日"));
  ASSERT_EQ(Lines(2), (Rows{{"P001", "3"}, {"P002", "5"}}));
  const std::string second = Sql("SELECT MAX(NSykhID) FROM NSykh").at(0).at(0);

  ChangeTheLastSlipsFirstQuantityTo4();
  ChangeTheSlip(second);
  const Rows changed = Sql("SELECT NSykhUpdateTime FROM NSykh WHERE NSykhID = " + second);
  Key("F12", Box(kRegister, "はい(Y)"));
  Key("Return", Box(kStale, "OK"));
  const FocusState kept = Key("Return", Cell("TANI", 0));
  EXPECT_EQ(kept.Get("status").find("出荷日"), std::string::npos) << kept.Describe();
  EXPECT_EQ(Key("Left", Cell("SURYO", 0)).Get("focus.text"), "4");
  EXPECT_EQ(Sql("SELECT NSykhUpdateTime FROM NSykh WHERE NSykhID = " + second), changed);
  EXPECT_EQ(Lines(2), (Rows{{"P001", "3"}, {"P002", "5"}}));

  DeleteTheSlip(second);
  Key("F12", Box(kRegister, "はい(Y)"));
  Key("Return", Box(kGone, "OK"));
  Key("Return", Cell("SURYO", 0));
  Key("Right", Cell("TANI", 0));
  EXPECT_EQ(Key("shift+Tab", Cell("SURYO", 0)).Get("focus.text"), "4");
  EXPECT_EQ(Lines(1), (Rows{{"P001", "3"}}));
  // 検索終了 asks before the change goes: いいえ keeps it, はい gives a new slip.
  Key("alt+e", Where{});
  Key("Tab", Box(kDrop, "いいえ(N)"));
  Key("Return", Cell("SURYO", 0));
  Key("alt+e", Where{});
  Key("Tab", Box(kDrop, "いいえ(N)"));
  Key("Tab", Box(kDrop, "はい(Y)"));
  Key("Return", Field("出　荷　日"));
  EXPECT_EQ(Sql("SELECT COUNT(*) FROM NSykh"), (Rows{{"1"}}));
}

// A slip without an order for 福岡マート (C004, tax per slip) on 2024/06/03: a notebook at 10 %
// and a juice at the reduced 8 %, each typed by keys. Every line carries its product's code and
// rate at the slip date and its tax, the slip a tax line per rate; the form says so before F12,
// and the delivery note printed from the slip found again prints a row per rate.
TEST_F(ShipmentSlipRoad, ATypedSlipCarriesTheTaxOfEachRate) {
  StartASlip("20240603", "C004");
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
  StartASlip("20240603", "C002");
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
  TypeOrderOne();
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

// A slip approved by another user while the clerk has it on the form: リセット reads it again as
// one that cannot change, with the keyboard on 検索終了. Tab and Shift+Tab walk it over what it
// shows, 検索終了 and its lines, round, never a control out of sight; keys typed change nothing.
TEST_F(ShipmentSlipRoad, AReadOnlySlipIsWalkedOverWhatItShows) {
  Open("J9460", Field("出　荷　日"));
  TypeTheHeader();
  RegisterOneLine();
  Key("alt+o b", Field("出　荷　日"));
  ApproveTheSlips();
  EXPECT_EQ(Key("alt+r", Field("検索終了(E)")).Get("status"), "承認済み               　   ");
  Type("7", Field("検索終了(E)"));
  Key("Tab", Cell("SCODE", 0));
  const FocusState typed = Type("9", Cell("SCODE", 0));
  EXPECT_EQ(typed.Get("status"), "承認済み               　   ");
  Key("Tab", Field("検索終了(E)"));
  Key("shift+Tab", Cell("SCODE", 0));
  Key("shift+Tab", Field("検索終了(E)"));
  Key("shift+Tab", Cell("SCODE", 0));
  Key("Return", Where{});
  Key("shift+Tab", Field("検索終了(E)"));
  Key("Return", Field("出　荷　日"));
  EXPECT_EQ(Lines(1), (Rows{{"P001", "3"}}));
  EXPECT_EQ(Sql("SELECT COUNT(*), NSykhCheckUserID FROM NSykh"), (Rows{{"1", "suzuki"}}));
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
  TypeOrderOne();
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
  TypeOrderOne();
  Key("Return", Where{});
  Key("Tab", Box("", "OK"));
  Key("Return", Box("", "全点出荷・自動"));
  Answer("Return", kRegister, Field("出　荷　日"));
  EXPECT_EQ(
      SqlOnce("SELECT NJucdHaraiRuikei / 10000 FROM NJucd WHERE NJucdHaraiRuikei = 100000", 1),
      (Rows{{"10"}}));
  EXPECT_EQ(Sql("SELECT COUNT(*) FROM NSykh"), (Rows{{"3"}}));
}

// The site's day has shipment 1 of 4 notebooks of an order line of 10. Found by 前伝票, its
// quantity typed 12 and registered raises the order line to 12 (all shipped); found again,
// typed 4 and registered, the line gives the raise back: 10 ordered, 4 shipped, open, its amount
// and the backlog as before.
TEST_F(ShipmentSlipRoad, ARaisedOrderLineGivesTheRaiseBackWhenTheShipmentIsCorrectedDown) {
  const RunResult day = clerk::Run({{NUVO_HOST_PATH, "run"}}, std::chrono::seconds(120));
  ASSERT_EQ(day.exitCode, 0) << day.output;
  const std::string line =
      "SELECT NJucdSuryo / 10000, NJucdHaraiRuikei / 10000, NJucdSumiFlg, NJucdKingaku / 10000 "
      "FROM NJucd WHERE NJucdMkbn = 0 AND NJucdNHedID = (SELECT NSykhNJuchID FROM NSykh)";
  const Rows asShipped = Sql(line);
  ASSERT_EQ(asShipped, (Rows{{"10", "4", "0", "1500"}}));
  Open("J9460", Field("出　荷　日"));
  const auto correct = [&](const char* quantity) {
    Key("alt+o b", Field("出　荷　日"));
    Key("Return", Field("得意先コード"));
    Key("Return", Field("直送先コード"));
    WalkToTheGrid();
    // Notebooks come without a case size: the walk passes the cases by.
    for (const char* key : {"SOUKO", "IRISU", "HINMEI", "SURYO"})
      Key("Return", Cell(key, 0));
    Type(quantity, Cell("SURYO", 0));
    Key("Return", Cell("TANI", 0));
    Answer("F12", kRegister, Box(kNoMoreSlips, "OK"));
    Key("Return", Field("出　荷　日"));
  };
  correct("12");
  EXPECT_EQ(SqlOnce(line + " AND NJucdHaraiRuikei = 120000", 1), (Rows{{"12", "12", "1", "1800"}}));
  correct("4");
  EXPECT_EQ(SqlOnce(line + " AND NJucdHaraiRuikei = 40000", 1), asShipped);
}

// The clerk's own shipment screen shows the main job's shipment, paged to and unchanged; the
// sales slip screen takes that shipment over by its number: the shipment screen lets it go and
// turns to a new slip, and the sale made from the shipment is registered whole.
TEST_F(ShipmentSlipRoad, AShipmentShownOnTheClerksOwnScreenIsTakenOverBySale) {
  RunMainJob();
  Open("J6360", Field("伝　区"), {"J9460"});
  Key("ctrl+F6", Field("出　荷　日"));
  Key("alt+o b", Field("出　荷　日"));
  Key("ctrl+F6", Field("伝　区"));
  TypeSalesSlipToItsOrderNumber("20240515");
  Key("Return", Field("出荷番号"));
  Type("1", Field("出荷番号"));
  EXPECT_EQ(Key("Return", Where{}).Get("modal"), "未処理の出荷伝票");
  Key("Return", Box("", "全点検収・自動"));
  Key("Return", Box("請求が済んだ伝票です。続けますか？", "はい(Y)"));
  Key("Return", Where{});
  Key("Tab", Box("伝票を登録します。よろしいですか？", "いいえ(N)"));
  Key("Tab", Box("伝票を登録します。よろしいですか？", "はい(Y)"));
  Key("Return", Field("伝　区"));
  EXPECT_EQ(SqlOnce("SELECT NDfhNSykhID FROM NDfh WHERE NDfhNSykhID = 1", 1), (Rows{{"1"}}));
  const FocusState shipment = Key("ctrl+F6", Field("出　荷　日"));
  EXPECT_EQ(shipment.Get("screen"), "J9460");
  EXPECT_EQ(Key("Return", Field("得意先コード")).Get("focus.text"), "");
}

// The site's order typed by its number opens the list of the customer's pending orders on it;
// Escape closes the list without a word: the number stays in the field with the keyboard on it,
// nothing is taken over, and Enter opens the list again; the number taken back, the header goes
// on.
TEST_F(ShipmentSlipRoad, EscapeInThePendingOrdersKeepsTheNumberTyped) {
  RunMainJob();
  const Rows slips = Sql("SELECT COUNT(*) FROM NSykh");
  Open("J9460", Field("出　荷　日"));
  TypeOrderOne();
  EXPECT_EQ(Key("Return", Where{}).Get("modal"), "未処理の受注伝票");
  const FocusState kept = Key("Escape", Field("受注番号"));
  EXPECT_EQ(kept.Get("focus.text"), "1");
  EXPECT_EQ(Key("Return", Where{}).Get("modal"), "未処理の受注伝票");
  EXPECT_EQ(Key("Escape", Field("受注番号")).Get("focus.text"), "1");
  // The number taken back, the header goes on without an order.
  Key("BackSpace", Field("受注番号"));
  Key("Return", Field("直送先コード"));
  EXPECT_EQ(Sql("SELECT COUNT(*) FROM NSykh"), slips);
}

// 画面 → 終了 while the slip just registered waits for the database (another program holds its
// write lock): the screen offers to wait; いいえ keeps it with the keyboard where it was, はい
// waits in a box that goes by itself once the other program lets go, and the program ends with
// the slip stored.
TEST_F(ShipmentSlipRoad, ExitWhileASlipWaitsForTheDatabaseOffersToWaitForIt) {
  constexpr char kStillRegistering[] =
      "登録中の伝票があります。登録が終わるまで待ってから閉じますか？";
  Open("J9460", Field("出　荷　日"));
  TypeTheHeader();
  TypeLine(0, "P001", "3");
  DatabaseHold hold = HoldTheDatabase();
  Answer("F12", kRegister, Field("出　荷　日"));
  Key("alt+g x", Box(kStillRegistering, "はい(Y)"));
  Key("Tab", Box(kStillRegistering, "いいえ(N)"));
  Key("Return", Field("出　荷　日"));
  Key("alt+g x", Box(kStillRegistering, "はい(Y)"));
  Key("Return", InDialog("伝票の登録中", "キャンセル"));
  LetGo(hold);
  EXPECT_EQ(desk().ClientExit(std::chrono::seconds(30)), 0) << desk().ClientLog();
  EXPECT_EQ(Lines(1), (Rows{{"P001", "3"}}));
}

// The form's own keys: Alt+T names the tax box, which takes nothing on a new slip; Alt+R asks
// before the typed slip goes, いいえ gives the keyboard back where it was, はい empties the form.
TEST_F(ShipmentSlipRoad, TheFormsKeysDoWhatTheirCaptionsSay) {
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
