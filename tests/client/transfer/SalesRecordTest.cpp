// The sales and purchase slip types' rules in the check pass: their records by data version, the
// classes' rules for single values (with the messages the error list shows) and the detail
// lines a slip may hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "SlipImportFixture.h"
#include "SlipLines.h"
#include "client/transfer/HanyoSiire.h"
#include "client/transfer/HanyoUri.h"
#include "platform/com/Text.h"
#include "support/TempHome.h"

namespace {

using transfer_test::Items;
using transfer_test::PurchaseLine;
using transfer_test::SalesLine;

using MakeSlipType = std::function<std::unique_ptr<transfer::CHanyoBase>()>;

// Returned through the base class so that CheckLines can drive sales and purchase slips with the
// same calls; each call gives a new object, so no slip key or line count carries over from an
// earlier check.
std::unique_ptr<transfer::CHanyoBase> MakeSales() {
  return std::make_unique<transfer::CHanyoUri>();
}
std::unique_ptr<transfer::CHanyoBase> MakePurchases() {
  return std::make_unique<transfer::CHanyoSiire>();
}

// The check pass over the lines: the result of each line and the run's error list.
struct Checked {
  // One entry per line in file order: 0 is accepted, 1 is an error, and 2 is what the tax line
  // gets in the 200-line test.
  std::vector<int32_t> results;
  std::string errors;
};

// Runs the check pass alone, in the order a caller has to keep: company dates and settings first,
// then the file check, the preparation, the lines one by one, and the closing of the input before
// the error list is read. The transfer pass never starts, so nothing here depends on stored slips.
// Every call replaces slips.txt in the folder, which lets a table of rules share one temporary
// home.
Checked CheckLines(const std::string& folder, const MakeSlipType& make,
                   const std::vector<std::string>& lines) {
  const std::string file = folder + "/slips.txt";
  {
    // The inner block closes the stream, so the whole file is on disk before CheckImportFile opens
    // it. Binary mode keeps the bytes exactly as the test built them.
    std::ofstream out(file, std::ios::binary);
    for (const auto& line : lines)
      out << line << "\n";
  }
  const auto slipType = make();
  // This base date is what the date rows of the rule tables are measured against: 20240131 is
  // refused, while 20240201 itself is accepted.
  slipType->SetCompanyInfo(20240201);
  slipType->SetLastAllowedDate(20251231);
  transfer::HanyoSettings settings;
  settings.importFile = file;
  // The lines go out as the bytes of the source literals, without the CP932 conversion that
  // SlipImportFixture::Import does before it passes 3 here; setting and bytes have to change
  // together.
  settings.charCode = 1;
  slipType->TakeScreenSettings(settings);
  EXPECT_TRUE(slipType->CheckImportFile());
  int32_t count = 0;
  EXPECT_TRUE(slipType->PrepareTransfer(count));
  Checked checked;
  // ReadLine gives an empty result at the end of the input, which ends the loop. A refused line
  // does not stop it, so later lines still get their own result.
  while (auto line = slipType->ReadLine())
    checked.results.push_back(slipType->CheckLine(*line));
  slipType->CloseInput();
  checked.errors = transfer_test::SlipImportFixture::ReadUtf16(slipType->ErrorListPath());
  return checked;
}

// A version's list keeps the items it does not use and only clears their flag, so item n stays at
// index n - 1 in every version while its field position in the file may move.
size_t UsedItems(const transfer::ItemList& items) {
  return static_cast<size_t>(
      std::count_if(items.begin(), items.end(), [](const auto& item) { return item.used; }));
}

// Indexes are item numbers less one: 54 and 57 are items 55 and 58, whose length grows from 9 to
// 10 with version 2. Version 4 adds three used items (98 to 101), and item 34 moves from field 31
// to field 34, so all three lie ahead of it.
TEST(SalesRecord, ItemsByDataVersion) {
  struct Row {
    int32_t version;
    size_t used;
    int32_t sellingPriceLength;
    // The field that holds item 34 "枝番" (1-based).
    size_t branchField;
  };
  for (const Row& row : {Row{1, 92, 9, 31}, Row{2, 92, 10, 31}, Row{3, 98, 10, 31},
                         Row{4, 101, 10, 34}, Row{5, 102, 10, 34}}) {
    SCOPED_TRACE(row.version);
    transfer::ItemList items;
    transfer::BuildUriItems(row.version, items);
    ASSERT_EQ(items.size(), 102u);
    EXPECT_EQ(UsedItems(items), row.used);
    EXPECT_EQ(items[54].length, row.sellingPriceLength);
    EXPECT_EQ(items[57].length, row.sellingPriceLength);
    EXPECT_EQ(items[33].name, "枝番");
    // Counting the used items up to and including item 34 gives its 1-based field: in version 3
    // three of the 34 are unused, so it is field 31.
    const auto before = std::count_if(items.begin(), items.begin() + 34,
                                      [](const auto& item) { return item.used; });
    EXPECT_EQ(static_cast<size_t>(before), row.branchField);
    // The last item is checked in every version, although only version 5 uses all 102; the name
    // has to be there even when the item is unused.
    EXPECT_EQ(items[101].name, "予備項目 文字列3");
  }
}

// Versions 1 and 2 use 81 of the 87 items and differ in the length of item 45; version 3 uses them
// all.
TEST(PurchaseRecord, ItemsByDataVersion) {
  struct Row {
    int32_t version;
    size_t used;
    int32_t standardCostLength;
  };
  for (const Row& row : {Row{1, 81, 9}, Row{2, 81, 10}, Row{3, 87, 10}}) {
    SCOPED_TRACE(row.version);
    transfer::ItemList items;
    transfer::BuildSiireItems(row.version, items);
    ASSERT_EQ(items.size(), 87u);
    EXPECT_EQ(UsedItems(items), row.used);
    EXPECT_EQ(items[44].length, row.standardCostLength);
    EXPECT_EQ(items[5].name, "伝票№");
    // Item 56 "プロジェクト１コード" is the 50th field of a version 2 line.
    if (row.version == 2) {
      // Six of the first 56 items are unused in version 2, and 56 - 6 = 50. Those are all the
      // unused items of that version (87 - 81), so every item after 56 is used.
      const auto before = std::count_if(items.begin(), items.begin() + 56,
                                        [](const auto& item) { return item.used; });
      EXPECT_EQ(before, 50);
    }
  }
}

// A row changes a good line by item number, so it should break one rule only; where a change would
// upset another value, the row adjusts that value too.
struct RuleRow {
  std::string what;
  Items items;
  std::string message;  // "" when the line is accepted
};

// The texts are looked for inside the error list, not compared with the whole of it, so they have
// to match the wording shown to the user character for character.
const std::string kBadDate = "不正な日付が使用されています";
const std::string kInvalid = "有効ではない値が使用されています";
const std::string kEmpty = "値が使用されていません";
const std::string kDigits = "整数部または小数部の桁数が不正です";

// Every row is a file of its own with a new slip type, so the order of the rows does not matter
// and each may use the same slip number.
void ExpectRules(const MakeSlipType& make, const std::vector<RuleRow>& rows,
                 const std::function<std::string(const Items&)>& line) {
  nuvo_test::TempHome home;
  for (const RuleRow& row : rows) {
    SCOPED_TRACE(row.what);
    const Checked checked = CheckLines(home.path(), make, {line(row.items)});
    // Stops the whole table when a line gives no result or several, since the next check reads the
    // first entry.
    ASSERT_EQ(checked.results.size(), 1u);
    EXPECT_EQ(checked.results[0], row.message.empty() ? 0 : 1) << checked.errors;
    if (!row.message.empty()) {
      EXPECT_NE(checked.errors.find(row.message), std::string::npos) << checked.errors;
    }
  }
}

TEST(SalesRecord, ClassRulesAsATable) {
  // The base line is quantity 2 at price 400, amount 800. The case rows set quantity 5 and so
  // amount 2000 (5 x 400), which leaves the cases as the only conflict: -1 case of 10 is -10
  // against 5. In the sign rows, 1 x -100 is -100 against an amount of 100, and a cost of 2 x -10
  // is -20 against 20. The price 12345678.9 is ten characters with its point, one too many for
  // version 1.
  const std::vector<RuleRow> rows = {
      {"a good line", {}, ""},
      {"slip class 7", {{2, "7"}}, kInvalid},
      {"slip class 6", {{2, "6"}}, ""},
      {"slip class 8", {{2, "8"}}, ""},
      {"slip class 9", {{2, "9"}}, ""},
      {"sales date before the base date", {{3, "20240131"}}, kBadDate},
      {"sales date on the base date", {{3, "20240201"}}, ""},
      {"master kind 5", {{36, "5"}}, kInvalid},
      {"goods without warehouse", {{44, ""}}, kEmpty},
      {"a comment line without warehouse", {{36, "4"}, {44, ""}, {45, "9"}, {52, ""}}, ""},
      {"goods with line class 9", {{45, "9"}}, kInvalid},
      {"a discount with line class 0", {{36, "1"}, {45, "0"}}, kInvalid},
      {"quantity 5 with cases -1", {{46, "10"}, {47, "-1"}, {48, "5"}, {52, "2000"}}, kInvalid},
      {"quantity 5 with cases 0", {{46, "10"}, {47, "0"}, {48, "5"}, {52, "2000"}}, ""},
      {"cases without a pack quantity", {{47, "2"}}, kInvalid},
      {"goods without quantity", {{48, ""}}, kEmpty},
      {"goods of quantity 0", {{48, "0"}}, kInvalid},
      {"a discount of 999.99", {{36, "3"}, {45, "9"}, {48, "999.99"}}, ""},
      {"a discount of 1000", {{36, "3"}, {45, "9"}, {48, "1000"}}, kInvalid},
      {"goods without amount", {{52, ""}}, kEmpty},
      {"amount 100 from a negative price", {{48, "1"}, {50, "-100"}, {52, "100"}}, kInvalid},
      {"amount 0 whatever the price", {{48, "1"}, {50, "-100"}, {52, "0"}}, ""},
      {"cost amount of the other sign", {{53, "-5"}}, kInvalid},
      {"cost amount against cost price and quantity", {{51, "-10"}, {53, "20"}}, kInvalid},
      {"version 1: ten-wide selling price", {{1, "1"}, {55, "12345678.9"}}, "項目の長さが不正です"},
      {"version 2: ten-wide selling price", {{1, "2"}, {55, "12345678.9"}}, ""},
      {"version 3: a product item of eleven digits", {{65, "12345678901"}}, kDigits},
      {"version 3: a whole product item", {{65, "12"}}, ""},
      {"version 3: a product item with decimals", {{65, "1.5"}}, kDigits},
      {"without account tax code", {{63, ""}}, kEmpty},
  };
  ExpectRules(MakeSales, rows, [](const Items& items) { return SalesLine(1, items); });
}

TEST(PurchaseRecord, ClassRulesAsATable) {
  const std::string classForAccount = "仕入科目に対して不正な伝区が使用されています";
  // The same rules sit at other item numbers than in the sales record: master kind 28, line class
  // 37, pack quantity 38, cases 39, quantity 40, price 42, amount 43. The base price is 300, so
  // quantity 5 needs amount 1500. Slip class 5 is valid alone and refused only together with
  // account kind 1, under a message of its own.
  const std::vector<RuleRow> rows = {
      {"a good line", {}, ""},
      {"slip class 7", {{2, "7"}}, kInvalid},
      {"slip class 6", {{2, "6"}}, ""},
      {"slip class 5 on account kind 0", {{2, "5"}}, ""},
      {"slip class 5 on account kind 1", {{2, "5"}, {3, "1"}}, classForAccount},
      {"account kind 2", {{3, "2"}}, kInvalid},
      {"arrival before the base date", {{4, "20240131"}}, kBadDate},
      {"master kind 5", {{28, "5"}}, kInvalid},
      {"goods without warehouse", {{36, ""}}, kEmpty},
      {"goods with line class 9", {{37, "9"}}, kInvalid},
      {"a discount with line class 0", {{28, "1"}, {37, "0"}}, kInvalid},
      {"quantity 5 with cases -1", {{38, "10"}, {39, "-1"}, {40, "5"}, {43, "1500"}}, kInvalid},
      {"quantity 5 with cases 0", {{38, "10"}, {39, "0"}, {40, "5"}, {43, "1500"}}, ""},
      {"goods of quantity 0", {{40, "0"}}, kInvalid},
      {"a discount of 999.99", {{28, "3"}, {37, "9"}, {40, "999.99"}}, ""},
      {"a discount of 1000", {{28, "3"}, {37, "9"}, {40, "1000"}}, kInvalid},
      {"goods without amount", {{43, ""}}, kEmpty},
      {"amount 100 from a negative price", {{40, "1"}, {42, "-100"}, {43, "100"}}, kInvalid},
      {"version 1: ten-wide standard cost", {{1, "1"}, {45, "12345678.9"}}, "項目の長さが不正です"},
      {"version 2: ten-wide standard cost", {{1, "2"}, {45, "12345678.9"}}, ""},
      {"version 3: a purchase item with decimals", {{53, "1.5"}}, kDigits},
      {"without account tax code", {{49, ""}}, kEmpty},
  };
  ExpectRules(MakePurchases, rows, [](const Items& items) { return PurchaseLine(1, items); });
}

// Takes the first version after the last known one of each type: 6 for sales, which ends at 5, and
// 4 for purchases, which ends at 3. A new data version has to move these numbers up.
TEST(SalesRecord, AFileOfAnUnknownVersionIsRefused) {
  nuvo_test::TempHome home;
  for (const auto& [make, line] :
       {std::pair{MakeSlipType(MakeSales), SalesLine(1, {{1, "6"}})},
        std::pair{MakeSlipType(MakePurchases), PurchaseLine(1, {{1, "4"}})}}) {
    const Checked checked = CheckLines(home.path(), make, {line});
    ASSERT_EQ(checked.results.size(), 1u);
    EXPECT_EQ(checked.results[0], 1);
    EXPECT_NE(checked.errors.find("受入不可能なデータバージョンが使用されています"),
              std::string::npos)
        << checked.errors;
  }
}

TEST(SalesRecord, ASlipHoldsAtMost200CountedLines) {
  nuvo_test::TempHome home;
  for (const auto& [make, line, taxLine] :
       {std::tuple{MakeSlipType(MakeSales), SalesLine(7), SalesLine(7, {{36, "7"}, {45, "9"}})},
        std::tuple{MakeSlipType(MakePurchases), PurchaseLine(7),
                   PurchaseLine(7, {{28, "7"}, {37, "9"}})}}) {
    // All lines carry slip number 7 and the same key values, so they count towards one slip.
    std::vector<std::string> lines(200, line);
    lines.insert(lines.begin() + 100, taxLine);  // a tax line is not counted
    lines.push_back(line);
    // A second line over the limit shows that the refusal goes on and is not given just once.
    lines.push_back(line);
    const Checked checked = CheckLines(home.path(), make, lines);
    // The file has 100 lines, the tax line at index 100, and 100 more up to index 200. Counting
    // the tax line would already refuse index 200; as it is not counted, the 201st and 202nd
    // counted lines are at 201 and 202.
    std::vector<int32_t> expected(203, 0);
    expected[100] = 2;
    expected[201] = expected[202] = 1;
    EXPECT_EQ(checked.results, expected);
    EXPECT_NE(checked.errors.find("明細数が200超えています"), std::string::npos);
  }
}

TEST(SalesRecord, SlipKeysBreakOnEveryPart) {
  nuvo_test::TempHome home;
  // Same number and date, another customer: a second slip of one line each, so 200 + 1 lines
  // pass.
  std::vector<std::string> sales(200, SalesLine(9));
  sales.push_back(SalesLine(9, {{6, "C001"}}));
  EXPECT_EQ(CheckLines(home.path(), MakeSales, sales).results, std::vector<int32_t>(201, 0));
  std::vector<std::string> purchases(200, PurchaseLine(9));
  purchases.push_back(PurchaseLine(9, {{3, "1"}}));
  EXPECT_EQ(CheckLines(home.path(), MakePurchases, purchases).results,
            std::vector<int32_t>(201, 0));
}

}  // namespace
