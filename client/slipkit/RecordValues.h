// The values of a slip record's fields as a recordset's columns hold them, for the field walks of
// the slip records (VisitFields): a field written into a column of its name when the layout has
// one, and a column's value read into a field of its type.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

#include "client/slipkit/FixedText.h"
#include "platform/ado/Recordset.h"
#include "platform/com/Currency.h"
#include "platform/com/Variant.h"
#include "platform/tools/TextNormalizer.h"

namespace slipkit {

template <class T>
struct IsFixedText : std::false_type {};
template <size_t N>
struct IsFixedText<FixedText<N>> : std::true_type {};

// A field as a column's value: a text as its UTF-8, a number as it is.
template <class Field>
com::Variant FieldValue(const Field& field) {
  if constexpr (IsFixedText<Field>::value)
    return com::Variant(field.Utf8());
  else
    return com::Variant(field);
}

// Sets column `name` of the current row, when the layout has it.
inline void SetColumn(ado::Recordset& rows, std::string_view name, const com::Variant& value) {
  if (rows.FieldIndex(name) >= 0)
    rows.SetValue(name, value);
}

// A column's value into a field of its type: a text cut at the field's room, NULL and EMPTY
// leaving the field as it is. A number the field cannot hold throws com::ComError.
template <class Field>
void ReadColumnValue(const com::Variant& value, Field& field) {
  if (value.IsNull() || value.IsEmpty())
    return;
  if constexpr (IsFixedText<Field>::value)
    field.AssignUtf8(value.ToText());
  else if constexpr (std::is_same_v<Field, int16_t>)
    field = value.ToI2();
  else if constexpr (std::is_same_v<Field, int32_t>)
    field = value.ToI4();
  else if constexpr (std::is_same_v<Field, com::Currency>)
    field = value.ToCy();
  else
    field = value.ToR8();
}

// A column's value as a stored slip is read into the screen: a text trimmed as the screen shows
// it, then as ReadColumnValue.
template <class Field>
void ReadTrimmedColumnValue(const com::Variant& value, Field& field) {
  if constexpr (IsFixedText<Field>::value) {
    if (value.IsNull() || value.IsEmpty())
      return;
    std::string text = value.ToText();
    nuvtools::NormalizeInPlace(text, nuvtools::kNormalizeTrim);
    field.AssignUtf8(text);
  } else {
    ReadColumnValue(value, field);
  }
}

}  // namespace slipkit
