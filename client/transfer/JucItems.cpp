/*
 * Builds the item list of the order-received record by joining its own row tables with those
 * shared between records, then adapts it to the data version. The position of a row decides its
 * item number, so a row inserted or removed moves all later items away from the numbers in the juc
 * namespace.
 */
#include "client/transfer/JucItems.h"

#include <array>
#include <string_view>

#include "client/transfer/ItemRows.h"

namespace transfer {

namespace {

using namespace itemrows;

// In item order, from item 1 to the projects.
constexpr ItemRow kJucRows1[] = {
    {"データバージョン", 6, T, R, 0, false, false}, {"出荷済フラグ", 1, N, O, 0, false, false},
    {"受注日", 8, N, R, 2, false, false},           {"納期", 8, N, C, 2, false, false},
    {"受注番号", 8, N, R, 1, false, false},
};

// Stands alone because it falls between shared tables: 5 own rows and 8 customer rows come first,
// which makes this item 14.
constexpr ItemRow kJucRows2[] = {
    {"見積番号", 8, N, O, 1, false, false},
};

// Items 24 to 26, after the nine contact rows.
constexpr ItemRow kJucRows3[] = {
    {"受注合計", 14, N, O, 0, true, false},
    {"外税額", 14, N, O, 0, true, false},
    {"内税額", 14, N, O, 0, true, false},
};

// Items 38 to 56, from the pack to the shipped flag.
constexpr ItemRow kJucRows4[] = {
    {"入数", 4, N, O, 4, false, false},         {"箱数", 5, N, C, 5, true, false},
    {"数量", 18, N, C, 6, true, true},          {"単位", 4, T, O, 0, false, false},
    {"単価", 11, N, O, 7, true, true},          {"原単価", 14, N, O, 7, true, true},
    {"金額", 14, N, C, 8, true, false},         {"原価金額", 14, N, C, 8, true, false},
    {"備考", 20, T, O, 0, false, false},        {"売単価", 10, N, O, 7, true, true},
    {"売価金額", 14, N, O, 8, true, false},     {"発注マーク", 1, N, O, 0, false, false},
    {"標準価格", 10, N, O, 7, true, true},      {"粗利益", 14, N, C, 8, true, true},
    {"外税額", 14, N, O, 0, true, false},       {"内税額", 14, N, O, 0, true, false},
    {"会計税区分", 2, T, R, 0, false, false},   {"税率(原価)", 5, N, O, 0, false, true},
    {"出荷済フラグ", 1, N, O, 0, false, false},
};

// The rows in item order: the record's own and those it shares.
const std::span<const ItemRow> kJucRows[] = {kJucRows1, kCustomerRows,  kJucRows2, kContactRows,
                                             kJucRows3, kLineStartRows, kJucRows4, kExpansionRows};

}  // namespace

// Numbering goes on from what the list holds, so the list must be empty on entry for the juc
// numbers to match.
void BuildJucItems(int32_t version, ItemList& items) {
  const size_t first = items.size();
  AppendItems(kJucRows, items);
  AppendItems(kProjectAndSpareRows, items);
  for (size_t i = first; i < items.size(); ++i) {
    ImportItem& item = items[i];
    // Items are switched off, not erased, to keep the numbers of the rest. Version 2 loses these
    // six and the two below: 94 - 8 = 86 fields.
    if (version <= 2 && ItemInRange(item.number, juc::kProductItem1, juc::kSalesItem3))
      item.used = false;
    if (version <= 1 && (item.number == juc::kSellingPrice || item.number == juc::kListPrice))
      item.length = 9;
    if (version <= 3 && ItemInRange(item.number, juc::kTaxCode, juc::kTaxCode + 1))
      item.used = false;
  }
}

}  // namespace transfer
