#include "client/transfer/ItemRows.h"

#include <string>

namespace transfer {

void AppendItems(std::span<const ItemRow> rows, ItemList& items) {
  for (size_t i = 0; i < rows.size(); ++i) {
    const ItemRow& row = rows[i];
    ImportItem item;
    item.number = static_cast<int32_t>(i) + 1;
    item.name = std::string(row.name);
    item.length = row.length;
    item.kind = row.numeric ? kKindNumeric : kKindText;
    item.rule = row.rule;
    item.valueType = row.valueType;
    item.minusAllowed = row.minus;
    item.decimalsAllowed = row.decimals;
    items.push_back(std::move(item));
  }
}

}  // namespace transfer
