// The constant form of a record format: one row per item, in item order, from which a slip type
// builds the ImportItem list of a data version.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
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

namespace itemrows {
inline constexpr int32_t R = kRuleRequired;
inline constexpr int32_t O = kRuleOptional;
inline constexpr int32_t C = kRuleOptionalChecked;
inline constexpr bool T = false;  // a text item
inline constexpr bool N = true;   // a number item
}  // namespace itemrows

// The item of the row, numbered `number`, in use.
inline ImportItem MakeItem(const ItemRow& row, int32_t number) {
  ImportItem item;
  item.number = number;
  item.name = std::string(row.name);
  item.length = row.length;
  item.kind = row.numeric ? kKindNumeric : kKindText;
  item.rule = row.rule;
  item.valueType = row.valueType;
  item.minusAllowed = row.minus;
  item.decimalsAllowed = row.decimals;
  return item;
}

// Whether item `number` lies in first..last.
inline bool ItemInRange(int32_t number, int32_t first, int32_t last) {
  return number >= first && number <= last;
}

// Appends one item per row, numbered on from the items the list holds, every item used.
void AppendItems(std::span<const ItemRow> rows, ItemList& items);
// The same for each part in turn.
void AppendItems(std::span<const std::span<const ItemRow>> parts, ItemList& items);

// Rows several records share: the customer: code, names, post code, addresses, telephone and fax.
extern const std::array<ItemRow, 8> kCustomerRows;
// Rows several records share: the supplier: code, names, post code, addresses, telephone and fax.
extern const std::array<ItemRow, 8> kSupplierRows;
// Rows several records share: the contact, employee and department with their names.
extern const std::array<ItemRow, 9> kContactRows;
// Rows several records share: the start of a goods line: branch number to the size.
extern const std::array<ItemRow, 11> kLineStartRows;
// Rows several records share: the product and sales expansion items.
extern const std::array<ItemRow, 6> kExpansionRows;

// The last 32 items of the order-received, quotation, sales shipment and purchase-order
// records: the codes and names of the three projects, then the header's and the line's spare
// integers, amounts and texts.
extern const std::array<ItemRow, 32> kProjectAndSpareRows;

}  // namespace transfer
