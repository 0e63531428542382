/*
 * Reads a variant or a recordset column as text; the column overloads fetch the value and pass it
 * to the variant overload of the same name, so both share its rule for NULL.
 */
#include "platform/tools/TextValues.h"

#include "platform/ado/Recordset.h"
#include "platform/com/Variant.h"

namespace nuvtools {

std::string TextValue(const com::Variant& value) {
  return value.IsNull() || value.IsEmpty() ? std::string() : value.ToText();
}

std::string StringValue(const com::Variant& value) {
  return value.vt() == com::VT_BSTR ? value.bstr() : std::string();
}

std::string TextValue(const ado::Recordset& row, std::string_view column) {
  return TextValue(row.GetValue(column));
}

std::string StringValue(const ado::Recordset& row, std::string_view column) {
  return StringValue(row.GetValue(column));
}

}  // namespace nuvtools
