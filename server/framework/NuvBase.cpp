#include "server/framework/NuvBase.h"

#include <optional>
#include <span>
#include <vector>

#include "platform/ado/DataType.h"
#include "platform/ado/FieldLayout.h"
#include "platform/ado/Recordset.h"
#include "platform/com/ErrorInfo.h"
#include "platform/com/SafeArray.h"
#include "platform/complus/ObjectContext.h"

namespace framework {
namespace {

using com::Variant;

bool EmptyOrNull(const Variant& v) {
  return v.IsEmpty() || v.IsNull();
}

// What CopyField writes for this source and target, if anything; `dateSeen` tells that the
// source was a date (which marks a change even when equal).
std::optional<Variant> ValueToWrite(const Variant& source, const Variant& target, bool& dateSeen) {
  // A target of the source's own type is compared as it is; another is converted first.
  const bool sameType = target.vt() == source.vt();
  switch (source.vt()) {
    case com::VT_BSTR: {
      if (target.IsNull())
        return source;
      if (sameType)
        return target.bstr() != source.bstr() ? std::optional<Variant>(source) : std::nullopt;
      const std::string text =
          target.IsEmpty() ? std::string() : target.ChangedTo(com::VT_BSTR).bstr();
      return text != source.bstr() ? std::optional<Variant>(source) : std::nullopt;
    }
    case com::VT_I4:
      if (EmptyOrNull(target) || target.ToI4() != source.i4())
        return source;
      return std::nullopt;
    case com::VT_I2:
      if (EmptyOrNull(target) || target.ToI2() != source.i2())
        return source;
      return std::nullopt;
    case com::VT_CY:
      if (EmptyOrNull(target) || target.ToCy() != source.cy())
        return source;
      return std::nullopt;
    case com::VT_DATE:
      dateSeen = true;
      if (EmptyOrNull(target) ||
          (sameType ? target.date() : target.ChangedTo(com::VT_DATE).date()) != source.date())
        return Variant(source.date());  // written as VT_R8
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

template <class Column>
void CopyColumn(ado::Recordset& target, const ado::Recordset& source, Column column,
                bool* changed) {
  Variant value = target.GetValue(column);
  bool copied = false;
  if (CNuvBase::CopyValue(value, source.GetValue(column), &copied))
    target.SetValue(column, value);  // may refuse the value; then nothing counts as changed
  if (changed != nullptr && copied)
    *changed = true;
}

}  // namespace

com::HRESULT CNuvBase::Activate() {
  return com::S_OK;
}

void CNuvBase::Deactivate() {}

bool CNuvBase::CanBePooled() {
  return true;
}

void CNuvBase::VoteTransaction(com::HRESULT hr) {
  complus::ObjectContext* context = complus::ObjectContext::Current();
  if (context == nullptr)
    return;
  if (com::FAILED(hr)) {
    context->SetAbort();
  } else {
    context->SetComplete();
  }
}

com::HRESULT CNuvBase::GetErrorCode(const com::ComError& error) {
  return error.hr();
}

void CNuvBase::PublishErrorInfo(const com::GUID& guid, std::string_view source,
                                std::string_view description) {
  if (guid.IsNull() && source.empty() && description.empty())
    return;
  com::SetErrorInfo(com::ErrorInfo{guid, std::string(source), std::string(description)});
}

bool CNuvBase::CopyValue(com::Variant& target, const com::Variant& source, bool* changed) {
  bool dateSeen = false;
  std::optional<Variant> write = ValueToWrite(source, target, dateSeen);
  if (changed != nullptr && (write || dateSeen))
    *changed = true;
  if (!write)
    return false;
  target = std::move(*write);
  return true;
}

void CNuvBase::CopyField(ado::Recordset& target, const ado::Recordset& source,
                         std::string_view column, bool* changed) {
  CopyColumn(target, source, column, changed);
}

void CNuvBase::CopyFieldByOrdinal(ado::Recordset& target, const ado::Recordset& source,
                                  int32_t ordinal, bool* changed) {
  CopyColumn(target, source, ordinal, changed);
}

void CNuvBase::CopyFieldAt(ado::Recordset& target, int32_t targetField,
                           const ado::Recordset& source, int32_t sourceField, bool* changed) {
  // The copy of every cell of a slip's lines: both values are compared where they are held, and
  // only a value that is written is copied.
  CopyValueAt(target, targetField, target.ValueRef(targetField), source.ValueRef(sourceField),
              changed);
}

void CNuvBase::CopyValueAt(ado::Recordset& target, int32_t targetField, const Variant& held,
                           const Variant& source, bool* changed) {
  bool dateSeen = false;
  std::optional<Variant> write = ValueToWrite(source, held, dateSeen);
  if (write)
    target.SetValue(targetField, *write);  // may refuse the value; then nothing counts as changed
  if (changed != nullptr && (write || dateSeen))
    *changed = true;
}

void CNuvBase::CopyRecord(ado::Recordset& target, const ado::Recordset& source, bool add) {
  const int32_t count = source.FieldCount();
  if (add && count <= target.FieldCount()) {
    // A new row starts all NULL: its values are placed by the rules and appended at once. A
    // field holds values of its own type (or NULL): the rule is the field's, as CopyValue would
    // apply it to each value (texts, shorts, longs and amounts as they are, dates as doubles,
    // anything else left out).
    // Each value is made in its place, in field order.
    std::vector<Variant> values;
    values.reserve(static_cast<size_t>(target.FieldCount()));
    const std::span<const Variant> row = source.RowValues();
    // The source's layout knows each field's type already (one row copied per order line the
    // road touches, of some hundred fields each).
    const ado::SharedFields layout = ado::FieldsOf(source);
    for (int32_t i = 0; i < count; ++i) {
      const Variant& value = row[static_cast<size_t>(i)];
      switch (layout ? layout->varType(i) : ado::VarTypeOf(source.Field(i).type)) {
        case com::VT_BSTR:
        case com::VT_I2:
        case com::VT_I4:
        case com::VT_CY:
          values.push_back(value);
          break;
        case com::VT_DATE:
          values.push_back(value.vt() == com::VT_DATE ? Variant(value.date()) : Variant::Null());
          break;
        case com::VT_VARIANT:
          CopyValue(values.emplace_back(Variant::Null()), value, nullptr);
          break;
        default:
          values.push_back(Variant::Null());
          break;
      }
    }
    values.resize(static_cast<size_t>(target.FieldCount()), Variant::Null());
    target.AppendRow(values);
    return;
  }
  if (add)
    target.AddNew();
  for (int32_t i = 0; i < count; ++i)
    CopyFieldByOrdinal(target, source, i);
  if (add)
    target.Update();
}

com::Variant CNuvBase::PackLongArray(std::span<const int32_t> values) {
  com::SafeArray array(com::VT_VARIANT, static_cast<uint32_t>(values.size()));
  for (size_t i = 0; i < values.size(); ++i)
    array.set(static_cast<int32_t>(i), Variant(values[i]));
  return Variant(std::move(array));
}

std::vector<int32_t> CNuvBase::UnpackLongArray(com::Variant& array, bool clear) {
  const com::SafeArray& elements = array.array();
  std::vector<int32_t> values;
  values.reserve(elements.size());
  for (int32_t i = elements.lowerBound(); i <= elements.upperBound(); ++i)
    values.push_back(elements.at(i).ToI4());
  if (clear)
    array = Variant();
  return values;
}

bool HasRecordsetField(const ado::Recordset& recordset, std::string_view name) {
  for (int32_t i = 0; i < recordset.FieldCount(); ++i) {
    if (recordset.Field(i).name == name)
      return true;
  }
  return false;
}

}  // namespace framework
