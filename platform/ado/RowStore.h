// The rows of an open recordset, shared by the recordset and its clones.
//
// Rows are kept in the order they were added and never move while the store lives: a row's
// index in `rows` is its identity, which each cursor's sort view refers to. Delete only marks a
// row, so that every cursor's positions stay valid; `live` counts the rows not deleted.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/com/Variant.h"

namespace ado {

struct Row {
  std::vector<com::Variant> values;  // one per field, of the field's VT type or VT_NULL
  bool deleted = false;
};

struct RowStore {
  std::vector<Row> rows;
  int32_t live = 0;
};

}  // namespace ado
