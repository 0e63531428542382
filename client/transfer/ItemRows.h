// A slip type's record format as a table of rows in item order, from item 1, and the item list
// built from it.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "client/transfer/HanyoItem.h"

namespace transfer {

struct ItemRow {
  std::string_view name;
  int32_t length;
  bool numeric;
  int32_t rule;
  int32_t valueType;
  bool minus;
  bool decimals;
};

// Appends one item per row, numbered from 1, every item used.
void AppendItems(std::span<const ItemRow> rows, ItemList& items);

}  // namespace transfer
