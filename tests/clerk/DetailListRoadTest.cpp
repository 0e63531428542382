// The sales detail list (J6390) as a clerk uses it, by keys alone.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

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
    if (!text.empty())
      EXPECT_EQ(state.Get("focus.text"), text) << state.Describe();
  }
  std::string StoredConditions() const {
    std::ifstream file(desk().home() + "/NUVOHSJ.CFG");
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
  }
  // The screen once the keyboard is on the form's field `caption`; the last look after a
  // bounded number of looks.
  FocusState FormFocused(const std::string& caption) {
    FocusState state = ClerkRoad::desk().Look();
    for (int i = 0; i < 20 && state.Get("focus.caption") != caption; ++i)
      state = ClerkRoad::desk().Look();
    return state;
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
  InForm(FormFocused("集計期間(D) 開始"), "集計期間(D) 開始");
  InForm(Type("20241399", Where{}), "集計期間(D) 開始", "20241399");
  EXPECT_EQ(Key("Return", Where{}).Get("modal.text"), "日付が正しくありません。");
  InForm(Key("Return", Where{}), "集計期間(D) 開始", "2019/04/01");
  const FocusState back = Key("Escape", Field(""));
  EXPECT_EQ(back.Get("focus.text"), "2019/04/01") << back.Describe();
  EXPECT_EQ(StoredConditions().find("20241399"), std::string::npos);
}

}  // namespace
}  // namespace clerk
