#include "client/transfer/ItemRows.h"

#include <string>

namespace transfer {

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

void AppendItems(std::span<const ItemRow> rows, ItemList& items) {
  for (const ItemRow& row : rows)
    items.push_back(MakeItem(row, static_cast<int32_t>(items.size()) + 1));
}

}  // namespace transfer
