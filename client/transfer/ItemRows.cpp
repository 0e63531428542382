/*
 * Holds the row tables that import record formats share and turns rows into a numbered item list.
 * A format strings tables together with AppendItems, and a row's place in the resulting list
 * becomes its item number. That order is also the column order of the data line, since
 * SplitLineInto hands fields to items in list order. Moving, adding or removing a row therefore
 * shifts every later column in each format that uses the table.
 */
#include "client/transfer/ItemRows.h"

#include <string>

namespace transfer {

// The array size must change together with the rows: one row too many does not compile, but one
// too few compiles and leaves an empty row at the end.
const std::array<ItemRow, 8> kCustomerRows = {{
    {"得意先コード", 13, false, kRuleRequired, 0, false, false},
    {"得意先名１", 40, false, kRuleOptional, 0, false, false},
    {"得意先名２", 20, false, kRuleOptional, 0, false, false},
    {"郵便番号", 8, false, kRuleOptional, 0, false, false},
    {"住所１", 70, false, kRuleOptional, 0, false, false},
    {"住所２", 40, false, kRuleOptional, 0, false, false},
    {"TEL", 51, false, kRuleOptional, 0, false, false},
    {"FAX", 51, false, kRuleOptional, 0, false, false},
}};

// Matches kCustomerRows row by row in everything but the first three names, so a format can take
// either table without moving the items after it.
const std::array<ItemRow, 8> kSupplierRows = {{
    {"仕入先コード", 13, false, kRuleRequired, 0, false, false},
    {"仕入先名１", 40, false, kRuleOptional, 0, false, false},
    {"仕入先名２", 20, false, kRuleOptional, 0, false, false},
    {"郵便番号", 8, false, kRuleOptional, 0, false, false},
    {"住所１", 70, false, kRuleOptional, 0, false, false},
    {"住所２", 40, false, kRuleOptional, 0, false, false},
    {"TEL", 51, false, kRuleOptional, 0, false, false},
    {"FAX", 51, false, kRuleOptional, 0, false, false},
}};

// The two required rows are the codes 担当者コード and 部門コード; the names beside them may be left empty.
// The delivery code 直送先コード is optional as well.
const std::array<ItemRow, 9> kContactRows = {{
    {"先方担当者名", 28, false, kRuleOptional, 0, false, false},
    {"担当者コード", 13, false, kRuleRequired, 0, false, false},
    {"担当者名", 61, false, kRuleOptional, 0, false, false},
    {"部門コード", 6, false, kRuleRequired, 0, false, false},
    {"部門名", 40, false, kRuleOptional, 0, false, false},
    {"直送先コード", 13, false, kRuleOptional, 0, false, false},
    {"直送先名１", 40, false, kRuleOptional, 0, false, false},
    {"直送先名２", 20, false, kRuleOptional, 0, false, false},
    {"摘要名", 34, false, kRuleOptional, 0, false, false},
}};

// 商品コード and マスター区分 are the required rows of a detail line. 倉庫コード alone uses kRuleOptionalChecked
// here, and 税率 alone has its last flag set.
const std::array<ItemRow, 11> kLineStartRows = {{
    {"枝番", 5, true, kRuleOptional, 0, false, false},
    {"商品コード", 13, false, kRuleRequired, 0, false, false},
    {"マスター区分", 1, true, kRuleRequired, 0, false, false},
    {"課税区分", 1, true, kRuleOptional, 0, false, false},
    {"税率", 5, true, kRuleOptional, 0, false, true},
    {"税込区分", 1, true, kRuleOptional, 0, false, false},
    {"品名", 40, false, kRuleOptional, 0, false, false},
    {"規格・型番", 36, false, kRuleOptional, 0, false, false},
    {"色", 7, false, kRuleOptional, 0, false, false},
    {"サイズ", 5, false, kRuleOptional, 0, false, false},
    {"倉庫コード", 4, false, kRuleOptionalChecked, 0, false, false},
}};

// The six rows differ in name alone. They are set like the 金額 rows of kProjectAndSpareRows, except
// that those use kRuleOptional.
const std::array<ItemRow, 6> kExpansionRows = {{
    {"商品項目１", 14, true, kRuleOptionalChecked, 0, true, true},
    {"商品項目２", 14, true, kRuleOptionalChecked, 0, true, true},
    {"商品項目３", 14, true, kRuleOptionalChecked, 0, true, true},
    {"売上項目１", 14, true, kRuleOptionalChecked, 0, true, true},
    {"売上項目２", 14, true, kRuleOptionalChecked, 0, true, true},
    {"売上項目３", 14, true, kRuleOptionalChecked, 0, true, true},
}};

// Three code and name pairs for projects come first, then two spare blocks of 13 rows, one for the
// header and one for the detail line: 6 + 13 + 13 = 32. Both blocks run five integers, five
// amounts and three texts of 64, 128 and 256, so a row of the second block stands 13 places after
// its partner in the first.
const std::array<ItemRow, 32> kProjectAndSpareRows = {{
    {"プロジェクト１コード", 16, false, kRuleOptional, 0, false, false},
    {"プロジェクト１名称", 40, false, kRuleOptional, 0, false, false},
    {"プロジェクト２コード", 16, false, kRuleOptional, 0, false, false},
    {"プロジェクト２名称", 40, false, kRuleOptional, 0, false, false},
    {"プロジェクト３コード", 16, false, kRuleOptional, 0, false, false},
    {"プロジェクト３名称", 40, false, kRuleOptional, 0, false, false},
    {"ヘッダ予備項目 整数1", 10, true, kRuleOptional, 0, false, false},
    {"ヘッダ予備項目 整数2", 10, true, kRuleOptional, 0, false, false},
    {"ヘッダ予備項目 整数3", 10, true, kRuleOptional, 0, false, false},
    {"ヘッダ予備項目 整数4", 10, true, kRuleOptional, 0, false, false},
    {"ヘッダ予備項目 整数5", 10, true, kRuleOptional, 0, false, false},
    {"ヘッダ予備項目 金額1", 14, true, kRuleOptional, 0, true, true},
    {"ヘッダ予備項目 金額2", 14, true, kRuleOptional, 0, true, true},
    {"ヘッダ予備項目 金額3", 14, true, kRuleOptional, 0, true, true},
    {"ヘッダ予備項目 金額4", 14, true, kRuleOptional, 0, true, true},
    {"ヘッダ予備項目 金額5", 14, true, kRuleOptional, 0, true, true},
    {"ヘッダ予備項目 文字列1", 64, false, kRuleOptional, 0, false, false},
    {"ヘッダ予備項目 文字列2", 128, false, kRuleOptional, 0, false, false},
    {"ヘッダ予備項目 文字列3", 256, false, kRuleOptional, 0, false, false},
    {"予備項目 整数1", 10, true, kRuleOptional, 0, false, false},
    {"予備項目 整数2", 10, true, kRuleOptional, 0, false, false},
    {"予備項目 整数3", 10, true, kRuleOptional, 0, false, false},
    {"予備項目 整数4", 10, true, kRuleOptional, 0, false, false},
    {"予備項目 整数5", 10, true, kRuleOptional, 0, false, false},
    {"予備項目 金額1", 14, true, kRuleOptional, 0, true, true},
    {"予備項目 金額2", 14, true, kRuleOptional, 0, true, true},
    {"予備項目 金額3", 14, true, kRuleOptional, 0, true, true},
    {"予備項目 金額4", 14, true, kRuleOptional, 0, true, true},
    {"予備項目 金額5", 14, true, kRuleOptional, 0, true, true},
    {"予備項目 文字列1", 64, false, kRuleOptional, 0, false, false},
    {"予備項目 文字列2", 128, false, kRuleOptional, 0, false, false},
    {"予備項目 文字列3", 256, false, kRuleOptional, 0, false, false},
}};

// Numbering runs on across the parts: kCustomerRows into an empty list gives 1 to 8, and
// kContactRows after it 9 to 17, which makes 担当者コード item 10. An empty part adds nothing and leaves
// no gap.
void AppendItems(std::span<const std::span<const ItemRow>> parts, ItemList& items) {
  for (const std::span<const ItemRow> part : parts)
    AppendItems(part, items);
}

// Appends without clearing, so a list that already has items keeps them and the new numbers follow
// on.
void AppendItems(std::span<const ItemRow> rows, ItemList& items) {
  // The size is read before the push, so the first row of an empty list gets 1.
  for (const ItemRow& row : rows)
    items.push_back(MakeItem(row, static_cast<int32_t>(items.size()) + 1));
}

}  // namespace transfer
