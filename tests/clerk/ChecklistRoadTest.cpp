// The sales slip checklist (J6361) as a clerk uses it, by keys alone.
#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <iterator>
#include <sstream>
#include <string>

#include "clerk/ClerkRoad.h"

namespace clerk {
namespace {

// Today as the date controls show it ("2026/12/30"), the period's end on a new site.
std::string Today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[16];
  std::strftime(text, sizeof text, "%Y/%m/%d", &local);
  return text;
}

class ChecklistRoad : public ClerkRoad {
 protected:
  // A step inside the condition form (a dialog, which the report shows as a modal window): the
  // keyboard must be on the form's field `caption`, the field showing `text` when given.
  void InForm(const FocusState& state, const std::string& caption, const std::string& text = {}) {
    EXPECT_EQ(state.Get("modal"), "条件指示") << state.Describe();
    EXPECT_EQ(state.Get("modal.kind"), "dialog") << state.Describe();
    EXPECT_EQ(state.Get("focus.caption"), caption) << state.Describe();
    if (!text.empty()) {
      EXPECT_EQ(state.Get("focus.text"), text) << state.Describe();
    }
  }
  // A whole number as the prints show it, its thousands grouped ("5650" → "5,650").
  static std::string Grouped(const std::string& digits) {
    std::string grouped;
    for (size_t i = 0; i < digits.size(); ++i) {
      if (i > 0 && (digits.size() - i) % 3 == 0)
        grouped += ',';
      grouped += digits[i];
    }
    return grouped;
  }
  // The lines of a copied text, each split at its tabs.
  static Rows Lines(const std::string& text) {
    Rows rows;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
      if (!line.empty() && line.back() == '\r')
        line.pop_back();
      std::istringstream cells(line);
      Rows::value_type row;
      for (std::string cell; std::getline(cells, cell, '\t');)
        row.push_back(cell);
      rows.push_back(std::move(row));
    }
    return rows;
  }
  // From 伝区 of a slip opened for correction: Enter through every header field, the keyboard
  // then on 伝票区分.
  void WalkTheHeader() {
    for (const char* next : {"売　上　日", "請　求　日", "伝票番号", "得意先コード", "直送先コード",
                             "先方担当者", "担当者", "部　門", "摘　要", "分類コード", "伝票区分"})
      Key("Return", Field(next));
  }
  // From 伝区: the header walked, the first line's quantity typed 4 and F12 pressed, its
  // question waiting on はい.
  void ChangeTheFirstQuantityTo4() {
    WalkTheHeader();
    for (const char* next : {"SCODE", "SOUKO", "KU", "IRISU", "HAKOSU", "HINMEI", "SURYO"})
      Key("Return", Cell(next, 0));
    Type("4", Cell("SURYO", 0));
    Key("Return", Cell("TANI", 0));
    Key("F12", Box("伝票を登録します。よろしいですか？", "はい(Y)"));
  }
  // Opens the checklist and searches from 2024/05/01 (the main job's slips and later), the
  // keyboard on the first listed slip.
  void SearchFromMay() {
    Open("J6361", Where{});
    InForm(FocusedOn("売上日(D) 開始"), "売上日(D) 開始");
    InForm(Type("20240501", InConditionForm("売上日(D) 開始")), "売上日(D) 開始", "20240501");
    TabTo("条件指示", "OK", 14);
    Key("Return", Cell("DENNO", 0));
  }
};

// The screen opens on its condition form, in Japanese, on the period's start. A date that is no
// calendar day is refused by its box and the keyboard comes back to the field; cancelled, the
// form stores nothing and the keyboard goes to the slip pane's period. Opened again from the
// menu and confirmed on a site without slips, the search says so in the list's own words.
TEST_F(ChecklistRoad, TheConditionFormRefusesABadDateAndAnEmptySearchSaysSo) {
  Open("J6361", Where{});
  InForm(FocusedOn("売上日(D) 開始"), "売上日(D) 開始");
  InForm(Type("20241399", InConditionForm("売上日(D) 開始")), "売上日(D) 開始", "20241399");
  // The date control's own box (the report names no focused button in it).
  Key("Return", Asked("日付が正しくありません。"));
  InForm(Key("Return", InConditionForm("売上日(D) 開始")), "売上日(D) 開始");
  Key("Escape", Field("売上年月日(D):"));
  Key("alt+e Up Return", Where{});
  // The form takes the keyboard a moment after it shows.
  InForm(FocusedOn("売上日(D) 開始"), "売上日(D) 開始");
  InForm(Type("20260301", InConditionForm("売上日(D) 開始")), "売上日(D) 開始", "20260301");
  // The end date (the report reads the caption of the line above it).
  EXPECT_EQ(Key("Tab", Where{}).Get("focus.text"), Today());
  const FocusState ok = Key("Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab", Where{});
  EXPECT_EQ(ok.Get("focus.text"), "OK") << ok.Describe();
  // The list's own words (its OK takes the keyboard a moment after the box shows).
  Key("Return", Asked("条件に合う伝票がありません。"));
  Key("Return", Field("売上年月日(D):"));
  EXPECT_TRUE(Sql("SELECT NDfhID FROM NDfh").empty());
}

// On the main job's sales slip (approved, then billed): searched from 2024/05/01, the list has
// the keyboard on the slip. 操作 → 承認解除 asks whether a billed slip's approval goes, はい
// focused; answered, the keyboard is back on the list and the slip holds no approval. 操作 →
// 承認 asks the same of a billed slip and stores the clerk's approval of today.
TEST_F(ChecklistRoad, WithdrawsAndGivesBackTheApprovalOfABilledSlip) {
  RunMainJob();
  Open("J6361", Where{});
  InForm(FocusedOn("売上日(D) 開始"), "売上日(D) 開始");
  InForm(Type("20240501", InConditionForm("売上日(D) 開始")), "売上日(D) 開始", "20240501");
  TabTo("条件指示", "OK", 14);
  Key("Return", Cell("DENNO", 0));
  EXPECT_EQ(Sql("SELECT NDfhDenno, NDfhCheckUserID FROM NDfh"), (Rows{{"1", "root"}}));
  // The menu opens on its first command the slip allows.
  Key("alt+o", Menu("承認解除(&C)"));
  Key("Return", Box("請求が済んだ伝票です。承認を取り消しますか？", "はい(Y)"));
  Key("Return", Cell("DENNO", 0));
  EXPECT_EQ(Sql("SELECT NDfhDenno, NDfhCheckDate, NDfhCheckUserID FROM NDfh"),
            (Rows{{"1", "0", ""}}));
  Key("alt+o", Menu("承認(&A)"));
  Key("Return", Box("請求が済んだ伝票です。承認しますか？", "はい(Y)"));
  Key("Return", Cell("DENNO", 0));
  const Rows approved =
      Sql("SELECT NDfhDenno, NDfhCheckDate > 20240515, NDfhCheckUserID FROM NDfh");
  EXPECT_EQ(approved, (Rows{{"1", "1", "root"}}));
}

// Two slips: the main job's (approved, then billed) and a credit sale the clerk registers by
// keys. Searched from 2024/05/01, both listed, 編集 → すべて選択 marks them; 操作 → 承認 asks how
// the marked slips go, saying what each button does, はい (no pre-check) focused; answered, the
// result list takes the keyboard on 閉じる and, closed, gives it back to the list. Both slips
// then hold the clerk's approval of today.
TEST_F(ChecklistRoad, ApprovesTheMarkedSlipsInBulk) {
  RunMainJob();
  TypeSalesSlip();
  Key("F12", Box("伝票を登録します。よろしいですか？", "はい(Y)"));
  Key("Return", Field("伝　区"));
  desk().SignalClient(SIGTERM);
  ASSERT_EQ(desk().ClientExit(std::chrono::seconds(30)), 0) << desk().ClientLog();
  EXPECT_EQ(Sql("SELECT NDfhDenno, NDfhCheckUserID FROM NDfh ORDER BY NDfhDenno"),
            (Rows{{"1", "root"}, {"2", ""}}));

  Open("J6361", Where{});

  InForm(FocusedOn("売上日(D) 開始"), "売上日(D) 開始");
  InForm(Type("20240501", InConditionForm("売上日(D) 開始")), "売上日(D) 開始", "20240501");
  TabTo("条件指示", "OK", 14);
  Key("Return", Cell("DENNO", 0));
  Key("alt+e Down", Menu("すべて選択(&A)"));
  Key("Return", Cell("DENNO", 0));
  Key("alt+o Down", Menu("承認(&A)"));
  Key("Return", Box("選択した伝票を一括で承認します。\\n"
                    "売上伝票を承認すると、伝票は変更できなくなります。よろしいですか？\\n\\n"
                    "［はい］確認を省いて、選択したすべての伝票を承認します。\\n"
                    "［いいえ］確認に通った伝票だけを承認し、通らない伝票は飛ばします。\\n"
                    "［キャンセル］何も変更しません。",
                    "はい(Y)"));
  // The result list takes the keyboard a moment after it shows.
  Key("Return", Where{});
  const FocusState result = FocusedOn("閉じる");
  EXPECT_EQ(result.Get("modal"), "一括承認") << result.Describe();
  EXPECT_EQ(result.Get("focus.caption"), "閉じる") << result.Describe();
  Key("Return", Cell("DENNO", 0));
  const Rows approved = Sql(
      "SELECT NDfhDenno, NDfhCheckDate = CAST(strftime('%Y%m%d', 'now', 'localtime') AS INTEGER),"
      " NDfhCheckUserID FROM NDfh ORDER BY NDfhDenno");
  EXPECT_EQ(approved, (Rows{{"1", "1", "root"}, {"2", "1", "root"}}));
}

// On the main job's slip: Tab takes the keyboard to the slip pane, and on to its lines; the
// arrows pick the second line, 操作 → フセン opens the note of that line, and the note typed
// and confirmed is stored on that line alone.
TEST_F(ChecklistRoad, ANoteOnALineOfTheSlipPaneByKeys) {
  RunMainJob();
  SearchFromMay();
  Key("Tab", Field("売上年月日(D):"));
  Key("Tab", Field("売上年月日(D):"));  // the end of the period
  Key("Tab", Field(""));                // the slip numbers from
  Key("Tab", Field("～"));
  // The lines, the cursor on the first (the report reads the caption beside the grid).
  Key("Tab", Cell("SCODE", 0));
  Key("Down", Cell("SCODE", 1));
  Key("alt+o t", Where{});
  // The note's dialog takes the keyboard a moment after it shows.
  const FocusState note = FocusedOn("フセン(F):");
  EXPECT_EQ(note.Get("modal"), "フセン") << note.Describe();
  EXPECT_EQ(note.Get("focus.caption"), "フセン(F):") << note.Describe();
  EXPECT_EQ(Type("Call first", Where{}).Get("focus.text"), "Call first");
  Key("Return", Cell("SCODE", 1));
  // The second line shown is the slip's ノート A4.
  EXPECT_EQ(Sql("SELECT NDfMei, NDfFusenString FROM NDf WHERE NDfFusenFlag = 1"),
            (Rows{{"ノート A4", "Call first"}}));
}

// A site with an updated and a deleted slip beside the main job's: the clerk registers two
// credit sales by keys, then from the checklist opens the second (編集 → 修正) on the sales slip
// screen, changes its first quantity and registers it, which closes the correction and brings
// the keyboard back to the list; opens the third and deletes it (操作 → 伝票削除), closed and back
// on the list again, the one window left by Ctrl+F6 and the ウィンドウ menu. The checklist then
// holds the live slips alone, and its print counts and totals them as stored; so do the detail
// list's rows, its copy and its print.
TEST_F(ChecklistRoad, AfterAnUpdateAndADeletionTheListsAndTheirPrintsHoldTheLiveSlips) {
  RunMainJob();
  TypeSalesSlip();
  Key("F12", Box("伝票を登録します。よろしいですか？", "はい(Y)"));
  Key("Return", Field("伝　区"));
  TypeSalesSlipOnTheForm();
  Key("F12", Box("伝票を登録します。よろしいですか？", "はい(Y)"));
  Key("Return", Field("伝　区"));
  SqlOnce("SELECT NDfhID FROM NDfh", 3);
  desk().SignalClient(SIGTERM);
  ASSERT_EQ(desk().ClientExit(std::chrono::seconds(30)), 0) << desk().ClientLog();

  SearchFromMay();
  Key("Down", Cell("DENNO", 1));
  // The second slip opens on the sales slip screen, on its first field; Enter walks to the
  // first line's quantity.
  Key("alt+e m", Field("伝　区"));
  ChangeTheFirstQuantityTo4();
  // Registered, the keyboard is back on the list, on the slip changed.
  EXPECT_EQ(Key("Return", Cell("DENNO", 1)).Get("screen"), "J6361");
  Key("Down", Cell("DENNO", 2));
  Key("alt+e m", Field("伝　区"));
  Key("alt+o d", Box("この伝票を削除します。よろしいですか？", "はい(Y)"));
  EXPECT_EQ(Key("Return", Cell("DENNO", 0)).Get("screen"), "J6361");
  // Each correction closed once its slip was registered or deleted: the list is the one window
  // left, and Ctrl+F6 and the ウィンドウ menu keep the keyboard on it.
  EXPECT_EQ(Key("ctrl+F6", Cell("DENNO", 0)).Get("screens"), "J6361");
  Key("alt+w", Menu("重ねて表示(&C)"));
  EXPECT_EQ(Key("1", Cell("DENNO", 0)).Get("screen"), "J6361");
  EXPECT_EQ(Sql("SELECT NDfhDenno FROM NDfh WHERE NDfhConditionClass IN (0, 1) ORDER BY 1"),
            (Rows{{"1"}, {"2"}}));
  EXPECT_GE(Sql("SELECT NDfhID FROM NDfh").size(), 4u);
  // The list holds the two live slips; its print counts them and totals each as stored.
  const Rows live =
      Sql("SELECT NDfhDenno, NDfhKingaku1 / 10000, NDfhKingaku2 / 10000 FROM NDfh"
          " WHERE NDfhDkbn = 50 AND NDfhConditionClass IN (0, 1) ORDER BY NDfhDenno");
  ASSERT_EQ(live.size(), 2u);
  Key("Down", Cell("DENNO", 1));
  Key("Down", Cell("DENNO", 1));
  Key("alt+f", Menu("プリンタの設定(&R)"));
  Key("p", Where{});
  EXPECT_EQ(FocusedOn("ファイル名(N):").Get("modal"), "印刷");  // the save dialog, on the name
  const std::string checklist = PrintedText(Key("Return", Cell("DENNO", 1)));
  EXPECT_NE(checklist.find("件数：2 件"), std::string::npos) << checklist;
  EXPECT_EQ(FiguresAfter(checklist, "伝票合計"),
            (Rows{{Grouped(live[0][1])}, {Grouped(live[1][1])}}))
      << checklist;

  // The detail list: the lines of the live slips with their totals (12 rows); the marked rows
  // copied come back from the clipboard; the print's grand total is the live slips' amount and
  // tax.
  desk().SignalClient(SIGTERM);
  ASSERT_EQ(desk().ClientExit(std::chrono::seconds(30)), 0) << desk().ClientLog();
  Open("J6390", Cell("DENBAN", 0));
  Key("ctrl+End", Cell("DENBAN", 11));
  Key("ctrl+Home", Cell("DENBAN", 0));
  Key("shift+Down", Cell("DENBAN", 1));
  Key("shift+Down", Cell("DENBAN", 2));
  Key("alt+e c", Cell("DENBAN", 2));
  const std::string copied = desk().Clipboard();
  const Rows copiedRows = Lines(copied);
  ASSERT_EQ(copiedRows.size(), 4u) << copied;  // the header and the three rows
  EXPECT_EQ(copiedRows[0][1], "伝票番号") << copied;
  EXPECT_EQ(copiedRows[1][1], "1") << copied;
  EXPECT_EQ(copiedRows[2][1], "1") << copied;
  // The slip's total row: its amount as stored.
  EXPECT_NE(std::find(copiedRows[3].begin(), copiedRows[3].end(), live[0][1]), copiedRows[3].end())
      << copied;
  Key("alt+f p", Where{});
  EXPECT_EQ(FocusedOn("ファイル名(N):").Get("modal"), "印刷");
  const std::string list = PrintedText(Key("Return", Cell("DENBAN", 2)));
  const long amount = std::stol(live[0][1]) + std::stol(live[1][1]);
  const long tax = std::stol(live[0][2]) + std::stol(live[1][2]);
  EXPECT_EQ(FiguresAfter(list, "総合計"),
            (Rows{{Grouped(std::to_string(amount)), Grouped(std::to_string(tax))}}))
      << list;
}

// The clerk's own sales slip screen shows a slip that the clerk then opens from the checklist
// (編集 → 修正). Changed there, that screen keeps it: the host says the slip is being changed in
// that screen, named, and gives it the keyboard back where it was. Unchanged (reset), that screen
// lets the slip go and shows a new one, and the correction opens on the slip's first field,
// ready to change. Changed and registered, the correction closes and the keyboard is back on the
// list; 画面 → 終了 then closes every screen, asking nothing.
TEST_F(ChecklistRoad, ASlipShownOnTheClerksOwnScreenIsCorrectedFromTheList) {
  constexpr char kChangedElsewhere[] =
      "この伝票は開いている次の画面で修正中です。その画面で登録するか修正を取り消してから、開き直"
      "してください。\\n\\n売上伝票";
  constexpr char kDrop[] = "入力中の内容は失われます。よろしいですか？";
  TypeSalesSlip();
  Key("F12", Box("伝票を登録します。よろしいですか？", "はい(Y)"));
  Key("Return", Field("伝　区"));
  SqlOnce("SELECT NDfhID FROM NDfh", 1);
  desk().SignalClient(SIGTERM);
  ASSERT_EQ(desk().ClientExit(std::chrono::seconds(30)), 0) << desk().ClientLog();

  Open("J6361", Where{}, {"J6360"});
  InForm(FocusedOn("売上日(D) 開始"), "売上日(D) 開始");
  InForm(Type("20240501", InConditionForm("売上日(D) 開始")), "売上日(D) 開始", "20240501");
  TabTo("条件指示", "OK", 14);
  Key("Return", Cell("DENNO", 0));
  Key("ctrl+F6", Field("伝　区"));
  Key("alt+o b", Field("伝　区"));
  for (const char* next :
       {"売　上　日", "請　求　日", "伝票番号", "得意先コード", "直送先コード", "先方担当者"})
    Key("Return", Field(next));
  Type("abc", Field("先方担当者"));
  EXPECT_EQ(Key("ctrl+F6", Cell("DENNO", 0)).Get("screen"), "J6361");
  Key("alt+e m", Box(kChangedElsewhere, "OK"));
  const FocusState kept = Key("Return", Field("先方担当者"));
  EXPECT_EQ(kept.Get("focus.text"), "abc");
  EXPECT_EQ(kept.Get("screens"), "J6360,J6361");
  Key("alt+r", Box(kDrop, "はい(Y)"));
  Key("Return", Field("伝　区"));

  EXPECT_EQ(Key("ctrl+F6", Cell("DENNO", 0)).Get("screen"), "J6361");
  const FocusState correction = Key("alt+e m", Field("伝　区"));
  EXPECT_EQ(correction.Get("screens"), "J6360,J6361,J6360");
  EXPECT_EQ(correction.Get("status").find("他の処理が使用中"), std::string::npos)
      << correction.Describe();
  ChangeTheFirstQuantityTo4();
  const FocusState back = Key("Return", Cell("DENNO", 0));
  EXPECT_EQ(back.Get("screen"), "J6361");
  EXPECT_EQ(FocusedOn("").Get("screens"), "J6360,J6361");
  EXPECT_EQ(SqlOnce("SELECT NDfSuryo / 10000 FROM NDf WHERE NDfEda = 0 AND NDfSuryo = 40000", 1),
            (Rows{{"4"}}));
  EXPECT_EQ(Sql("SELECT COUNT(*) FROM NDfh WHERE NDfhTanmei <> ''"), (Rows{{"0"}}));
  desk().Key("alt+g x");
  EXPECT_EQ(desk().ClientExit(std::chrono::seconds(30)), 0) << desk().ClientLog();
}

// Three juices and six notebooks shipped to 東京商店 (C001), the notebooks at 150 with their cost
// of 80, by keys on the shipment screen; the sales slip screen takes the shipment over whole and
// registers it. Opened from the checklist by 編集 → 修正, the notebooks' price goes to 160: their
// profit is their new amount less their cost, shown and stored, and the juices' stays theirs.
TEST_F(ChecklistRoad, APriceCorrectedOnASlipFromAShipmentWorksItsProfitOutAgain) {
  Open("J9460", Field("出　荷　日"));
  Key("ctrl+a", Field("出　荷　日"));
  Type("20260316", Field("出　荷　日"));
  Key("Return", Field("得意先コード"));
  Type("C001", Field("得意先コード"));
  for (const char* next : {"見積番号", "受注番号", "直送先コード", "先方担当者", "担当者", "部門",
                           "摘　要", "分類コード", "伝票区分"})
    Key("Return", Field(next));
  Key("Return", Cell("SCODE", 0));
  Type("P001", Cell("SCODE", 0));
  for (const char* next : {"SOUKO", "IRISU", "HAKOSU", "HINMEI", "SURYO"})
    Key("Return", Cell(next, 0));
  Type("3", Cell("SURYO", 0));
  for (const char* next :
       {"TANI", "TANKA", "GENTANKA", "ARARI", "RIEKIRITSU", "BIKOU", "HKAKAKU", "NYUKA"})
    Key("Return", Cell(next, 0));
  Key("Return", Cell("SCODE", 1));
  Type("P006", Cell("SCODE", 1));
  for (const char* next : {"SOUKO", "IRISU", "HAKOSU", "HINMEI", "SURYO"})
    Key("Return", Cell(next, 1));
  Type("6", Cell("SURYO", 1));
  Key("Return", Cell("TANI", 1));
  Key("F12", Where{});
  Key("Tab", Box("伝票を登録します。よろしいですか？", "いいえ(N)"));
  Key("Tab", Box("伝票を登録します。よろしいですか？", "はい(Y)"));
  Key("Return", Field("出　荷　日"));
  SqlOnce("SELECT NSykhID FROM NSykh", 1);
  desk().SignalClient(SIGTERM);
  ASSERT_EQ(desk().ClientExit(std::chrono::seconds(30)), 0) << desk().ClientLog();

  Open("J6360", Field("伝　区"));
  Type("0", Field("伝　区"));
  Key("Return", Field("売　上　日"));
  Type("20260316", Field("売　上　日"));
  for (const char* next : {"請　求　日", "得意先コード"})
    Key("Return", Field(next));
  Type("C001", Field("得意先コード"));
  for (const char* next : {"見積番号", "受注番号", "出荷番号"})
    Key("Return", Field(next));
  Type("1", Field("出荷番号"));
  // The list of the customer's pending shipments opens on the slip; OK takes it, and the
  // choice of how it is invoiced follows.
  Key("Return", Where{});
  Key("Tab", Box("", "OK"));
  Key("Return", Box("", "全点検収・自動"));
  Key("Tab", Box("", "全点検収・入力"));
  Key("Return", Where{});
  desk().Picture("taken");
  Key("F12", Box("伝票を登録します。よろしいですか？", "はい(Y)"));
  Key("Return", Field("伝　区"));
  SqlOnce("SELECT NDfhID FROM NDfh", 1);
  desk().SignalClient(SIGTERM);
  ASSERT_EQ(desk().ClientExit(std::chrono::seconds(30)), 0) << desk().ClientLog();

  SearchFromMay();
  Key("alt+e m", Field("伝　区"));
  WalkTheHeader();
  // The line invoiced from the shipment takes no other product or warehouse.
  for (const char* next : {"SCODE", "HAKOSU", "SURYO", "TANI", "TANKA"})
    Key("Return", Cell(next, 0));
  Key("Down", Cell("TANKA", 1));
  Key("BackSpace BackSpace BackSpace", Cell("TANKA", 1));
  Type("160", Cell("TANKA", 1));
  Key("Return", Cell("GENTANKA", 1));
  desk().Picture("corrected");
  Key("F12", Box("伝票を登録します。よろしいですか？", "はい(Y)"));
  EXPECT_EQ(Key("Return", Cell("DENNO", 0)).Get("screen"), "J6361");
  EXPECT_EQ(
      SqlOnce("SELECT d.NDfKingaku / 10000, d.NDfGenka / 10000, d.NDfArari / 10000 FROM NDf d "
              "JOIN NDfh h ON h.NDfhID = d.NDfNHedID WHERE h.NDfhConditionClass IN (0, 1) "
              "AND d.NDfMkbn = 0 AND (d.NDfKingaku = 9600000 OR d.NDfEda = 0) ORDER BY "
              "d.NDfEda",
              2),
      (Rows{{"720", "450", "270"}, {"960", "480", "480"}}));
}

// The main job's slip (approved) opened from the list by 編集 → 修正 is only looked at: the
// status bar says why and the keyboard waits on リセット; Ctrl+F6 goes to the list and back to
// that key, and Enter there closes the screen, giving the keyboard back to the list.
TEST_F(ChecklistRoad, AnApprovedSlipOpenedFromTheListWaitsOnItsReset) {
  RunMainJob();
  SearchFromMay();
  const FocusState shown = Key("alt+e m", Field("リセット(R)"));
  EXPECT_EQ(shown.Get("status").rfind("承認済み", 0), 0u) << shown.Describe();
  Key("ctrl+F6", Cell("DENNO", 0));
  Key("ctrl+F6", Field("リセット(R)"));
  EXPECT_EQ(Key("Return", Cell("DENNO", 0)).Get("screens"), "J6361");
}

// The form's input user refers to the users: F8 there opens their reference window, which
// takes the keyboard on its search; Enter takes the first user into the field and gives the
// keyboard back to it.
TEST_F(ChecklistRoad, TheFormsInputUserIsChosenFromTheUsersByF8) {
  Open("J6361", Where{});
  InForm(FocusedOn("売上日(D) 開始"), "売上日(D) 開始");
  for (const char* next :
       {"売上日 終了", "伝票番号(N) 開始", "伝票番号 終了", "入力日で絞り込む(I)", "入力日 開始",
        "入力日 終了", "入力者で絞り込む(U)", "入力者のユーザーID"})
    InForm(Key("Tab", InConditionForm(next)), next);
  Key("F8", Where{});
  const FocusState reference = FocusedOn("検索(F):");
  EXPECT_EQ(reference.Get("focus.caption"), "検索(F):") << reference.Describe();
  InForm(Key("Return", InConditionForm("入力者のユーザーID")), "入力者のユーザーID", "admin");
  Key("Escape", Field("売上年月日(D):"));
}

// The sales slip screen's 操作 → チェックリストの発行 asks in the checklist's own form: the
// period's start first, a date that is no calendar day refused by its box; Escape leaves the
// form with the keyboard back on the slip.
TEST_F(ChecklistRoad, TheSalesSlipScreensCheckListAsksInTheSameForm) {
  Open("J6360", Field("伝　区"));
  Key("alt+o l", Where{});
  InForm(FocusedOn("売上日(D) 開始"), "売上日(D) 開始");
  InForm(Type("20241399", InConditionForm("売上日(D) 開始")), "売上日(D) 開始", "20241399");
  Key("Return", Asked("日付が正しくありません。"));
  InForm(Key("Return", InConditionForm("売上日(D) 開始")), "売上日(D) 開始");
  InForm(Key("Tab", InConditionForm("売上日 終了")), "売上日 終了");
  Key("Escape", Field("伝　区"));
}

// Four imported sales slips, none approved. The list walks by End and Ctrl+Home; the clerk marks
// two of them by keys (the second row, then Ctrl+Down past the third to the fourth and Space:
// both show their check), and 操作 → 承認 approves the two in one run. Right after it the shown
// slip's commands stand as its row allows (承認解除 and 前伝票 in 操作, コピー and 修正 in 編集).
// The two are marked again, this time the growing way (Shift+Down from the second to the
// fourth, Space taking the third back out), and withdrawn in one run.
TEST_F(ChecklistRoad, TwoOfFourSlipsMarkedByKeysAreApprovedAndWithdrawnInOneRun) {
  ImportByKeys("JX500", "Down Down Down", SalesLines(4));
  SearchFromMay();
  Key("End", Cell("DENNO", 3));
  Key("ctrl+Home", Cell("DENNO", 0));
  Key("Down", Cell("DENNO", 1));
  Key("ctrl+Down", Cell("DENNO", 2));
  Key("ctrl+Down", Cell("DENNO", 3));
  Key("space", Cell("DENNO", 3));
  Key("alt+o Down", Menu("承認(&A)"));
  Key("Return", Asked("選択した伝票を一括で承認します。\\n"
                      "売上伝票を承認すると、伝票は変更できなくなります。よろしいですか？\\n\\n"
                      "［はい］確認を省いて、選択したすべての伝票を承認します。\\n"
                      "［いいえ］確認に通った伝票だけを承認し、通らない伝票は飛ばします。\\n"
                      "［キャンセル］何も変更しません。"));
  Key("Return", Where{});
  EXPECT_EQ(FocusedOn("閉じる").Get("modal"), "一括承認");
  Key("Return", Cell("DENNO", 3));
  const char* approved = "SELECT NDfhDenno FROM NDfh WHERE NDfhCheckUserID <> '' ORDER BY 1";
  EXPECT_EQ(Sql(approved), (Rows{{"2"}, {"4"}}));
  // The shown slip, the fourth, is approved: its commands are there at once.
  Key("alt+o", Menu("前伝票(&B)"));
  Key("Down", Menu("承認解除(&C)"));
  Key("Escape", Where{});  // the menu bar keeps the keyboard on 操作
  Key("Escape", Cell("DENNO", 3));
  Key("alt+e", Menu("コピー(&C)"));
  Key("Escape", Where{});
  Key("Escape", Cell("DENNO", 3));
  // Marked again: Shift+Down grows the mark from the second row to the fourth; Space takes the
  // third back out.
  Key("Up Up", Cell("DENNO", 1));
  Key("shift+Down", Cell("DENNO", 2));
  Key("shift+Down", Cell("DENNO", 3));
  Key("ctrl+Up", Cell("DENNO", 2));
  Key("space", Cell("DENNO", 2));
  Key("alt+o", Menu("前伝票(&B)"));
  Key("Down Down Down", Menu("承認解除(&C)"));
  Key("Return", Box("選択した伝票の承認を一括で解除します。\\n"
                    "売上伝票の承認を解除します。よろしいですか？\\n\\n"
                    "［はい］確認を省いて、選択したすべての伝票の承認を解除します。\\n"
                    "［いいえ］確認に通った伝票だけ承認を解除し、通らない伝票は飛ばします。\\n"
                    "［キャンセル］何も変更しません。",
                    "はい(Y)"));
  Key("Return", Where{});
  EXPECT_EQ(FocusedOn("閉じる").Get("modal"), "一括承認解除");
  Key("Return", Cell("DENNO", 2));
  EXPECT_EQ(Sql(approved), Rows{});
}

// A slip number that is no number is refused by its box, as a bad date is, and the keyboard comes
// back to the field; left by Escape, the form stores nothing.
TEST_F(ChecklistRoad, TheConditionFormRefusesASlipNumberThatIsNoNumber) {
  Open("J6361", Where{});
  InForm(FocusedOn("売上日(D) 開始"), "売上日(D) 開始");
  InForm(Key("Tab", InConditionForm("売上日 終了")), "売上日 終了");
  InForm(Key("Tab", InConditionForm("伝票番号(N) 開始")), "伝票番号(N) 開始");
  InForm(Type("abc", InConditionForm("伝票番号(N) 開始")), "伝票番号(N) 開始", "abc");
  Key("Return", Box("数値が正しくありません。", "OK"));
  InForm(Key("Return", InConditionForm("伝票番号(N) 開始")), "伝票番号(N) 開始");
  Key("Escape", Field("売上年月日(D):"));
}

// The print preview on a desktop without a program that shows its file (this desk has none): a box
// says where the preview's file is; answered, the keyboard is back on the list.
TEST_F(ChecklistRoad, APreviewWithoutAViewerSaysWhereItsFileIs) {
  RunMainJob();
  SearchFromMay();
  const std::string file = desk().home() + "/Temp/preview.pdf";
  Key("alt+f v",
      Box("ファイルを表示するプログラムがありません。ファイルは次の場所にあります。\\n" + file,
          "OK"));
  EXPECT_NE(desk().PdfText(file).find("売上伝票チェックリスト"), std::string::npos);
  Key("Return", Cell("DENNO", 0));
}

// The purchase (P6361) and shipment (P9461) checklists open on their condition forms in
// Japanese; on the main job's site, which holds neither purchase slips nor the slips the
// shipment checklist lists (it reads the slip table, not the shipment slips of J9460), the search
// answers in the list's own words and the keyboard goes to the slip pane's period.
struct OtherChecklist {
  const char* programId;
  const char* formStart;   // the form's first field
  const char* panePeriod;  // the slip pane's period
};

class OtherChecklistRoad : public ChecklistRoad,
                           public ::testing::WithParamInterface<OtherChecklist> {};

TEST_P(OtherChecklistRoad, SaysWhenNoSlipIsFound) {
  RunMainJob();
  const OtherChecklist& screen = GetParam();
  Open(screen.programId, Where{});
  InForm(FocusedOn(screen.formStart), screen.formStart);
  InForm(Type("20240501", InConditionForm(screen.formStart)), screen.formStart, "20240501");
  TabTo("条件指示", "OK", 14);
  Key("Return", Asked("条件に合う伝票がありません。"));
  Key("Return", Field(screen.panePeriod));
}

INSTANTIATE_TEST_SUITE_P(
    Screens, OtherChecklistRoad,
    ::testing::Values(OtherChecklist{"P6361", "仕入日(D) 開始", "仕入年月日(D):"},
                      OtherChecklist{"P9461", "出荷日(D) 開始", "出荷年月日(D):"}));

// The purchase (P6361) and shipment (P9461) checklists on a site holding their slips, imported by
// keys on PX500: searched from 2024/05/01, both slips listed; the first approved by 操作 → 承認,
// the list showing the clerk as its approver; the checklist printed, counting the two slips.
struct ChecklistOfSlips {
  const char* programId;
  const char* arrows;  // PX500's entry of the slips' import
  const char* formStart;
  int kind;              // NDfhDkbn
  const char* question;  // asked before a single approval; "" for none
};

class ChecklistOfSlipsRoad : public ChecklistRoad,
                             public ::testing::WithParamInterface<ChecklistOfSlips> {};

TEST_P(ChecklistOfSlipsRoad, ListsApprovesAndPrintsItsSlips) {
  const ChecklistOfSlips& screen = GetParam();
  ImportByKeys("PX500", screen.arrows, screen.kind == 10 ? PurchaseLines(2) : ShipmentLines());
  const std::string kind = std::to_string(screen.kind);
  ASSERT_EQ(Sql("SELECT COUNT(*) FROM NDfh WHERE NDfhDkbn = " + kind), (Rows{{"2"}}));
  Open(screen.programId, Where{});
  InForm(FocusedOn(screen.formStart), screen.formStart);
  InForm(Type("20240501", InConditionForm(screen.formStart)), screen.formStart, "20240501");
  TabTo("条件指示", "OK", 14);
  Key("Return", Cell("DENNO", 0));
  Key("End", Cell("DENNO", 1));
  Key("ctrl+Home", Cell("DENNO", 0));
  Key("alt+o", Menu("次伝票(&N)"));
  Key("Down", Menu("承認(&A)"));
  if (*screen.question != '\0') {
    Key("Return", Box(screen.question, "はい(Y)"));
    Key("Return", Cell("DENNO", 0));
  } else {
    Key("Return", Cell("DENNO", 0));
  }
  EXPECT_EQ(Sql("SELECT NDfhDenno, NDfhCheckUserID FROM NDfh WHERE NDfhDkbn = " + kind +
                " ORDER BY NDfhDenno"),
            (Rows{{"1", "root"}, {"2", ""}}));
  Key("alt+f", Menu("プリンタの設定(&R)"));
  Key("p", Where{});
  EXPECT_EQ(FocusedOn("ファイル名(N):").Get("modal"), "印刷");
  const std::string printed = PrintedText(Key("Return", Cell("DENNO", 0)));
  EXPECT_NE(printed.find("件数：2 件"), std::string::npos) << printed;
}

INSTANTIATE_TEST_SUITE_P(Screens, ChecklistOfSlipsRoad,
                         ::testing::Values(ChecklistOfSlips{"P6361", "Down", "仕入日(D) 開始", 10,
                                                            "支払が済んだ伝票です。承認しますか？"},
                                           ChecklistOfSlips{"P9461", "Down Down Down",
                                                            "出荷日(D) 開始", 30, ""}),
                         [](const auto& info) { return std::string(info.param.programId); });

}  // namespace
}  // namespace clerk
