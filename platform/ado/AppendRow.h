// Appending one row to a recordset as one step: AddNew, the values, Update. When a value cannot
// be stored (or the fill throws for any other reason) the half-filled row is dropped
// (CancelUpdate) before the exception goes on, so a failed append never leaves a row pending on
// the recordset. The one place this cleanup is written.
#pragma once

#include <initializer_list>
#include <string_view>
#include <utility>

#include "platform/ado/Recordset.h"
#include "platform/com/Variant.h"

namespace ado {

// Appends one committed row filled by `fill(rows)`, which sets the new row's values.
template <class Fill>
void AppendRow(Recordset& rows, Fill&& fill) {
  rows.AddNew();
  try {
    std::forward<Fill>(fill)(rows);
    rows.Update();
  } catch (...) {
    rows.CancelUpdate();
    throw;
  }
}

using ColumnValue = std::pair<std::string_view, com::Variant>;

// Appends one committed row holding `values` by column name; the other columns stay NULL.
inline void AppendRow(Recordset& rows, std::initializer_list<ColumnValue> values) {
  AppendRow(rows, [&](Recordset& row) {
    for (const ColumnValue& value : values)
      row.SetValue(value.first, value.second);
  });
}

}  // namespace ado
