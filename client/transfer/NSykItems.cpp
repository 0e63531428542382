#include "client/transfer/NSykItems.h"

#include <array>

#include "client/transfer/ItemRows.h"

namespace transfer {

namespace {

using namespace itemrows;

// In item order, from item 1 to the projects.
constexpr ItemRow kNSykRows1[] = {
    {"データバージョン", 6, T, R, 0, false, false},
    {"出荷日", 8, N, R, 3, false, false},
    {"伝票取消日フラグ", 8, N, O, 0, false, false},
    {"伝票番号", 8, N, R, 1, false, false},
};

constexpr ItemRow kNSykRows2[] = {
    {"見積番号", 8, N, O, 1, false, false},
    {"受注番号", 8, N, O, 1, false, false},
};

constexpr ItemRow kNSykRows3[] = {
    {"出荷合計", 14, N, O, 0, true, false},   {"外税額", 14, N, O, 0, true, false},
    {"内税額", 14, N, O, 0, true, false},     {"消費税通知", 1, N, O, 0, false, false},
    {"分類コード", 4, T, O, 0, false, false}, {"伝票区分", 2, T, O, 0, false, false},
};

constexpr ItemRow kNSykRows4[] = {
    {"入数", 4, N, O, 4, false, false},         {"箱数", 5, N, C, 5, true, false},
    {"数量", 18, N, C, 6, true, true},          {"単位", 4, T, O, 0, false, false},
    {"単価", 11, N, C, 7, true, true},          {"原単価", 14, N, O, 7, true, true},
    {"金額", 14, N, C, 8, true, false},         {"原価金額", 14, N, C, 8, true, false},
    {"備考", 20, T, O, 0, false, false},        {"売単価", 10, N, O, 7, true, true},
    {"売価金額", 14, N, O, 8, true, false},     {"入荷マーク", 1, N, O, 0, false, false},
    {"標準価格", 10, N, O, 7, true, true},      {"粗利益", 14, N, C, 8, true, false},
    {"外税額", 14, N, O, 0, true, false},       {"内税額", 14, N, O, 0, true, false},
    {"会計税区分", 2, T, R, 0, false, false},   {"税率(原価)", 5, N, O, 0, false, true},
    {"検収済フラグ", 1, N, O, 0, false, false},
};

// The rows in item order: the record's own and those it shares.
const std::span<const ItemRow> kNSykRows[] = {kNSykRows1,   kCustomerRows, kNSykRows2,
                                              kContactRows, kNSykRows3,    kLineStartRows,
                                              kNSykRows4,   kExpansionRows};

}  // namespace

void BuildNSykItems(int32_t version, ItemList& items) {
  const size_t first = items.size();
  AppendItems(kNSykRows, items);
  AppendItems(kProjectAndSpareRows, items);
  for (size_t i = first; i < items.size(); ++i) {
    ImportItem& item = items[i];
    if (version <= 1 && ItemInRange(item.number, nsyk::kTaxCode, nsyk::kTaxCode + 1))
      item.used = false;
  }
}

}  // namespace transfer
