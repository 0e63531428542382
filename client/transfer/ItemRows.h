// A slip type's record format as a table of rows in item order, from item 1, and the item list
// built from it.
#pragma once

#include <array>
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

// Appends one item per row, numbered on from the items the list holds, every item used.
void AppendItems(std::span<const ItemRow> rows, ItemList& items);

// The last 32 items of every slip record: the codes and names of the three projects, then the
// header's and the line's spare integers, amounts and texts.
extern const std::array<ItemRow, 32> kProjectAndSpareRows;

}  // namespace transfer
