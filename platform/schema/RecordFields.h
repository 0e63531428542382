// How a record and a recordset row meet: a record's field table lists, per column name, the
// member that holds it. Reading a row fills each member from the column of its name; writing a
// record appends a row with each column the record has. Internal to the schema library.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "platform/ado/AppendRow.h"
#include "platform/ado/Recordset.h"
#include "platform/com/Currency.h"
#include "platform/com/HResult.h"
#include "platform/com/Variant.h"

namespace nuvschema::detail {

template <class R>
using MemberOf =
    std::variant<int16_t R::*, int32_t R::*, com::Currency R::*, double R::*, std::string R::*>;

template <class R>
struct RecordField {
  std::string_view column;
  MemberOf<R> member;
};

// Sets one member from a value of the member's column: converted to the member's type (NULL and
// EMPTY give 0 or ""). A value that does not convert throws com::ComError with its code
// (DISP_E_OVERFLOW, DISP_E_TYPEMISMATCH) and the column named; the member is then unchanged.
template <class R>
void SetMember(R& record, const RecordField<R>& field, const com::Variant& value) {
  try {
    std::visit(
        [&](auto member) {
          using T = std::remove_reference_t<decltype(record.*member)>;
          if (value.IsNull() || value.IsEmpty()) {
            record.*member = T{};
            return;
          }
          // A value already of the member's type is taken as it is.
          if constexpr (std::is_same_v<T, int16_t>) {
            record.*member = value.vt() == com::VT_I2 ? value.i2() : value.ToI2();
          } else if constexpr (std::is_same_v<T, int32_t>) {
            record.*member = value.vt() == com::VT_I4 ? value.i4() : value.ToI4();
          } else if constexpr (std::is_same_v<T, com::Currency>) {
            record.*member = value.vt() == com::VT_CY ? value.cy() : value.ToCy();
          } else if constexpr (std::is_same_v<T, double>) {
            record.*member = value.vt() == com::VT_R8 ? value.r8() : value.ToR8();
          } else {
            record.*member = value.vt() == com::VT_BSTR ? value.bstr() : value.ToText();
          }
        },
        field.member);
  } catch (const com::ComError& e) {
    throw com::ComError(e.hr(), std::string(field.column) + ": " + e.what());
  }
}

// The record becomes the current row of `row`: zeroed first, then every member whose column the
// row has takes its value (SetMember); members whose column the row lacks stay zero.
// ADO_E_NOCURRENTRECORD without a current row. On a failure the record is unchanged.
template <class R>
void FillFromRow(R& record, const ado::Recordset& row, std::span<const RecordField<R>> fields,
                 std::span<const int32_t> positions) {
  R filled{};
  // The row's values are fetched once: a value at a time checked the row for each field.
  std::span<const com::Variant> values;
  bool fetched = false;
  for (size_t f = 0; f < fields.size(); ++f) {
    const int32_t index = positions[f];
    if (index < 0)
      continue;
    if (!fetched) {
      values = row.RowValues();
      fetched = true;
    }
    // A place beyond the row fails as the recordset fails for it.
    const com::Variant& value = static_cast<size_t>(index) < values.size()
                                    ? values[static_cast<size_t>(index)]
                                    : row.ValueRef(index);
    if (value.IsNull() || value.IsEmpty())
      continue;  // already zero
    SetMember(filled, fields[f], value);
  }
  record = std::move(filled);
}

// Where each field's column is in the layout of `rows` (-1 when it lacks the column): found
// once for reading many rows of one recordset.
template <class R>
std::vector<int32_t> FieldPositions(const ado::Recordset& rows,
                                    std::span<const RecordField<R>> fields) {
  std::vector<int32_t> positions;
  positions.reserve(fields.size());
  for (size_t f = 0; f < fields.size(); ++f)
    positions.push_back(ado::FieldIndexNear(rows, fields[f].column, static_cast<int32_t>(f)));
  return positions;
}

template <class R>
void FillFromRow(R& record, const ado::Recordset& row, std::span<const RecordField<R>> fields) {
  FillFromRow(record, row, fields, FieldPositions(row, fields));
}

// Whether the fields are the `count` fields of a layout in order (FieldPositions 0, 1, 2 ...).
inline bool InLayoutOrder(std::span<const int32_t> positions, size_t count) {
  if (positions.size() != count)
    return false;
  for (size_t f = 0; f < count; ++f) {
    if (positions[f] != static_cast<int32_t>(f))
      return false;
  }
  return true;
}

// The value a column takes from the record's member (dates as VT_DATE).
template <class R>
com::Variant MemberValue(const R& record, const RecordField<R>& field) {
  return std::visit(
      [&](auto member) -> com::Variant {
        using T = std::remove_cvref_t<decltype(record.*member)>;
        if constexpr (std::is_same_v<T, double>) {
          return com::Variant::Date(record.*member);
        } else {
          return com::Variant(record.*member);
        }
      },
      field.member);
}

// MemberValue made in place at the end of `values`.
template <class R>
void AppendMemberValue(std::vector<com::Variant>& values, const R& record,
                       const RecordField<R>& field) {
  std::visit(
      [&](auto member) {
        using T = std::remove_cvref_t<decltype(record.*member)>;
        if constexpr (std::is_same_v<T, double>) {
          values.push_back(com::Variant::Date(record.*member));
        } else {
          values.emplace_back(record.*member);
        }
      },
      field.member);
}

// Appends one committed row holding the record: every column of `rows` that the record has takes
// the member's value (dates as VT_DATE); the other columns stay NULL. A value the column cannot
// hold throws com::ComError (ADO_E_DATACONVERSION, the column named) and adds no row.
// `positions` as FieldPositions gives them for `rows`.
template <class R>
void AppendAsRow(ado::Recordset& rows, const R& record, std::span<const RecordField<R>> fields,
                 std::span<const int32_t> positions) {
  // The whole row goes in at once (the recordset checks every value before it appends). A
  // record of the recordset's own layout gives its values in field order, each made in place.
  const auto count = static_cast<size_t>(rows.FieldCount());
  std::vector<com::Variant> values;
  if (InLayoutOrder(positions, count)) {
    values.reserve(count);
    for (size_t f = 0; f < count; ++f)
      AppendMemberValue(values, record, fields[f]);
  } else {
    values.assign(count, com::Variant::Null());
    for (size_t f = 0; f < fields.size(); ++f) {
      if (positions[f] >= 0)
        values[static_cast<size_t>(positions[f])] = MemberValue(record, fields[f]);
    }
  }
  try {
    rows.AppendRow(values);
    return;
  } catch (const com::ComError&) {
    // Nothing was appended. Setting the values one by one fails the same way, and names the
    // column that did.
  }
  ado::AppendRow(rows, [&](ado::Recordset& row) {
    for (size_t f = 0; f < fields.size(); ++f) {
      const RecordField<R>& field = fields[f];
      if (positions[f] < 0)
        continue;
      try {
        row.SetValue(positions[f], MemberValue(record, field));
      } catch (const com::ComError& e) {
        throw com::ComError(e.hr(), std::string(field.column) + ": " + e.what());
      }
    }
  });
}

template <class R>
void AppendAsRow(ado::Recordset& rows, const R& record, std::span<const RecordField<R>> fields) {
  AppendAsRow(rows, record, fields, FieldPositions(rows, fields));
}

}  // namespace nuvschema::detail
