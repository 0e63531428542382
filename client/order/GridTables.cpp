/*
 * Ties the detail columns to their input items and status-bar hints, and turns the slip's settings
 * into a loaded grid layout. The mapping functions are static and read two constant tables, so
 * they need no grid. Choosing a layout empties the grid, loads the table by its composed name,
 * then brings back row count, scroll position and line numbers in that order.
 */
#include "client/order/GridTables.h"

#include <iterator>
#include <span>

#include "client/common/NuvTbl2.h"
#include "platform/com/Variant.h"

namespace j5240 {
namespace {

// The detail columns in the order of their input items, from 31 on.
constexpr std::string_view kColumns[] = {
    "SCODE",      "HINMEI", "KIKAKU",  "COLOR",  "SIZE",     "PROJECT",  "SOUKO",  "IRISU",
    "HAKOSU",     "SURYO",  "TANI",    "TANKA",  "GENTANKA", "BAITANKA", "URIAGE", "GENKA",
    "BAIKA",      "SITEM1", "SITEM2",  "SITEM3", "UITEM1",   "UITEM2",   "UITEM3", "ARARI",
    "RIEKIRITSU", "BIKOU",  "HKAKAKU", "HACHU",  "ZEIKUBUN"};

// Columns without an entry, such as ZEIKUBUN or SITEM1, have no hint and yield 0.
constexpr struct {
  std::string_view key;
  int32_t hint;
} kHints[] = {{"SCODE", 2424},    {"HINMEI", 2425},     {"KIKAKU", 2426}, {"COLOR", 2427},
              {"SIZE", 2428},     {"SOUKO", 2398},      {"IRISU", 2431},  {"HAKOSU", 2432},
              {"SURYO", 2433},    {"TANI", 2434},       {"TANKA", 2435},  {"GENTANKA", 2436},
              {"BAITANKA", 2437}, {"URIAGE", 2438},     {"GENKA", 2439},  {"BAIKA", 2440},
              {"ARARI", 2441},    {"RIEKIRITSU", 2442}, {"BIKOU", 2443},  {"HKAKAKU", 2444},
              {"HACHU", 2399},    {"PROJECT", 5634}};

}  // namespace

int32_t GridTables::ItemOfColumn(std::string_view key) {
  // The position in kColumns is the item number less 31, so reordering the table renumbers the
  // items: SURYO at index 9 is item 40.
  for (size_t i = 0; i < std::size(kColumns); ++i)
    if (kColumns[i] == key)
      return static_cast<int32_t>(31 + i);
  return 0;
}

std::string_view GridTables::ColumnOfItem(int32_t item) {
  if (item < 31 || item >= 31 + static_cast<int32_t>(std::size(kColumns)))
    return {};
  return kColumns[static_cast<size_t>(item - 31)];
}

int32_t GridTables::HintOfColumn(std::string_view key, bool orderReceived) {
  // Tested before the table, whose URIAGE entry 2438 then applies to received orders alone.
  if (key == "URIAGE" && !orderReceived)
    return 2402;
  for (const auto& h : kHints)
    if (h.key == key)
      return h.hint;
  return 0;
}

std::string GridTables::TableName(int32_t rows, bool projectInUse, bool purchaseOrder,
                                  bool extended) {
  // Any count other than 2 or 3 gets 4P whatever the project flag; 3 rows with project and
  // purchase order give IDR_TABLE3PS.
  std::string name = "IDR_TABLE";
  if (rows == 2)
    name += "2";
  else if (rows == 3)
    name += projectInUse ? "3P" : "3";
  else
    name += "4P";
  if (purchaseOrder)
    name += "S";
  if (extended)
    name += "E";
  return name;
}

bool GridTables::Choose(int32_t rows, bool projectInUse, bool purchaseOrder, bool extended,
                        std::string_view projectCaption) {
  // Read first so that the scroll position survives the emptying of the grid.
  const int32_t top = grid_.get_TopRow();
  grid_.put_RowCount(0);
  grid_.ClearRows();
  const std::string name = TableName(rows, projectInUse, purchaseOrder, extended);
  // On failure the rows are already gone and loaded_ still names the earlier layout.
  if (!grid_.LoadTable(&resources_, name))
    return false;
  loaded_ = name;
  if (projectInUse && !projectCaption.empty())
    grid_.SetCellAttr(1, "H_PROJECT", 19, -1, com::Variant(std::string(projectCaption)));
  grid_.put_MaxRows(kRows);
  grid_.put_RowCount(kRows);
  grid_.Redraw();
  grid_.put_TopRow(top);
  NumberRows();
  return true;
}

void GridTables::EmptyPanel(nuvclient::CNuvTbl2& panel) {
  // Passing through 0 drops the old row with its contents before an empty one is added.
  panel.put_RowCount(0);
  panel.put_RowCount(1);
}

void GridTables::EmptyPartnerPanel(nuvclient::CNuvTbl2& panel, bool orderReceived) {
  EmptyPanel(panel);
  static constexpr const char* kOrderCaptions[] = {"TEL", "FAX", "ZEIH", "SEIKYUH"};
  // Purchase orders blank TEL and FAX; received orders blank all four captions.
  const std::span<const char* const> captions =
      orderReceived ? std::span(kOrderCaptions) : std::span(kOrderCaptions).first(2);
  // The layout's own captions would show in the empty cells: the partner brings its own.
  constexpr int32_t kAttrFixedText = 19;
  for (const char* caption : captions)
    panel.SetCellAttr(0, caption, kAttrFixedText, -1, com::Variant(std::string()));
}

void GridTables::NumberRows() {
  for (int32_t row = 0; row < kRows; ++row)
    grid_.SetCellValue(0, "GYONO", row, com::Variant(std::to_string(row + 1)));
}

}  // namespace j5240
