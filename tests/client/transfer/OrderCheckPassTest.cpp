// The order-received slip type's rules in the check pass: its record by data version, the
// class's rules for single values and the detail lines a slip may hold.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "OrderLines.h"
#include "client/transfer/HanyoJuc.h"
#include "platform/com/Text.h"
#include "support/TempHome.h"

namespace {

using transfer_test::OrderLine;

// Converts the UTF-16LE list, so the tests can search it with ordinary string literals.
std::string ReadList(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  return com::text::FromUtf16Le(bytes);
}

// The check pass over the lines: the result of each line and the run's error list.
struct Checked {
  std::vector<int32_t> results;
  std::string errors;
};

// Each call writes the file anew, replacing the one before, and uses its own slip type object, so
// calls in one folder don't influence each other's results.
Checked CheckLines(const std::string& folder, const std::vector<std::string>& lines) {
  const std::string file = folder + "/orders.txt";
  {
    // The inner block closes the stream, which puts all lines on disk before the slip type opens
    // the file.
    std::ofstream out(file, std::ios::binary);
    for (const auto& line : lines)
      out << line << "\n";
  }
  transfer::CHanyoJuc slipType;
  // The company date is the lower limit for order dates: in the rules table 20240131 is refused
  // and 20240201 passes.
  slipType.SetCompanyInfo(20240201);
  transfer::HanyoSettings settings;
  settings.importFile = file;
  settings.charCode = 1;
  slipType.TakeScreenSettings(settings);
  EXPECT_TRUE(slipType.CheckImportFile());
  int32_t count = 0;
  EXPECT_TRUE(slipType.PrepareTransfer(count));
  Checked checked;
  while (auto line = slipType.ReadLine())
    checked.results.push_back(slipType.CheckLine(*line));
  slipType.CloseInput();
  // The path belongs to this run's object, so the list is read before the object goes out of
  // scope.
  checked.errors = ReadList(slipType.ErrorListPath());
  return checked;
}

TEST(OrderRecord, ItemsByDataVersion) {
  struct Row {
    int32_t version;
    size_t used;
    int32_t sellingPriceLength;
  };
  // The list has 94 items in every version; an older version marks the later ones as unused
  // instead of leaving them out, so an index means the same item throughout.
  for (const Row& row : {Row{1, 86, 9}, Row{2, 86, 10}, Row{3, 92, 10}, Row{4, 94, 10}}) {
    SCOPED_TRACE(row.version);
    transfer::ItemList items;
    transfer::BuildJucItems(row.version, items);
    // Fatal, because the fixed indexes below, up to 80, would otherwise read past the end of a
    // shorter list.
    ASSERT_EQ(items.size(), 94u);
    EXPECT_EQ(static_cast<size_t>(std::count_if(items.begin(), items.end(),
                                                [](const auto& item) { return item.used; })),
              row.used);
    // The index counts from 0 while OrderLine counts items from 1: index 46 is item 47, the
    // selling price in the rules table.
    EXPECT_EQ(items[46].length, row.sellingPriceLength);
    EXPECT_EQ(items[49].length, row.sellingPriceLength);
    EXPECT_EQ(items[0].name, "データバージョン");
    EXPECT_EQ(items[80].name, "ヘッダ予備項目 文字列3");
  }
}

TEST(OrderRecord, ClassRulesAsATable) {
  nuvo_test::TempHome home;
  struct Row {
    std::string what;
    // Replacements for single items of the standard order line, keyed by item number from 1. An
    // empty map gives the good line.
    std::map<int32_t, std::string> items;
    std::string message;  // "" when the line is accepted
  };
  const std::string badDate = "不正な日付が使用されています";
  const std::string invalid = "有効ではない値が使用されています";
  const std::string empty = "値が使用されていません";
  // Each row changes as little as its rule needs. Quantity 10 at price -100 calls for a negative
  // amount, so 1000 is refused; at price 0 no sign follows and 1000 passes. "1234567.89" has ten
  // characters, too many for the nine of version 1 but not for the ten of version 2. Boxes, pack
  // quantity and quantity must agree in sign, so 10 times -1 against 5 fails.
  const std::vector<Row> rows = {
      {"a good line", {}, ""},
      {"order date before the company date", {{3, "20240131"}}, badDate},
      {"order date on the company date", {{3, "20240201"}}, ""},
      {"delivery before the order", {{4, "20240514"}}, badDate},
      {"delivery on the order date", {{4, "20240515"}}, ""},
      {"delivery 0", {{4, "0"}}, ""},
      {"line kind 5", {{29, "5"}}, invalid},
      {"goods without warehouse", {{37, ""}}, empty},
      {"boxes of another sign than the quantity", {{38, "10"}, {39, "-1"}, {40, "5"}}, invalid},
      {"boxes without a pack quantity", {{39, "2"}}, invalid},
      {"a discount of 999.5", {{29, "3"}, {40, "999.5"}}, ""},
      {"a discount of 1000", {{29, "3"}, {40, "1000"}}, invalid},
      {"a comment without amount", {{29, "4"}, {44, ""}}, ""},
      {"goods without amount", {{44, ""}}, empty},
      {"a positive amount from a negative price",
       {{44, "1000"}, {42, "-100"}, {40, "10"}},
       invalid},
      {"a positive amount at price 0", {{44, "1000"}, {42, "0"}, {40, "10"}}, ""},
      {"cost amount of the other sign", {{45, "-5"}}, invalid},
      {"version 1: ten-wide selling price", {{1, "1"}, {47, "1234567.89"}}, "項目の長さが不正です"},
      {"version 2: ten-wide selling price", {{1, "2"}, {47, "1234567.89"}}, ""},
      {"version 4 without account tax code", {{1, "4"}}, empty},
      {"version 4 with account tax code", {{1, "4"}, {54, "10"}}, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // A slip of one line, so the result and the list belong to this row alone.
    const Checked checked = CheckLines(home.path(), {OrderLine(1, row.items)});
    ASSERT_EQ(checked.results.size(), 1u);
    EXPECT_EQ(checked.results[0], row.message.empty() ? 0 : 1) << checked.errors;
    if (!row.message.empty()) {
      EXPECT_NE(checked.errors.find(row.message), std::string::npos) << checked.errors;
    }
  }
}

TEST(OrderRecord, ASlipHoldsAtMost200CountedLines) {
  nuvo_test::TempHome home;
  std::vector<std::string> lines(200, OrderLine(7));
  // Inserted at index 100, which moves the later lines of slip 7 up by one.
  lines.insert(lines.begin() + 100, OrderLine(7, {{29, "7"}}));  // a tax line is not counted
  lines.push_back(OrderLine(7));
  lines.push_back(OrderLine(8));
  const Checked checked = CheckLines(home.path(), lines);
  std::vector<int32_t> expected(203, 0);
  // The tax line gives 2, neither accepted (0) nor an error (1).
  expected[100] = 2;
  // Indexes 0 to 200 hold 200 counted lines and the tax line, so index 201 is the 201st counted
  // line and fails. Index 202 belongs to slip 8, where the count begins again.
  expected[201] = 1;
  EXPECT_EQ(checked.results, expected);
  EXPECT_NE(checked.errors.find("明細数が200超えています"), std::string::npos);
}

}  // namespace
