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

// The items every screen class's record holds: the item types and ranges, the go-to and
// separate-detail types with their texts, the title, the registration and approval types.
template <class Record>
void ReadListItems(ado::Recordset& r, Record& c) {
  c.itemTypes[0] = ConditionShort(r, "sh_koumoku1_type");
  c.itemTypes[1] = ConditionShort(r, "sh_koumoku2_type");
  c.itemTypes[2] = ConditionShort(r, "sh_koumoku3_type");
  for (int k = 0; k < 6; ++k)
    ConditionText(r, kRangeKeys[k], c.ranges[k]);
  c.gotoType = ConditionShort(r, "sh_goto_type");
  ConditionText(r, "sh_goto_string", c.gotoText);
  c.betumeisaiType = ConditionShort(r, "sh_betumeisai_type");
  ConditionText(r, "sh_betumeisai_string", c.betumeisaiText);
  ConditionText(r, "s_title", c.title);
  c.registType = ConditionShort(r, "sh_regist_type");
  c.approvalType = ConditionShort(r, "sh_approvaltype");
}

// The others 2, 3 and 4 switches of the sales and purchase records.
template <class Record>
void ReadOtherSwitches(ado::Recordset& r, Record& c) {
  c.others2 = ConditionShort(r, "sh_dispothers2");
  c.others3 = ConditionShort(r, "sh_dispothers3");
  c.others4 = ConditionShort(r, "sh_dispothers4");
}

}  // namespace j6390
