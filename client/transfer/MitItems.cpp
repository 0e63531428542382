#include "client/transfer/MitItems.h"

#include <array>

#include "client/transfer/ItemRows.h"

namespace transfer {

namespace {

using namespace itemrows;

// In item order, from item 1 to the projects.
constexpr ItemRow kMitRows1[] = {
    {"データバージョン", 6, T, R, 0, false, false},
    {"成約", 1, N, R, 0, false, false},
    {"見積日", 8, N, R, 2, false, false},
    {"成約日", 8, N, C, 2, false, false},
    {"見積№", 8, N, R, 1, false, false},
};

constexpr ItemRow kMitRows2[] = {
    {"先方担当者名", 28, T, O, 0, false, false},
    {"照会日", 8, N, R, 2, false, false},
    {"照会No", 10, T, O, 0, false, false},
    {"担当者コード", 13, T, R, 0, false, false},
    {"担当者名", 61, T, O, 0, false, false},
    {"部門コード", 6, T, R, 0, false, false},
    {"部門名", 40, T, O, 0, false, false},
    {"摘要名（照会者）", 34, T, O, 0, false, false},
    {"摘要名（納入期日）", 34, T, O, 0, false, false},
    {"摘要名（納入場所）", 34, T, O, 0, false, false},
    {"摘要名（支払方法）", 34, T, O, 0, false, false},
    {"摘要名（有効期限）", 34, T, O, 0, false, false},
    {"摘要名（要件）", 34, T, O, 0, false, false},
    {"見積合計", 14, N, O, 0, true, false},
    {"外税額", 14, N, O, 0, true, false},
    {"内税額", 14, N, O, 0, true, false},
    {"消費税通知", 1, N, O, 0, false, false},
};

constexpr ItemRow kMitRows3[] = {
    {"入数", 4, N, O, 4, false, false},       {"箱数", 5, N, C, 5, true, false},
    {"数量", 18, N, C, 6, true, true},        {"単位", 4, T, O, 0, false, false},
    {"単価", 11, N, C, 7, true, true},        {"原単価", 14, N, O, 7, true, true},
    {"金額", 14, N, C, 8, true, false},       {"原価金額", 14, N, C, 8, true, false},
    {"備考", 20, T, O, 0, false, false},      {"小計マーク", 1, N, R, 0, false, false},
    {"標準価格", 10, N, O, 7, true, true},    {"粗利益", 14, N, C, 8, true, false},
    {"外税額", 14, N, O, 0, true, false},     {"内税額", 14, N, O, 0, true, false},
    {"売単価", 10, N, O, 8, true, true},      {"売価金額", 14, N, O, 8, true, false},
    {"会計税区分", 2, T, R, 0, false, false}, {"税率(原価)", 5, N, O, 0, false, true},
};

// The rows in item order: the record's own and those it shares.
const std::span<const ItemRow> kMitRows[] = {kMitRows1,      kCustomerRows, kMitRows2,
                                             kLineStartRows, kMitRows3,     kExpansionRows};

}  // namespace

void BuildMitItems(int32_t version, ItemList& items) {
  const size_t first = items.size();
  AppendItems(kMitRows, items);
  AppendItems(kProjectAndSpareRows, items);
  for (size_t i = first; i < items.size(); ++i) {
    ImportItem& item = items[i];
    if (version <= 2 && ItemInRange(item.number, mit::kProductItem1, mit::kSalesItem3))
      item.used = false;
    if (version <= 3 && ItemInRange(item.number, mit::kTaxCode, mit::kTaxCode + 1))
      item.used = false;
    if (version <= 1 && (item.number == mit::kListPrice || item.number == mit::kSellingPrice))
      item.length = 9;
  }
}

}  // namespace transfer
