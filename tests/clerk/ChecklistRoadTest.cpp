// The sales slip checklist (J6361) as a clerk uses it, by keys alone.
#include <gtest/gtest.h>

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
  FocusState reopened = desk().Look();
  for (int i = 0; i < 20 && reopened.Get("focus.caption") != "売上日(D) 開始"; ++i)
    reopened = desk().Look();
  InForm(reopened, "売上日(D) 開始");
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

}  // namespace
}  // namespace clerk
