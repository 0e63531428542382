#include "client/transfer/NSykItems.h"

#include <array>

#include "client/transfer/ItemRows.h"

namespace transfer {

namespace {

using namespace itemrows;

// In item order, from item 1 to the projects.
constexpr std::array<ItemRow, nsyk::kProject1 - 1> kNSykRows = {{
    {"データバージョン", 6, T, R, 0, false, false},
    {"出荷日", 8, N, R, 3, false, false},
    {"伝票取消日フラグ", 8, N, O, 0, false, false},
    {"伝票番号", 8, N, R, 1, false, false},
    {"得意先コード", 13, T, R, 0, false, false},
    {"得意先名１", 40, T, O, 0, false, false},
    {"得意先名２", 20, T, O, 0, false, false},
    {"郵便番号", 8, T, O, 0, false, false},
    {"住所１", 70, T, O, 0, false, false},
    {"住所２", 40, T, O, 0, false, false},
    {"TEL", 51, T, O, 0, false, false},
    {"FAX", 51, T, O, 0, false, false},
    {"見積番号", 8, N, O, 1, false, false},
    {"受注番号", 8, N, O, 1, false, false},
    {"先方担当者名", 28, T, O, 0, false, false},
    {"担当者コード", 13, T, R, 0, false, false},
    {"担当者名", 61, T, O, 0, false, false},
    {"部門コード", 6, T, R, 0, false, false},
    {"部門名", 40, T, O, 0, false, false},
    {"直送先コード", 13, T, O, 0, false, false},
    {"直送先名１", 40, T, O, 0, false, false},
    {"直送先名２", 20, T, O, 0, false, false},
    {"摘要名", 34, T, O, 0, false, false},
    {"出荷合計", 14, N, O, 0, true, false},
    {"外税額", 14, N, O, 0, true, false},
    {"内税額", 14, N, O, 0, true, false},
    {"消費税通知", 1, N, O, 0, false, false},
    {"分類コード", 4, T, O, 0, false, false},
    {"伝票区分", 2, T, O, 0, false, false},
    {"枝番", 5, N, O, 0, false, false},
    {"商品コード", 13, T, R, 0, false, false},
    {"マスター区分", 1, N, R, 0, false, false},
    {"課税区分", 1, N, O, 0, false, false},
    {"税率", 5, N, O, 0, false, true},
    {"税込区分", 1, N, O, 0, false, false},
    {"品名", 40, T, O, 0, false, false},
    {"規格・型番", 36, T, O, 0, false, false},
    {"色", 7, T, O, 0, false, false},
    {"サイズ", 5, T, O, 0, false, false},
    {"倉庫コード", 4, T, C, 0, false, false},
    {"入数", 4, N, O, 4, false, false},
    {"箱数", 5, N, C, 5, true, false},
    {"数量", 18, N, C, 6, true, true},
    {"単位", 4, T, O, 0, false, false},
    {"単価", 11, N, C, 7, true, true},
    {"原単価", 14, N, O, 7, true, true},
    {"金額", 14, N, C, 8, true, false},
    {"原価金額", 14, N, C, 8, true, false},
    {"備考", 20, T, O, 0, false, false},
    {"売単価", 10, N, O, 7, true, true},
    {"売価金額", 14, N, O, 8, true, false},
    {"入荷マーク", 1, N, O, 0, false, false},
    {"標準価格", 10, N, O, 7, true, true},
    {"粗利益", 14, N, C, 8, true, false},
    {"外税額", 14, N, O, 0, true, false},
    {"内税額", 14, N, O, 0, true, false},
    {"会計税区分", 2, T, R, 0, false, false},
    {"税率(原価)", 5, N, O, 0, false, true},
    {"検収済フラグ", 1, N, O, 0, false, false},
    {"商品項目１", 14, N, C, 0, true, true},
    {"商品項目２", 14, N, C, 0, true, true},
    {"商品項目３", 14, N, C, 0, true, true},
    {"売上項目１", 14, N, C, 0, true, true},
    {"売上項目２", 14, N, C, 0, true, true},
    {"売上項目３", 14, N, C, 0, true, true},
}};

bool InRange(int32_t number, int32_t first, int32_t last) {
  return number >= first && number <= last;
}

}  // namespace

void BuildNSykItems(int32_t version, ItemList& items) {
  const size_t first = items.size();
  AppendItems(kNSykRows, items);
  AppendItems(kProjectAndSpareRows, items);
  for (size_t i = first; i < items.size(); ++i) {
    ImportItem& item = items[i];
    if (version <= 1 && InRange(item.number, nsyk::kTaxCode, nsyk::kTaxCode + 1))
      item.used = false;
  }
}

}  // namespace transfer
