/*
 * Looks fields up by name in a condition row; the number and text readers both go through
 * ConditionField, so a missing field reaches them as EMPTY.
 */
#include "platform/components/tables/ConditionRow.h"

namespace components {

com::Variant ConditionField(const ado::Recordset& row, std::string_view name) {
  return row.FieldIndex(name) < 0 ? com::Variant() : row.GetValue(name);
}

int32_t ConditionNumber(const ado::Recordset& row, std::string_view name) {
  const com::Variant value = ConditionField(row, name);
  if (value.vt() == com::VT_I2)
    return value.i2();
  if (value.vt() == com::VT_I4)
    return value.i4();
  return 0;
}

std::string ConditionText(const ado::Recordset& row, std::string_view name) {
  const com::Variant value = ConditionField(row, name);
  if (value.vt() != com::VT_BSTR)
    return {};
  std::string text = value.bstr();
  // A text of blanks alone makes find_last_not_of return npos, and npos + 1 wraps to 0, so the
  // whole text is erased.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

}  // namespace components
