#include "platform/schema/LineRowCopy.h"

#include <string>
#include <type_traits>
#include <variant>

#include "platform/ado/AppendRow.h"
#include "platform/ado/FieldsKeyed.h"
#include "platform/com/HResult.h"
#include "platform/schema/RecordFields.h"
#include "schemagen/RecordMembers.h"

namespace nuvschema {
namespace {

template <class Record>
using Field = detail::RecordField<Record>;

template <class Record>
std::span<const Field<Record>> LineFields();
template <>
std::span<const Field<NDfLineRecord>> LineFields<NDfLineRecord>() {
  return detail::kNDfLineRecordFields;
}
template <>
std::span<const Field<ShipmentLineRecord>> LineFields<ShipmentLineRecord>() {
  return detail::kShipmentLineRecordFields;
}

// The type a value of `field`'s column has once through its member (dates as VT_DATE).
template <class Record>
com::VarType NaturalType(const Field<Record>& field) {
  return std::visit(
      [](auto member) {
        using T = std::remove_cvref_t<decltype(std::declval<Record&>().*member)>;
        if constexpr (std::is_same_v<T, int16_t>)
          return com::VT_I2;
        else if constexpr (std::is_same_v<T, int32_t>)
          return com::VT_I4;
        else if constexpr (std::is_same_v<T, com::Currency>)
          return com::VT_CY;
        else if constexpr (std::is_same_v<T, double>)
          return com::VT_DATE;
        else
          return com::VT_BSTR;
      },
      field.member);
}

// What a member's zero gives a column of type `natural`.
com::Variant ZeroOf(com::VarType natural) {
  switch (natural) {
    case com::VT_I2:
      return com::Variant(int16_t{0});
    case com::VT_I4:
      return com::Variant(int32_t{0});
    case com::VT_CY:
      return com::Variant(com::Currency());
    case com::VT_DATE:
      return com::Variant::Date(0.0);
    default:
      return com::Variant(std::string());
  }
}

// The value `field`'s column takes from the member of a record filled from `value`.
template <class Record>
com::Variant ThroughMember(const Field<Record>& field, const com::Variant& value) {
  Record record;
  detail::SetMember(record, field, value);
  return detail::MemberValue(record, field);
}

}  // namespace

template <class Record>
LineRowCopy<Record>::LineRowCopy(const ado::Recordset& source, const ado::Recordset& lines)
    : plan_(ado::FieldsKeyed<Plan>::Get({&source, &lines}, LineFields<Record>().data(), "",
                                        [&] { return MakePlan(source, lines); })),
      lines_(lines) {}

template <class Record>
typename LineRowCopy<Record>::Plan LineRowCopy<Record>::MakePlan(const ado::Recordset& source,
                                                                 const ado::Recordset& lines) {
  Plan plan;
  const std::span<const Field<Record>> fields = LineFields<Record>();
  for (size_t f = 0; f < fields.size(); ++f) {
    const auto likely = static_cast<int32_t>(f);
    const int32_t target = ado::FieldIndexNear(lines, fields[f].column, likely);
    if (target < 0)
      continue;
    const com::VarType natural = NaturalType<Record>(fields[f]);
    plan.fields.push_back({static_cast<uint32_t>(f),
                           ado::FieldIndexNear(source, fields[f].column, likely), target, natural,
                           ZeroOf(natural)});
  }
  plan.inOrder = static_cast<int32_t>(plan.fields.size()) == lines.FieldCount();
  for (size_t k = 0; plan.inOrder && k < plan.fields.size(); ++k)
    plan.inOrder = plan.fields[k].target == static_cast<int32_t>(k);
  plan.madeAs.assign(static_cast<size_t>(lines.FieldCount()), com::VT_NULL);
  for (const FieldAt& at : plan.fields)
    plan.madeAs[static_cast<size_t>(at.target)] = at.natural;
  return plan;
}

template <class Record>
std::vector<com::Variant> LineRowCopy<Record>::Values(const ado::Recordset& source) const {
  const std::span<const Field<Record>> fields = LineFields<Record>();
  const std::span<const com::Variant> row = source.RowValues();
  // A value of its column's type is taken as it is, NULL, EMPTY and an absent column give the
  // member's zero (made once, copied); only another type is converted. Most values of a client's
  // lines are NULL: each value is copied at one place, from the row or from the zero.
  const Plan& plan = *plan_;
  std::vector<com::Variant> values;
  values.reserve(plan.fields.size());
  for (const FieldAt& at : plan.fields) {
    const com::Variant* value = &at.zero;
    if (at.source >= 0) {
      const com::Variant& held = row[static_cast<size_t>(at.source)];
      if (held.vt() == at.natural) {
        value = &held;
      } else if (!held.IsNull() && !held.IsEmpty()) {
        values.push_back(ThroughMember<Record>(fields[at.field], held));
        continue;
      }
    }
    values.push_back(*value);
  }
  if (plan.inOrder)
    return values;
  std::vector<com::Variant> placed(static_cast<size_t>(lines_.FieldCount()), com::Variant::Null());
  for (size_t k = 0; k < plan.fields.size(); ++k)
    placed[static_cast<size_t>(plan.fields[k].target)] = std::move(values[k]);
  return placed;
}

template <class Record>
int32_t LineRowCopy<Record>::Position(std::string_view column) const {
  return lines_.FieldIndex(column);
}

template <class Record>
void LineRowCopy<Record>::Append(ado::Recordset& lines, std::vector<com::Variant>& values,
                                 bool asMade) const {
  try {
    if (asMade)
      lines.AppendRowMadeAs(values, plan_->madeAs);
    else
      lines.AppendRow(values);
    return;
  } catch (const com::ComError&) {
    // Nothing was appended. Setting the values one by one fails the same way, and names the
    // column that did.
  }
  ado::AppendRow(lines, [&](ado::Recordset& row) {
    for (size_t i = 0; i < values.size(); ++i) {
      try {
        row.SetValue(static_cast<int32_t>(i), values[i]);
      } catch (const com::ComError& e) {
        throw com::ComError(e.hr(), row.Field(static_cast<int32_t>(i)).name + ": " + e.what());
      }
    }
  });
}

template class LineRowCopy<NDfLineRecord>;
template class LineRowCopy<ShipmentLineRecord>;

}  // namespace nuvschema
