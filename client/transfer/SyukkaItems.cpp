/*
 * Lists the items of a shipment slip line as tables of rows and appends them in record order,
 * shared customer, project and spare rows included. A row's place is its item number, so a row
 * added, moved or dropped shifts the later items away from the constants in SyukkaItems.h.
 */
#include "client/transfer/SyukkaItems.h"

#include <array>

#include "client/transfer/ItemRows.h"

namespace transfer {

namespace {

using namespace itemrows;

// In item order, from item 1.
constexpr ItemRow kSyukkaRows1[] = {
    {"データバージョン", 6, T, R, 0, false, false},
    {"出荷日", 8, N, R, 3, false, false},
    {"伝票No", 8, N, R, 1, false, false},
};

// Items 12 to 34. Three rows and the customer block (items 4 to 11) stand before them, so 商品コード,
// the eighth row here, is item 19, kProduct.
constexpr ItemRow kSyukkaRows2[] = {
    {"先方担当者名", 28, T, O, 0, false, false}, {"担当者コード", 13, T, R, 0, false, false},
    {"担当者名", 61, T, O, 0, false, false},     {"部門コード", 6, T, R, 0, false, false},
    {"部門名", 40, T, O, 0, false, false},       {"出荷合計", 14, N, O, 0, true, false},
    {"枝番", 5, N, O, 0, false, false},          {"商品コード", 13, T, R, 0, false, false},
    {"マスター区分", 1, N, R, 0, false, false},  {"課税区分", 1, N, O, 0, false, false},
    {"税込区分", 1, N, O, 0, false, false},      {"品名", 40, T, O, 0, false, false},
    {"規格・型番", 36, T, O, 0, false, false},   {"色", 7, T, O, 0, false, false},
    {"サイズ", 5, T, O, 0, false, false},        {"倉庫コード", 4, T, R, 0, false, false},
    {"入数", 4, N, O, 4, false, false},          {"箱数", 5, N, C, 5, true, false},
    {"数量", 18, N, R, 6, true, true},           {"単位", 4, T, O, 0, false, false},
    {"単価", 11, N, O, 7, false, true},          {"金額", 14, N, R, 8, true, false},
    {"備考", 20, T, O, 0, false, false},
};

// The rows in item order: the record's own and those it shares.
const std::span<const ItemRow> kSyukkaRows[] = {kSyukkaRows1, kCustomerRows, kSyukkaRows2};

}  // namespace

void BuildSyukkaItems(ItemList& items) {
  AppendItems(kSyukkaRows, items);
  // Must come second: the rows above end at item 34, so the first one here is item 35, kProject1.
  AppendItems(kProjectAndSpareRows, items);
}

}  // namespace transfer
