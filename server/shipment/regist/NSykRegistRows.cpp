/*
 * Reads, copies and fills single recordset rows for the registering steps. The functions work on
 * the current row, so the caller positions the cursor before calling. The readers pass through to
 * shared value helpers, and the copying ones match fields by name.
 */
#include "server/shipment/regist/NSykRegistRows.h"

#include <vector>

#include "platform/ado/DataType.h"
#include "platform/com/Variant.h"
#include "platform/tools/CurrencyMath.h"
#include "platform/tools/NumericValues.h"
#include "server/framework/MasterText.h"
#include "server/framework/NuvBase.h"
#include "server/shipment/common/ShipmentCall.h"

namespace nuvnsykregist::regist {

void RequireRows(const ShipmentCall& call, const ado::Recordset& rows) {
  if (!HasRows(rows))
    call.Refuse(NSYKREG_E_RSCOUNT, kTextNoRecords);
}

// The row goes into a recordset of its own, so later changes to the copy leave `source` alone.
ado::RecordsetPtr RowCopy(const ShipmentCall& call, LayoutMaker make,
                          const ado::Recordset& source) {
  ado::RecordsetPtr copy = EmptyLayout(call, make);
  framework::CNuvBase::CopyRecord(*copy, source, true);
  copy->MoveFirst();
  return copy;
}

void AppendCopy(ado::Recordset& target, const ado::Recordset& source) {
  // The row is appended whole, each value converted and checked as SetValue would; a field
  // `source` lacks stays NULL, as AddNew leaves it.
  std::vector<com::Variant> values(static_cast<size_t>(target.FieldCount()), com::Variant::Null());
  for (int32_t i = 0; i < target.FieldCount(); ++i) {
    // The field's own position is passed along as the place to look near, which suits two
    // recordsets of one layout; a negative result means `source` has no such field.
    const int32_t at = ado::FieldIndexNear(source, target.Field(i).name, i);
    if (at >= 0)
      values[static_cast<size_t>(i)] = source.ValueRef(at);
  }
  target.AppendRow(values);
}

int16_t Short(const ado::Recordset& row, std::string_view column) {
  return nuvtools::ShortValue(row, column);
}

int32_t Long(const ado::Recordset& row, std::string_view column) {
  return nuvtools::LongValue(row, column);
}

com::Currency Money(const ado::Recordset& row, std::string_view column) {
  return nuvtools::AmountValue(row, column);
}

std::string Trimmed(const ado::Recordset& row, std::string_view column) {
  return framework::TrimmedTrailingSpaces(row, column);
}

// Example: 10 shipped with 3 in NSykdRuikei and 1 in NSykdRuikei2 leaves 6. The result is not held
// at 0, so it turns negative when the two together exceed NSykdSuryo.
com::Currency UnsoldQuantity(const ado::Recordset& line) {
  return nuvtools::CurrencySubtract(
      nuvtools::CurrencySubtract(Money(line, "NSykdSuryo"), Money(line, "NSykdRuikei")),
      Money(line, "NSykdRuikei2"));
}

void SetAt(ado::Recordset& rows, int32_t at, std::string_view column, const com::Variant& value) {
  if (at >= 0)
    rows.SetValue(at, value);
  else
    rows.SetValue(column, value);
}

// The zero has to carry the field's own type, so the type is taken from the recordset and not from
// a value. An unknown column gives VT_EMPTY here instead of an error.
com::Variant ZeroOf(const ado::Recordset& rows, std::string_view column) {
  const int32_t index = rows.FieldIndex(column);
  if (index < 0)
    return com::Variant();
  switch (ado::VarTypeOf(rows.Field(index).type)) {
    case com::VT_I2:
      return com::Variant(int16_t{0});
    case com::VT_I4:
      return com::Variant(int32_t{0});
    case com::VT_CY:
      return com::Variant(com::Currency());
    case com::VT_R8:
      return com::Variant(0.0);
    case com::VT_BSTR:
      return com::Variant("");
    default:
      return com::Variant();
  }
}

void CopyColumn(ado::Recordset& target, const ado::Recordset& source, std::string_view column) {
  // The value is read before anything is set, so passing one recordset as both target and source
  // replaces its own NULL by zero. A NULL for a VT_I2 field becomes 0; for a type ZeroOf does not
  // list, VT_EMPTY is set.
  const com::Variant value = source.GetValue(column);
  target.SetValue(column, value.IsNull() || value.IsEmpty() ? ZeroOf(target, column) : value);
}

com::Currency Abs(com::Currency value) {
  return value < com::Currency() ? -value : value;
}

}  // namespace nuvnsykregist::regist
