// Values that tell the columns of a layout apart: each fits its field and differs per field, so a
// copy that puts one in the wrong column, or converts it, shows.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ado/Recordset.h"
#include "platform/com/Text.h"
#include "platform/com/Variant.h"

namespace schema_test {

inline com::Variant DistinctValue(const ado::FieldInfo& field, int i) {
  switch (field.type) {
    case ado::adSmallInt:
      return com::Variant(static_cast<int16_t>(100 + i));
    case ado::adInteger:
      return com::Variant(static_cast<int32_t>(20240000 + i));
    case ado::adCurrency:
      return com::Variant(com::Currency::FromRaw(12345 + 10000 * i));
    case ado::adDate:
      return com::Variant::Date(45000.25 + i);
    default:
      return com::Variant(com::text::Left("c" + std::to_string(i) + "東京", field.definedSize));
  }
}

}  // namespace schema_test
