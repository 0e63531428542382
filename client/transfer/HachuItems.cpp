/*
 * Describes the purchase-order record as tables of item rows and appends them to an item list for
 * a data version. An item's number follows from its place in the joined tables, so the tables'
 * order has to agree with the constants in the hachu namespace.
 */
#include "client/transfer/HachuItems.h"

#include <array>

#include "client/transfer/ItemRows.h"

namespace transfer {

namespace {

using namespace itemrows;

// In item order, from item 1 to the projects.
constexpr ItemRow kHachuRows1[] = {
    {"データバージョン", 6, T, R, 0, false, false},
    {"出荷済フラグ", 1, N, O, 0, false, false},
    {"発注方法", 1, N, O, 0, false, false},
    {"発注日", 8, N, R, 2, false, false},
    {"納期", 8, N, C, 2, false, false},
    {"注文№", 8, N, R, 1, false, false},
};

constexpr ItemRow kHachuRows2[] = {
    {"発注合計", 14, N, O, 0, true, false},
    {"消費税計算", 1, N, O, 0, false, false},
};

// These fourteen rows are items 37 (kPack) to 50 (kPurchaseItem3); a row put in or taken out moves
// the numbers after it.
constexpr ItemRow kHachuRows3[] = {
    {"入数", 4, N, O, 4, false, false},      {"箱数", 5, N, C, 5, true, false},
    {"数量", 18, N, C, 6, true, true},       {"単位", 4, T, O, 0, false, false},
    {"単価", 11, N, O, 7, true, true},       {"金額", 14, N, C, 8, true, false},
    {"備考", 20, T, O, 0, false, false},     {"入荷済フラグ", 1, N, O, 0, false, false},
    {"商品項目１", 14, N, C, 0, true, true}, {"商品項目２", 14, N, C, 0, true, true},
    {"商品項目３", 14, N, C, 0, true, true}, {"仕入項目１", 14, N, C, 0, true, true},
    {"仕入項目２", 14, N, C, 0, true, true}, {"仕入項目３", 14, N, C, 0, true, true},
};

// The rows in item order: the record's own and those it shares.
const std::span<const ItemRow> kHachuRows[] = {kHachuRows1, kSupplierRows,  kContactRows,
                                               kHachuRows2, kLineStartRows, kHachuRows3};

}  // namespace

void BuildHachuItems(int32_t version, ItemList& items) {
  const size_t first = items.size();
  AppendItems(kHachuRows, items);
  AppendItems(kProjectAndSpareRows, items);
  // Starting at the old size leaves items already in the list alone. For version 1, items 45 to 50
  // stay in the list but are marked unused, so item 51 keeps its number while the line has 76
  // fields.
  for (size_t i = first; i < items.size(); ++i) {
    ImportItem& item = items[i];
    if (version <= 1 && ItemInRange(item.number, hachu::kProductItem1, hachu::kPurchaseItem3))
      item.used = false;
  }
}

}  // namespace transfer
