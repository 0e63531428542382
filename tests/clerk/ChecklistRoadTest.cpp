// The sales slip checklist (J6361) as a clerk uses it, by keys alone.
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <string>

#include "clerk/ClerkRoad.h"

namespace clerk {
namespace {

class ChecklistRoad : public ClerkRoad {
 protected:
  // A step inside the condition form (a dialog, which the report shows as a modal window): the
  // keyboard must be on the form's field `caption`, the field showing `text` when given.
  void InForm(const FocusState& state, const std::string& caption, const std::string& text = {}) {
    EXPECT_EQ(state.Get("modal"), "条件指示") << state.Describe();
    EXPECT_EQ(state.Get("modal.kind"), "dialog") << state.Describe();
    EXPECT_EQ(state.Get("focus.caption"), caption) << state.Describe();
    if (!text.empty())
      EXPECT_EQ(state.Get("focus.text"), text) << state.Describe();
  }
  // The screen once the keyboard is on the control `caption` (a dialog takes it a moment after
  // it shows); the last look after a bounded number of looks.
  FocusState FocusedOn(const std::string& caption) {
    FocusState state = desk().Look();
    for (int i = 0; i < 20 && state.Get("focus.caption") != caption; ++i)
      state = desk().Look();
    return state;
  }
};

// The screen opens on its condition form, in Japanese, on the period's start. A date that is no
// calendar day is refused by its box and the keyboard comes back to the field; cancelled, the
// form stores nothing and the keyboard goes to the slip pane's period. Opened again from the
// menu and confirmed on a site without slips, the search says so in the list's own words.
TEST_F(ChecklistRoad, TheConditionFormRefusesABadDateAndAnEmptySearchSaysSo) {
  InForm(Open("J6361", Where{}), "売上日(D) 開始");
  InForm(Type("20241399", Where{}), "売上日(D) 開始", "20241399");
  // The date control's own box (the report names no focused button in it).
  EXPECT_EQ(Key("Return", Where{}).Get("modal.text"), "日付が正しくありません。");
  InForm(Key("Return", Where{}), "売上日(D) 開始");
  Key("Escape", Field("売上年月日(D):"));
  Key("alt+e Up Return", Where{});
  // The form takes the keyboard a moment after it shows.
  InForm(FocusedOn("売上日(D) 開始"), "売上日(D) 開始");
  InForm(Type("20260301", Where{}), "売上日(D) 開始", "20260301");
  // The end date (the report reads the caption of the line above it).
  EXPECT_EQ(Key("Tab", Where{}).Get("focus.text"), "2026/12/30");
  const FocusState ok = Key("Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab", Where{});
  EXPECT_EQ(ok.Get("focus.text"), "OK") << ok.Describe();
  // The list's own words (its OK takes the keyboard a moment after the box shows).
  EXPECT_EQ(Key("Return", Where{}).Get("modal.text"), "条件に合う伝票がありません。");
  Key("Return", Field("売上年月日(D):"));
  EXPECT_TRUE(Sql("SELECT NDfhID FROM NDfh").empty());
}

// On the main job's sales slip (approved, then billed): searched from 2024/05/01, the list has
// the keyboard on the slip. 操作 → 承認解除 asks whether a billed slip's approval goes, はい
// focused; answered, the keyboard is back on the list and the slip holds no approval. 操作 →
// 承認 asks the same of a billed slip and stores the clerk's approval of today.
TEST_F(ChecklistRoad, WithdrawsAndGivesBackTheApprovalOfABilledSlip) {
  RunMainJob();
  InForm(Open("J6361", Where{}), "売上日(D) 開始");
  InForm(Type("20240501", Where{}), "売上日(D) 開始", "20240501");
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

  InForm(Open("J6361", Where{}), "売上日(D) 開始");
  InForm(Type("20240501", Where{}), "売上日(D) 開始", "20240501");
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
  InForm(Open(screen.programId, Where{}), screen.formStart);
  InForm(Type("20240501", Where{}), screen.formStart, "20240501");
  TabTo("条件指示", "OK", 14);
  EXPECT_EQ(Key("Return", Where{}).Get("modal.text"), "条件に合う伝票がありません。");
  Key("Return", Field(screen.panePeriod));
}

INSTANTIATE_TEST_SUITE_P(
    Screens, OtherChecklistRoad,
    ::testing::Values(OtherChecklist{"P6361", "仕入日(D) 開始", "仕入年月日(D):"},
                      OtherChecklist{"P9461", "出荷日(D) 開始", "出荷年月日(D):"}));

}  // namespace
}  // namespace clerk
