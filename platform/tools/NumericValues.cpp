#include "platform/tools/NumericValues.h"

#include "platform/ado/Recordset.h"
#include "platform/com/Variant.h"

namespace nuvtools {
namespace {

bool CountsAsZero(const com::Variant& value) {
  return value.IsNull() || value.IsEmpty();
}

}  // namespace

int16_t ShortValue(const com::Variant& value) {
  return CountsAsZero(value) ? int16_t{0} : value.ToI2();
}

int32_t LongValue(const com::Variant& value) {
  return CountsAsZero(value) ? 0 : value.ToI4();
}

com::Currency AmountValue(const com::Variant& value) {
  return CountsAsZero(value) ? com::Currency() : value.ToCy();
}

int16_t ShortValue(const ado::Recordset& row, std::string_view column) {
  return ShortValue(row.GetValue(column));
}

int32_t LongValue(const ado::Recordset& row, std::string_view column) {
  return LongValue(row.GetValue(column));
}

com::Currency AmountValue(const ado::Recordset& row, std::string_view column) {
  return AmountValue(row.GetValue(column));
}

}  // namespace nuvtools
