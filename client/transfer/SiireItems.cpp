/*
 * Builds the item list of a purchase line by joining this record's own rows with the shared ones,
 * then adjusts the new items to the data version. Position decides the item number, so the order
 * of the tables has to agree with the siire constants.
 */
#include "client/transfer/SiireItems.h"

#include <array>

#include "client/transfer/ItemRows.h"

namespace transfer {

namespace {

using namespace itemrows;

// In item order, from item 1.
constexpr ItemRow kSiireRows1[] = {
    {"データバージョン", 6, T, R, 0, false, false}, {"伝区", 1, N, R, 0, false, false},
    {"仕入科目", 1, N, R, 0, false, false},         {"入荷日", 8, N, R, 3, false, false},
    {"精算日", 8, N, C, 2, false, false},           {"伝票№", 8, N, R, 1, false, false},
};

// Items 15 to 25, so the second row is siire::kContactName (16).
constexpr ItemRow kSiireRows2[] = {
    {"注文番号", 8, N, O, 1, false, false},      {"先方担当者名", 28, T, O, 0, false, false},
    {"担当者コード", 13, T, R, 0, false, false}, {"担当者名", 61, T, O, 0, false, false},
    {"部門コード", 6, T, R, 0, false, false},    {"部門名", 40, T, O, 0, false, false},
    {"摘要名", 34, T, O, 0, false, false},       {"仕入合計", 14, N, O, 0, true, false},
    {"外税額", 14, N, O, 0, true, false},        {"内税額", 14, N, O, 0, true, false},
    {"消費税計算", 1, N, O, 0, false, false},
};

// Items 37 to 55. A row inserted here shifts the numbers after it, and the siire constants would
// have to follow.
constexpr ItemRow kSiireRows3[] = {
    {"区", 1, N, R, 0, false, false},         {"入数", 4, N, O, 4, false, false},
    {"箱数", 5, N, C, 5, true, false},        {"入荷数", 18, N, C, 6, true, true},
    {"単位", 4, T, O, 0, false, false},       {"単価", 11, N, C, 7, true, true},
    {"金額", 14, N, C, 8, true, false},       {"備考", 20, T, O, 0, false, false},
    {"標準原価", 10, N, O, 7, true, true},    {"地方消費税", 14, N, O, 0, true, false},
    {"外税額", 14, N, O, 0, true, false},     {"内税額", 14, N, O, 0, true, false},
    {"会計税区分", 2, T, R, 0, false, false}, {"商品項目１", 14, N, C, 0, true, true},
    {"商品項目２", 14, N, C, 0, true, true},  {"商品項目３", 14, N, C, 0, true, true},
    {"仕入項目１", 14, N, C, 0, true, true},  {"仕入項目２", 14, N, C, 0, true, true},
    {"仕入項目３", 14, N, C, 0, true, true},
};

// The rows in item order: the record's own and those it shares.
const std::span<const ItemRow> kSiireRows[] = {kSiireRows1, kSupplierRows, kSiireRows2,
                                               kLineStartRows, kSiireRows3};

}  // namespace

void BuildSiireItems(int32_t version, ItemList& items) {
  const size_t first = items.size();
  AppendItems(kSiireRows, items);
  AppendItems(kProjectAndSpareRows, items);
  // Starts at the old size, so items the caller already had in the list stay untouched.
  for (size_t i = first; i < items.size(); ++i) {
    ImportItem& item = items[i];
    const int32_t n = item.number;
    // The six items are switched off, not removed, so item 56 keeps its number. Version 1 meets
    // this condition as well as the next one.
    if (version <= 2 && n >= siire::kProductItem1 && n <= siire::kPurchaseItem3)
      item.used = false;
    if (version <= 1 && n == siire::kStandardCost)
      item.length = 9;
  }
}

}  // namespace transfer
