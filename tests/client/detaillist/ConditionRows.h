// A one-row recordset of condition items, typed by their values, as the screens hand a
// condition on.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/ado/Recordset.h"
#include "platform/com/Variant.h"

namespace detaillist_test {

using ConditionItems = std::vector<std::pair<std::string, com::Variant>>;

// Gives each item a column of its own, in the order of the items, and sets the values only once
// the row has been added.
inline ado::RecordsetPtr OneRow(const ConditionItems& items) {
  std::vector<ado::FieldInfo> fields;
  for (const auto& [key, value] : items) {
    // A value that is neither text, short nor currency becomes a long column, so
    // Variant(int16_t{1}) makes adSmallInt and Variant(20240401) makes adInteger.
    const ado::DataType type = value.vt() == com::VT_BSTR ? ado::adVarWChar
                               : value.vt() == com::VT_I2 ? ado::adSmallInt
                               : value.vt() == com::VT_CY ? ado::adCurrency
                                                          : ado::adInteger;
    // Only text columns carry a width, so a text item has to fit in 200.
    fields.push_back(ado::FieldInfo{key, type, type == ado::adVarWChar ? 200 : 0,
                                    ado::adFldUpdatable | ado::adFldIsNullable});
  }
  ado::RecordsetPtr rows = ado::MakeRecordset(fields);
  rows->AddNew();
  for (const auto& [key, value] : items)
    rows->SetValue(key, value);
  rows->Update();
  // Callers read the current row without moving first.
  rows->MoveFirst();
  return rows;
}

}  // namespace detaillist_test
