// The header walk over an item table: the stops the settings and the items' rules make, the
// checks run as items are left or passed, and where a refusal stops the walk.
#include "client/slipkit/ItemWalk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

using slipkit::ItemWalk;

// Five items and the grid (9): 0 a date, 1 a number stopping only under manual numbering, 2 a
// code always a stop, 3 checked only when left, 4 checked also when passed.
struct Table {
  bool autoNumber = false;
  std::vector<int32_t> refuse;   // the items whose check says No
  std::vector<std::string> log;  // each check run: its item and direction

  ItemWalk Walk() {
    std::vector<ItemWalk::Item> items;
    for (int32_t item = 0; item < 5; ++item) {
      ItemWalk::Item entry{item, 100 + item, item == 2 ? -1 : item};
      entry.check = [this, item](int direction) {
        log.push_back(std::to_string(item) + (direction > 0 ? "+" : "-"));
        return std::find(refuse.begin(), refuse.end(), item) == refuse.end();
      };
      items.push_back(entry);
    }
    items[1].qualifies = [this] { return ItemWalk::NumberTyped(autoNumber); };
    items[3].checkPassed = false;
    return ItemWalk(std::move(items), 9);
  }
};

TEST(ItemWalkTest, TheWalkGoesToTheNextStopCheckingWhatItLeavesAndPasses) {
  struct Case {
    const char* name;
    std::array<int32_t, 5> settings;  // TABSTOP00 to 04
    bool autoNumber;
    std::vector<int32_t> refuse;
    int32_t from, direction, to;
    std::vector<std::string> checks;
  } cases[] = {
      {"every stop", {1, 1, 1, 1, 1}, false, {}, 0, 1, 1, {"0+"}},
      {"the number passed under automatic numbering",
       {1, 1, 1, 1, 1},
       true,
       {},
       0,
       1,
       2,
       {"0+", "1+"}},
      {"the code is a stop without a setting", {1, 0, 0, 0, 0}, false, {}, 0, 1, 2, {"0+", "1+"}},
      {"an item checked only when left is passed unchecked",
       {1, 1, 1, 0, 0},
       false,
       {},
       2,
       1,
       9,
       {"2+", "4+"}},
      {"an item left is checked though passing skips it",
       {1, 1, 1, 1, 0},
       false,
       {},
       3,
       1,
       9,
       {"3+", "4+"}},
      {"a refusal of an item passed stops the walk",
       {1, 1, 1, 0, 0},
       false,
       {4},
       2,
       1,
       ItemWalk::kRefused,
       {"2+", "4+"}},
      {"back from the grid", {1, 1, 1, 1, 0}, false, {}, 9, -1, 3, {"4-"}},
      {"back past the items off", {1, 1, 1, 0, 0}, false, {}, 9, -1, 2, {"4-"}},
      {"back from the first stop stays", {0, 0, 1, 0, 0}, false, {}, 2, -1, 2, {"2-", "1-", "0-"}},
      {"an item not in the table walks as from the grid", {1, 1, 1, 1, 1}, false, {}, 61, 1, 9, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Table table{c.autoNumber, c.refuse, {}};
    ItemWalk walk = table.Walk();
    std::array<int32_t, 5> settings = c.settings;
    walk.ReadSettings(settings);
    EXPECT_EQ(c.direction > 0 ? walk.Forward(c.from) : walk.Backward(c.from), c.to);
    EXPECT_EQ(table.log, c.checks);
    if (c.to == ItemWalk::kRefused) {
      EXPECT_EQ(walk.refused(), c.refuse.front());
    }
  }
}

TEST(ItemWalkTest, AnItemsFieldSettingAndRulesAreAskedByItem) {
  Table table;
  ItemWalk walk = table.Walk();
  EXPECT_EQ(walk.FieldOf(3), 103);
  EXPECT_EQ(walk.ItemOfField(104), 4);
  EXPECT_EQ(walk.ItemOfField(999), -1);
  walk.SetSetting(3, false);
  EXPECT_FALSE(walk.IsSet(3));
  EXPECT_FALSE(walk.Stop(3));
  EXPECT_TRUE(walk.Stop(9)) << "the grid";
  table.autoNumber = true;
  EXPECT_TRUE(walk.IsSet(1));
  EXPECT_FALSE(walk.Qualifies(1));
  EXPECT_FALSE(walk.Stop(1));
  // A project class applies from its start date on, and only when in use.
  EXPECT_TRUE(ItemWalk::ProjectApplies(true, 20240401, 20240401));
  EXPECT_FALSE(ItemWalk::ProjectApplies(true, 20240401, 20240331));
  EXPECT_FALSE(ItemWalk::ProjectApplies(false, 0, 20240401));
  // Entering a project item: itself, back to where the input came from before its start date,
  // nowhere while unused or when it came from the project itself.
  EXPECT_EQ(ItemWalk::ProjectEntry(12, 11, true, 20240401, 20240401), 12);
  EXPECT_EQ(ItemWalk::ProjectEntry(12, 11, true, 20240401, 20240331), 11);
  EXPECT_EQ(ItemWalk::ProjectEntry(12, 12, true, 20240401, 20240331), std::nullopt);
  EXPECT_EQ(ItemWalk::ProjectEntry(12, 11, false, 0, 20240401), std::nullopt);
}

}  // namespace
