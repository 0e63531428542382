#include "client/transfer/HachuItems.h"

#include <array>

#include "client/transfer/ItemRows.h"

namespace transfer {

namespace {

using namespace itemrows;

// In item order, from item 1 to the projects.
constexpr std::array<ItemRow, hachu::kProject1 - 1> kHachuRows = {{
    {"データバージョン", 6, T, R, 0, false, false},
    {"出荷済フラグ", 1, N, O, 0, false, false},
    {"発注方法", 1, N, O, 0, false, false},
    {"発注日", 8, N, R, 2, false, false},
    {"納期", 8, N, C, 2, false, false},
    {"注文№", 8, N, R, 1, false, false},
    {"仕入先コード", 13, T, R, 0, false, false},
    {"仕入先名１", 40, T, O, 0, false, false},
    {"仕入先名２", 20, T, O, 0, false, false},
    {"郵便番号", 8, T, O, 0, false, false},
    {"住所１", 70, T, O, 0, false, false},
    {"住所２", 40, T, O, 0, false, false},
    {"TEL", 51, T, O, 0, false, false},
    {"FAX", 51, T, O, 0, false, false},
    {"先方担当者名", 28, T, O, 0, false, false},
    {"担当者コード", 13, T, R, 0, false, false},
    {"担当者名", 61, T, O, 0, false, false},
    {"部門コード", 6, T, R, 0, false, false},
    {"部門名", 40, T, O, 0, false, false},
    {"直送先コード", 13, T, O, 0, false, false},
    {"直送先名１", 40, T, O, 0, false, false},
    {"直送先名２", 20, T, O, 0, false, false},
    {"摘要名", 34, T, O, 0, false, false},
    {"発注合計", 14, N, O, 0, true, false},
    {"消費税計算", 1, N, O, 0, false, false},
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
    {"単価", 11, N, O, 7, true, true},
    {"金額", 14, N, C, 8, true, false},
    {"備考", 20, T, O, 0, false, false},
    {"入荷済フラグ", 1, N, O, 0, false, false},
    {"商品項目１", 14, N, C, 0, true, true},
    {"商品項目２", 14, N, C, 0, true, true},
    {"商品項目３", 14, N, C, 0, true, true},
    {"仕入項目１", 14, N, C, 0, true, true},
    {"仕入項目２", 14, N, C, 0, true, true},
    {"仕入項目３", 14, N, C, 0, true, true},
}};

bool InRange(int32_t number, int32_t first, int32_t last) {
  return number >= first && number <= last;
}

}  // namespace

void BuildHachuItems(int32_t version, ItemList& items) {
  const size_t first = items.size();
  AppendItems(kHachuRows, items);
  AppendItems(kProjectAndSpareRows, items);
  for (size_t i = first; i < items.size(); ++i) {
    ImportItem& item = items[i];
    if (version <= 1 && InRange(item.number, hachu::kProductItem1, hachu::kPurchaseItem3))
      item.used = false;
  }
}

}  // namespace transfer
