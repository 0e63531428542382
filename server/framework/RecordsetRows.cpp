/*
 * Tells whether a recordset has rows and whether its current row's texts are UTF-8; to check many
 * rows, the fields that can hold text are picked out once and passed with each row.
 */
#include "server/framework/RecordsetRows.h"

#include "platform/ado/DataType.h"
#include "platform/ado/Recordset.h"
#include "platform/com/Text.h"
#include "platform/com/Variant.h"

namespace framework {

bool HasRows(const ado::Recordset& rows) {
  // A count below 1 answers false even when the cursor is not at both ends.
  return !(rows.IsBOF() && rows.IsEOF()) && rows.RecordCount() >= 1;
}

bool HasRows(const ado::Recordset* rows) {
  return rows != nullptr && HasRows(*rows);
}

bool TextsAreUtf8(const ado::Recordset& row) {
  for (const com::Variant& value : row.RowValues()) {
    if (value.vt() == com::VT_BSTR && !com::text::IsValidUtf8(value.bstr()))
      return false;
  }
  return true;
}

std::vector<int32_t> TextFields(const ado::Recordset& rows) {
  std::vector<int32_t> fields;
  for (int32_t i = 0; i < rows.FieldCount(); ++i) {
    const com::VarType type = ado::VarTypeOf(rows.Field(i).type);
    if (type == com::VT_BSTR || type == com::VT_VARIANT)
      fields.push_back(i);
  }
  return fields;
}

bool TextsAreUtf8(const ado::Recordset& row, std::span<const int32_t> fields) {
  const std::span<const com::Variant> values = row.RowValues();
  for (const int32_t field : fields) {
    // The index is not bounds-checked here, so `fields` must come from a recordset of the same
    // layout.
    const com::Variant& value = values[static_cast<size_t>(field)];
    // A variant field can hold text in one row and a number in the next, so the type is tested
    // again.
    if (value.vt() == com::VT_BSTR && !com::text::IsValidUtf8(value.bstr()))
      return false;
  }
  return true;
}

}  // namespace framework
