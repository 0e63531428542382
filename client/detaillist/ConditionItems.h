// The reads of one condition item for the condition records: empty, null or missing items read
// 0 or "", texts come normalised and are cut at the record's field on a character boundary.
#pragma once

#include <cstdint>
#include <string_view>

#include "client/detaillist/DetailValues.h"
#include "client/slipkit/FixedText.h"
#include "platform/ado/Recordset.h"

namespace j6390 {

// The item range texts of the records, in their order: range 1 from and to, 2, 3.
inline constexpr const char* kRangeKeys[6] = {"sh_hani1from_type", "sh_hani1to_type",
                                              "sh_hani2from_type", "sh_hani2to_type",
                                              "sh_hani3from_type", "sh_hani3to_type"};

inline com::Variant ConditionItem(ado::Recordset& rows, std::string_view key) {
  if (rows.FieldIndex(key) < 0)
    return {};
  return rows.GetValue(key);
}

inline int32_t ConditionLong(ado::Recordset& rows, std::string_view key) {
  const com::Variant v = ConditionItem(rows, key);
  return v.IsEmpty() || v.IsNull() ? 0 : v.ToI4();
}

inline int16_t ConditionShort(ado::Recordset& rows, std::string_view key) {
  const com::Variant v = ConditionItem(rows, key);
  return v.IsEmpty() || v.IsNull() ? int16_t{0} : v.ToI2();
}

template <size_t N>
void ConditionText(ado::Recordset& rows, std::string_view key, slipkit::FixedText<N>& field) {
  const com::Variant v = ConditionItem(rows, key);
  field.AssignUtf8(v.IsEmpty() || v.IsNull() ? std::string() : NormalizedText(v.ToText()));
}

}  // namespace j6390
