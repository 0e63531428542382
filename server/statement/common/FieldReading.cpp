/*
 * Reads one field of a recordset's current row in three manners. The first four readers look at
 * the type the value arrives with and convert nothing, so a mismatch becomes zero or empty text.
 * The To readers convert and let a failed conversion throw. The last three take NULL and EMPTY as
 * a blank value.
 */
#include "server/statement/common/FieldReading.h"

#include "platform/ado/Recordset.h"
#include "platform/com/Variant.h"
#include "platform/tools/TextValues.h"
#include "server/framework/MasterText.h"

namespace nsst {

int16_t Flag(const ado::Recordset& row, std::string_view field) {
  const com::Variant value = row.GetValue(field);
  return value.vt() == com::VT_I2 ? value.i2() : int16_t{0};
}

// The type must match exactly: a 2-byte 5 gives 0 here, while ToLong converts it to 5.
int32_t Long(const ado::Recordset& row, std::string_view field) {
  const com::Variant value = row.GetValue(field);
  return value.vt() == com::VT_I4 ? value.i4() : 0;
}

com::Currency Amount(const ado::Recordset& row, std::string_view field) {
  const com::Variant value = row.GetValue(field);
  return value.vt() == com::VT_CY ? value.cy() : com::Currency();
}

std::string Text(const ado::Recordset& row, std::string_view field) {
  const com::Variant value = row.GetValue(field);
  return value.vt() == com::VT_BSTR ? value.bstr() : std::string();
}

int16_t ToShort(const ado::Recordset& row, std::string_view field) {
  return row.GetValue(field).ToI2();
}

int32_t ToLong(const ado::Recordset& row, std::string_view field) {
  return row.GetValue(field).ToI4();
}

com::Currency ToAmount(const ado::Recordset& row, std::string_view field) {
  return row.GetValue(field).ToCy();
}

std::string ToText(const ado::Recordset& row, std::string_view field) {
  return row.GetValue(field).ToText();
}

std::string Trimmed(const ado::Recordset& row, std::string_view field) {
  return framework::TrimmedTrailingSpaces(row, field);
}

std::string TextOrEmpty(const ado::Recordset& row, std::string_view field) {
  return nuvtools::TextValue(row, field);
}

// NULL and EMPTY are caught before the conversion, because ToI2 throws on NULL. A text that is no
// number still throws.
int16_t ShortOrZero(const ado::Recordset& row, std::string_view field) {
  const com::Variant value = row.GetValue(field);
  if (value.IsNull() || value.IsEmpty())
    return 0;
  return value.ToI2();
}

}  // namespace nsst
