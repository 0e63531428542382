// Which detail columns the cursor stops at: the skip table of a row by its line kind, the
// clerk's input-item settings, the grid layout, shipment instructions and the user's right to
// see costs, and the next column chosen when stepping or not.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "client/sales/InputOrder.h"

namespace {

using j6360::InputItemSettings;
using j6360::InputOrder;
using j6360::SkipRowContext;

// The columns a clerk stops at tabbing through a row from the product code on.
std::vector<std::string> Walk(InputOrder& order, bool projectClosed = false) {
  std::vector<std::string> visited;
  // Codes 31 to 60 are asked one by one, and each round sets prevItem, curItem and stepping
  // afresh: a refusing NextColumn rewrites the item codes, so values left from the column before
  // could change the next answer.
  for (int32_t code = 31; code <= 60; ++code) {
    // NextColumn takes a position in kSkipColumns, not an item code, and the two differ: the
    // product name has code 32 but position 2. A code not in the table would give the position one
    // past its end.
    const auto* at = std::find(j6360::kSkipColumns.begin(), j6360::kSkipColumns.end(), code);
    const int index = static_cast<int>(at - j6360::kSkipColumns.begin());
    // A previous code below the current one makes this a move forward; with prevItem above curItem
    // the step would go backwards.
    order.prevItem = code - 1;
    order.curItem = code;
    order.stepping = 1;
    if (order.NextColumn(index, projectClosed) == 1)
      visited.emplace_back(j6360::ColumnKey(code));
  }
  return visited;
}

TEST(InputOrder, ColumnKeysFollowTheItemCodes) {
  // 29 stands apart from the run 31 to 60 that Walk goes through, so MASTER never turns up in a
  // visited list.
  EXPECT_EQ(j6360::ColumnKey(29), "MASTER");
  EXPECT_EQ(j6360::ColumnKey(31), "SCODE");
  EXPECT_EQ(j6360::ColumnKey(46), "URIAGE");
  EXPECT_EQ(j6360::ColumnKey(60), "ZEIKUBUN");
  // Just past the last column, and likewise for 16 below the first, the answer is an empty key.
  EXPECT_EQ(j6360::ColumnKey(61), "");
  EXPECT_EQ(j6360::ColumnKey(16), "");
}

TEST(InputOrder, TheColumnsVisitedFollowTheRowAndTheSettings) {
  InputItemSettings all;  // every setting 1: each column is entered
  InputItemSettings sparse = all;
  sparse.main[0] = 0;   // the product name: only when moving normally
  sparse.main[7] = 0;   // remarks
  sparse.main[11] = 3;  // the project: never
  InputItemSettings extended = all;
  // The groups add KIKAKU, COLOR, SIZE, BAITANKA and the six item columns, but only for a row on
  // one line. With gridLines 2 the same settings leave them shut, and PROJECT and BAIKA drop out
  // as well.
  extended.group1On = true;
  extended.group2On = true;
  const struct {
    const char* row;
    int16_t kind;
    // A case names just the conditions that depart from the defaults; {} is an ordinary line with
    // a customer, a quantity and the cost right.
    SkipRowContext context;
    InputItemSettings settings;
    // Handed to NextColumn at each step, not to FillSkipTable. Together with project1InUse in the
    // context it shuts PROJECT although the settings leave that column open.
    bool projectClosed;
    std::vector<std::string> visited;
  } cases[] = {
      {"product line", 0, {}, all, false, {"SCODE",      "HINMEI", "PROJECT", "SOUKO", "KU",
                                           "IRISU",      "HAKOSU", "SURYO",   "TANI",  "TANKA",
                                           "GENTANKA",   "URIAGE", "GENKA",   "BAIKA", "ARARI",
                                           "RIEKIRITSU", "BIKOU",  "HKAKAKU", "NYUKA", "ZEIKUBUN"}},
      // The name and the remarks are passed while stepping; the project setting 3 closes it.
      {"product line, sparse settings",
       0,
       {},
       sparse,
       false,
       {"SCODE", "SOUKO", "KU", "IRISU", "HAKOSU", "SURYO", "TANI", "TANKA", "GENTANKA", "URIAGE",
        "GENKA", "BAIKA", "ARARI", "RIEKIRITSU", "HKAKAKU", "NYUKA", "ZEIKUBUN"}},
      {"product line before project 1 starts",
       0,
       {.project1InUse = true},
       all,
       true,
       {"SCODE", "HINMEI", "SOUKO", "KU", "IRISU", "HAKOSU", "SURYO", "TANI", "TANKA", "GENTANKA",
        "URIAGE", "GENKA", "BAIKA", "ARARI", "RIEKIRITSU", "BIKOU", "HKAKAKU", "NYUKA",
        "ZEIKUBUN"}},
      {"product line without the cost right",
       0,
       {.mayShowCost = false},
       all,
       false,
       {"SCODE", "HINMEI", "PROJECT", "SOUKO", "KU", "IRISU", "HAKOSU", "SURYO", "TANI", "TANKA",
        "URIAGE", "BAIKA", "BIKOU", "HKAKAKU", "NYUKA", "ZEIKUBUN"}},
      {"product line without quantity",
       0,
       {.quantityCellZero = true},
       all,
       false,
       {"SCODE", "HINMEI", "PROJECT", "SOUKO", "KU", "IRISU", "HAKOSU", "SURYO"}},
      {"product line, 2 lines a row, extended settings",
       0,
       {.gridLines = 2},
       extended,
       false,
       {"SCODE", "HINMEI", "SOUKO", "KU", "IRISU", "HAKOSU", "SURYO", "TANI", "TANKA", "GENTANKA",
        "URIAGE", "GENKA", "ARARI", "RIEKIRITSU", "BIKOU", "HKAKAKU", "NYUKA", "ZEIKUBUN"}},
      {"product line, 1 line a row, extended settings",
       0,
       {},
       extended,
       false,
       {"SCODE", "HINMEI",     "KIKAKU", "COLOR",   "SIZE",   "PROJECT",  "SOUKO",    "KU",
        "IRISU", "HAKOSU",     "SURYO",  "TANI",    "TANKA",  "GENTANKA", "BAITANKA", "URIAGE",
        "GENKA", "BAIKA",      "SITEM1", "SITEM2",  "SITEM3", "UITEM1",   "UITEM2",   "UITEM3",
        "ARARI", "RIEKIRITSU", "BIKOU",  "HKAKAKU", "NYUKA",  "ZEIKUBUN"}},
      {"text line",
       1,
       {},
       all,
       false,
       {"SCODE", "HINMEI", "PROJECT", "URIAGE", "GENKA", "BAIKA", "ARARI", "RIEKIRITSU", "BIKOU",
        "HKAKAKU", "ZEIKUBUN"}},
      {"discount line",
       3,
       {},
       all,
       false,
       {"SCODE", "HINMEI", "PROJECT", "SURYO", "URIAGE", "BIKOU", "ZEIKUBUN"}},
      {"discount line, sparse settings",
       3,
       {},
       sparse,
       false,
       {"SCODE", "SURYO", "URIAGE", "ZEIKUBUN"}},
      // Code, name, warehouse, class and pieces a case come from the shipment.
      {"line of a shipment",
       0,
       {.shipmentLine = 5},
       all,
       false,
       {"HAKOSU", "SURYO", "TANI", "TANKA", "GENTANKA", "URIAGE", "GENKA", "BAIKA", "ARARI",
        "RIEKIRITSU", "BIKOU", "HKAKAKU", "NYUKA", "ZEIKUBUN"}},
      {"line taken over, fully shipped",
       0,
       {.takenOver = true, .siji = 1},
       all,
       false,
       {"NYUKA", "ZEIKUBUN"}},
      {"credit line (class 2)",
       0,
       {.ku = 2},
       all,
       false,
       {"SCODE", "HINMEI", "PROJECT", "SOUKO", "KU", "IRISU", "HAKOSU", "SURYO", "TANI", "TANKA",
        "GENTANKA", "URIAGE", "GENKA", "BAIKA", "ARARI", "RIEKIRITSU", "BIKOU", "HKAKAKU",
        "ZEIKUBUN"}},
  };
  for (const auto& c : cases) {
    // A new order for each case, so no entry or item code of the case before is carried over.
    InputOrder order;
    order.FillSkipTable(c.kind, c.context, c.settings);
    EXPECT_EQ(Walk(order, c.projectClosed), c.visited) << c.row;
  }
}

TEST(InputOrder, WithoutACustomerEveryColumnIsPassedAndTheCursorGoesToTheCode) {
  InputOrder order;
  order.FillSkipTable(0, SkipRowContext{.customerEmpty = true}, InputItemSettings{});
  // An entry of 2 shuts a column for stepping and plain moves alike, unlike 1, which only stepping
  // passes over.
  EXPECT_TRUE(std::all_of(order.skip().begin(), order.skip().end(), [](int v) { return v == 2; }));
  order.curItem = 46;
  EXPECT_EQ(order.NextColumn(15, false), 0);
  // The code column has the entry 2 as well, yet the cursor is sent there: with nothing open, 31
  // is still where it lands.
  EXPECT_EQ(order.curItem, 31);
}

TEST(InputOrder, NotSteppingAClosedColumnSendsTheCursorToTheFirstOpenOne) {
  InputOrder order;
  order.FillSkipTable(3, SkipRowContext{}, InputItemSettings{});
  // The amount of a discount line is open; its unit price is not.
  EXPECT_EQ(order.NextColumn(15, false), 1);
  // Refused, so curItem is moved to 31, the product code, which is the first column open on a
  // discount line.
  EXPECT_EQ(order.NextColumn(12, false), 0);
  EXPECT_EQ(order.curItem, 31);
  // A column passed over only while stepping is entered when moving normally.
  InputItemSettings sparse;
  sparse.main[0] = 0;
  // The same object is filled a second time; the entries of the discount line have to give way to
  // those of the product line.
  order.FillSkipTable(0, SkipRowContext{}, sparse);
  // main[0] = 0 has become the entry 1 at position 2, which the plain move below accepts and the
  // step after it does not.
  EXPECT_EQ(order.skip()[2], 1);
  EXPECT_EQ(order.NextColumn(2, false), 1);
  // Stepping backwards moves both codes down.
  order.prevItem = 33;
  // From 33 to 32 is a move to the left. The name is passed over, so the pair 33 and 32 becomes 32
  // and 31, ready for the next column to be asked.
  order.curItem = 32;
  order.stepping = 1;
  EXPECT_EQ(order.NextColumn(2, false), 0);
  EXPECT_EQ(order.curItem, 31);
  EXPECT_EQ(order.prevItem, 32);
}

TEST(InputOrder, ShipmentInstructionsCloseTheirColumns) {
  const struct {
    int16_t instruction;
    std::vector<int> open;  // entries left 0
  } cases[] = {{1, {0, 22, 23}},
               {2, {0,  6,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18,
                    19, 20, 21, 22, 23, 25, 26, 27, 28, 29, 30}},
               {9, {0}},
               {4, {}}};
  for (const auto& c : cases) {
    InputOrder order;
    // With every entry at 0 first, the ones no longer 0 afterwards are those the instruction shut
    // by itself. Kind 2, for example, leaves 23 of the 31 open and shuts 1 to 5, 7, 8 and 24.
    order.skip().fill(0);
    order.ApplyInstructionKind(c.instruction);
    std::vector<int> open;
    for (int i = 0; i < 31; ++i)
      if (order.skip()[static_cast<size_t>(i)] == 0)
        open.push_back(i);
    // Kind 4 shuts nothing. Its empty list in the table would read as no open entry at all, so the
    // count of 31 is compared instead.
    if (c.instruction == 4)
      EXPECT_EQ(open.size(), 31u);
    else
      EXPECT_EQ(open, c.open) << c.instruction;
  }
}

}  // namespace
