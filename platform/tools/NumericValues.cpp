#include "platform/tools/NumericValues.h"

#include "platform/ado/Recordset.h"
#include "platform/com/Variant.h"

namespace nuvtools {
namespace {

bool CountsAsZero(const com::Variant& value) {
  return value.IsNull() || value.IsEmpty();
}

// The column's value where the row holds it, without a copy; a column the row lacks (or a closed
// row) fails as GetValue fails.
const com::Variant& ValueAt(const ado::Recordset& row, std::string_view column) {
  const int32_t index = row.FieldIndex(column);
  if (index < 0)
    static_cast<void>(row.GetValue(column));  // throws
  return row.ValueRef(index);
}

}  // namespace

// A value already of the asked type is taken as it is.
int16_t ShortValue(const com::Variant& value) {
  if (value.vt() == com::VT_I2)
    return value.i2();
  return CountsAsZero(value) ? int16_t{0} : value.ToI2();
}

int32_t LongValue(const com::Variant& value) {
  if (value.vt() == com::VT_I4)
    return value.i4();
  return CountsAsZero(value) ? 0 : value.ToI4();
}

com::Currency AmountValue(const com::Variant& value) {
  if (value.vt() == com::VT_CY)
    return value.cy();
  return CountsAsZero(value) ? com::Currency() : value.ToCy();
}

int16_t ShortValue(const ado::Recordset& row, std::string_view column) {
  return ShortValue(ValueAt(row, column));
}

int32_t LongValue(const ado::Recordset& row, std::string_view column) {
  return LongValue(ValueAt(row, column));
}

com::Currency AmountValue(const ado::Recordset& row, std::string_view column) {
  return AmountValue(ValueAt(row, column));
}

}  // namespace nuvtools
