// The sales detail list (J6390) as a clerk uses it, by keys alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "clerk/ClerkRoad.h"

namespace clerk {
namespace {

class DetailListRoad : public ClerkRoad {
 protected:
  // A step inside the condition form (a dialog, which the report shows as a modal window): the
  // keyboard must be on the form's field `caption`, the field showing `text` when given.
  static void InForm(const FocusState& state, const std::string& caption,
                     const std::string& text = {}) {
    EXPECT_EQ(state.Get("modal"), "条件指示") << state.Describe();
    EXPECT_EQ(state.Get("focus.caption"), caption) << state.Describe();
    if (!text.empty()) {
      EXPECT_EQ(state.Get("focus.text"), text) << state.Describe();
    }
  }
  std::string StoredConditions() const {
    std::ifstream file(desk().home() + "/NUVOHSJ.CFG");
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
  }
  const Desk& desk() const { return const_cast<DetailListRoad*>(this)->ClerkRoad::desk(); }
};

// A new site has no lines: the list says so. The condition form (操作 → 条件指示) opens on the
// period's start in Japanese; a date that is no calendar day is refused by its box, the field
// gets the last date back, and Escape leaves the form with nothing stored, the keyboard on the
// list's period.
TEST_F(DetailListRoad, TheConditionFormRefusesABadDate) {
  Open("J6390", Box("条件に合うデータがありません。", "OK"));
  // Answered, the list's start date takes the keyboard (the report names no active window
  // for this first box of the screen's start, so only the next step's focus is checked).
  Key("Return", Where{});
  Key("alt+o Down Return", Where{});
  // The form takes the keyboard a moment after it shows.
  InForm(FocusedOn("集計期間(D) 開始"), "集計期間(D) 開始");
  InForm(Type("20241399", InConditionForm("集計期間(D) 開始")), "集計期間(D) 開始", "20241399");
  Key("Return", Asked("日付が正しくありません。"));
  InForm(Key("Return", InConditionForm("集計期間(D) 開始")), "集計期間(D) 開始", "2019/04/01");
  const FocusState back = Key("Escape", Field(""));
  EXPECT_EQ(back.Get("focus.text"), "2019/04/01") << back.Describe();
  EXPECT_EQ(StoredConditions().find("20241399"), std::string::npos);
}

// The main job's sales slip of two lines: the list opens on its rows (two lines, the customer,
// the slip and period totals), the first row current, and the arrows, Ctrl+End and Ctrl+Home
// walk them.
TEST_F(DetailListRoad, ListsTheLinesOfTheLiveSlip) {
  RunMainJob();
  Open("J6390", Cell("DENBAN", 0));
  Key("Down", Cell("DENBAN", 1));
  Key("ctrl+End", Cell("DENBAN", 7));
  Key("ctrl+Home", Cell("DENBAN", 0));
}

// The main job's slip: from the slip number Right walks every shown column of the row to the last
// (備考), the grid scrolling to each, and stays there; Home goes back to the first column and End
// to the last; Ctrl+End lands on the last row (the grand total) and Ctrl+Home on the first;
// Ctrl+C copies the row as 編集 → コピー does.
TEST_F(DetailListRoad, EveryColumnIsReachedByKeys) {
  RunMainJob();
  Open("J6390", Cell("DENBAN", 0));
  const std::vector<std::string> columns = {"KUBUN",   "NAME",   "DENKU",  "SEIKYUBI",  "JUCHU",
                                            "CYKCODE", "BUMON",  "TANTO",  "TYAKUNIBI", "PJ3CODE",
                                            "PJ1CODE", "SOUKO",  "NYUSU",  "HAKOSU",    "SURYO",
                                            "TANI",    "TANKA",  "URIAGE", "KAKAKU",    "RIEKI",
                                            "SITEM1",  "SITEM2", "UITEM1", "UITEM3",    "BIKOU"};
  for (const std::string& column : columns)
    Key("Right", Cell(column, 0));
  Key("Right", Cell("BIKOU", 0));
  Key("Home", Cell("URIAGEBI", 0));
  Key("End", Cell("BIKOU", 0));
  Key("ctrl+Left", Cell("URIAGEBI", 0));
  Key("ctrl+Right", Cell("BIKOU", 0));
  Key("Left", Cell("UITEM3", 0));
  Key("ctrl+End", Cell("UITEM3", 7));
  Key("ctrl+Home", Cell("UITEM3", 0));
  Key("ctrl+c", Cell("UITEM3", 0));
  const std::string copied = desk().Clipboard();
  EXPECT_EQ(copied.rfind("売上日\t伝票番号\t", 0), 0u) << copied;
  EXPECT_EQ(std::count(copied.begin(), copied.end(), '\n'), 2) << copied;  // header and row
}

// 操作 → 出力項目の選択 offers the list's display items by their names, each as the list shows it,
// the keyboard on the first; 消費税 switched on by Space and confirmed, the list is read again
// with its tax column, which the keys reach after 売上, and the choice is stored.
TEST_F(DetailListRoad, TheDisplayItemsAreChosenAndTheTaxSwitchApplied) {
  RunMainJob();
  Open("J6390", Cell("DENBAN", 0));
  const Where first = InDialog("表示項目の指定", "伝区");
  Key("alt+o s", first);
  TabTo("表示項目の指定", "消費税", 40);
  Key("space", InDialog("表示項目の指定", "消費税"));
  TabTo("表示項目の指定", "OK", 40);
  Key("Return", Cell("DENBAN", 0));
  EXPECT_NE(StoredConditions().find("sh_item_tax=s:1"), std::string::npos) << StoredConditions();
  Key("End", Cell("BIKOU", 0));
  for (const char* column : {"UITEM3", "UITEM1", "SITEM2", "SITEM1", "RIEKI", "KAKAKU", "ZEI"})
    Key("Left", Cell(column, 0));
  Key("Left", Cell("URIAGE", 0));
  Key("Right", Cell("ZEI", 0));
}

// Searched again through the condition form from 2024/05/01 with no end, the list shows the
// same rows and they take the keyboard, the first row current; the list's period shows the
// start stored, and Tab from it reaches the rows again.
TEST_F(DetailListRoad, SearchedAgainFromTheFormListsTheSameLines) {
  RunMainJob();
  Open("J6390", Cell("DENBAN", 0));
  Key("alt+o Down Return", Where{});
  InForm(FocusedOn("集計期間(D) 開始"), "集計期間(D) 開始");
  InForm(Type("20240501", InConditionForm("集計期間(D) 開始")), "集計期間(D) 開始", "20240501");
  TabTo("条件指示", "OK", 30);
  Key("Return", Cell("DENBAN", 0));
  EXPECT_NE(StoredConditions().find("20240501"), std::string::npos);
  EXPECT_EQ(Key("shift+Tab shift+Tab", Field("")).Get("focus.text"), "2024/05/01");
  Key("Tab Tab", Cell("DENBAN", 0));
  Key("ctrl+End", Cell("DENBAN", 7));
}

// A range's codes refer to the master its item names: with 商品 chosen for range 1, F8 on its
// start code opens the products' reference window, which takes the keyboard; Enter takes the
// first product into the field and gives the keyboard back to it.
TEST_F(DetailListRoad, ARangesCodeIsChosenFromItsMasterByF8) {
  RunMainJob();
  Open("J6390", Cell("DENBAN", 0));
  Key("alt+o Down Return", Where{});
  InForm(FocusedOn("集計期間(D) 開始"), "集計期間(D) 開始");
  for (const char* next : {"集計期間 終了", "集計の単位(G)", "明細の表示(B)", "範囲1(1) 項目"})
    InForm(Key("Tab", InConditionForm(next)), next);
  InForm(Key("Down", InConditionForm("範囲1(1) 項目")), "範囲1(1) 項目", "得意先");
  InForm(Key("Down", InConditionForm("範囲1(1) 項目")), "範囲1(1) 項目", "商品");
  InForm(Key("Tab", InConditionForm("範囲1 開始コード")), "範囲1 開始コード");
  Key("F8", Where{});
  const FocusState reference = FocusedOn("検索(F):");
  EXPECT_EQ(reference.Get("focus.caption"), "検索(F):") << reference.Describe();
  InForm(Key("Return", InConditionForm("範囲1 開始コード")), "範囲1 開始コード", "P001");
  // Left by Escape, the form gives the keyboard back to the rows it was opened from.
  Key("Escape", Cell("DENBAN", 0));
}

// The purchase (P6390) and goods-issue (P9470) detail lists on a site without their slips: the
// list says so; the condition form opens in Japanese, and searched, the list says so again and
// the keyboard is on the list's period, which shows the start typed and is stored.
class OtherDetailListRoad : public DetailListRoad,
                            public ::testing::WithParamInterface<const char*> {};

TEST_P(OtherDetailListRoad, SaysWhenNoLineIsFound) {
  RunMainJob();
  Open(GetParam(), Box("条件に合うデータがありません。", "OK"));
  Key("Return", Where{});
  Key("alt+o Down Return", Where{});
  InForm(FocusedOn("集計期間(D) 開始"), "集計期間(D) 開始");
  InForm(Type("20240501", InConditionForm("集計期間(D) 開始")), "集計期間(D) 開始", "20240501");
  TabTo("条件指示", "OK", 30);
  Key("Return", Box("条件に合うデータがありません。", "OK"));
  EXPECT_EQ(Key("Return", Field("")).Get("focus.text"), "2024/05/01");
  EXPECT_NE(StoredConditions().find("20240501"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Screens, OtherDetailListRoad, ::testing::Values("P6390", "P9470"));

// The purchase (P6390) and shipment (P9470) detail lists on a site holding their slips, imported
// by keys on PX500: the list opens on their lines; the name column's header names what it lists
// as the copy does (the purchase list its suppliers); Ctrl+End lands on the grand total; the list
// is printed with its lines.
struct ListOfSlips {
  const char* programId;
  const char* arrows;  // PX500's entry of the slips' import
  const char* toName;  // from the slip number to the name column
  const char* nameHeading;
};

class ListOfSlipsRoad : public DetailListRoad, public ::testing::WithParamInterface<ListOfSlips> {};

TEST_P(ListOfSlipsRoad, ListsNamesAndPrintsItsLines) {
  const ListOfSlips& screen = GetParam();
  const bool purchase = std::string(screen.programId) == "P6390";
  ImportByKeys("PX500", screen.arrows, purchase ? PurchaseLines(2) : ShipmentLines());
  Open(screen.programId, Cell("DENBAN", 0));
  const FocusState name = Key(screen.toName, Cell("NAME", 0));
  EXPECT_EQ(name.Get("grid.heading"), screen.nameHeading) << name.Describe();
  Key("ctrl+c", Cell("NAME", 0));
  const std::string copied = desk().Clipboard();
  EXPECT_NE(copied.find(std::string("\t") + screen.nameHeading + "\t"), std::string::npos)
      << copied;
  const FocusState end = Key("ctrl+End", Where{});
  EXPECT_EQ(end.Get("grid.key"), "NAME") << end.Describe();
  Key("alt+f p", Where{});
  EXPECT_EQ(FocusedOn("ファイル名(N):").Get("modal"), "印刷");
  const FocusState printed = Key("Return", Where{});
  const std::string status = printed.Get("status");
  const std::string said = "印刷しました：";
  ASSERT_NE(status.find(said), std::string::npos) << printed.Describe();
  const std::string file = status.substr(status.find(said) + said.size());
  const std::string text = desk().PdfText(file.substr(0, file.find(" |")));
  EXPECT_NE(text.find(purchase ? "北海道食品" : "大阪物産"), std::string::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(Screens, ListOfSlipsRoad,
                         ::testing::Values(ListOfSlips{"P6390", "Down", "Right Right", "仕入先名"},
                                           ListOfSlips{"P9470", "Down Down Down", "Right",
                                                       "得意先名"}),
                         [](const auto& info) { return std::string(info.param.programId); });

}  // namespace
}  // namespace clerk
