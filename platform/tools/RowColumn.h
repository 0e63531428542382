// A column of one recordset's rows, found by name once and then read on every row by its
// position: a check that walks many lines reads the same few columns of each. The values read as
// NumericValues.h reads them; a column the rows lack fails when it is read, as a read by name
// fails (so a check that never reaches it never fails on it).
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/ado/Recordset.h"
#include "platform/com/Currency.h"
#include "platform/com/Variant.h"
#include "platform/tools/NumericValues.h"

namespace nuvtools {

class RowColumn {
 public:
  // `column` must outlive the RowColumn (the columns are named by literals).
  RowColumn(const ado::Recordset& rows, std::string_view column);

  // The column's value in `row`'s current record; `row` is the recordset given or one of its
  // clones. Inline with the reads below: the walks read a few columns of every line.
  const com::Variant& Value(const ado::Recordset& row) const {
    if (index_ < 0)
      ThrowMissing(row);
    return row.ValueRef(index_);
  }
  // A value of the column's own type is read straight; any other as NumericValues.h reads it.
  int16_t Short(const ado::Recordset& row) const { return ShortOf(Value(row)); }
  int32_t Long(const ado::Recordset& row) const { return LongOf(Value(row)); }
  com::Currency Amount(const ado::Recordset& row) const { return AmountOf(Value(row)); }

  // The same reads from `values`, the current record's values of `rows` (Recordset::RowValues):
  // a walk that reads several columns of every line fetches each line's values once.
  const com::Variant& Value(const ado::Recordset& rows,
                            std::span<const com::Variant> values) const {
    if (index_ < 0)
      ThrowMissing(rows);
    return values[static_cast<size_t>(index_)];
  }
  int16_t Short(const ado::Recordset& rows, std::span<const com::Variant> values) const {
    return ShortOf(Value(rows, values));
  }
  int32_t Long(const ado::Recordset& rows, std::span<const com::Variant> values) const {
    return LongOf(Value(rows, values));
  }
  com::Currency Amount(const ado::Recordset& rows, std::span<const com::Variant> values) const {
    return AmountOf(Value(rows, values));
  }

 private:
  static int16_t ShortOf(const com::Variant& value) {
    return value.vt() == com::VT_I2 ? value.i2() : ShortValue(value);
  }
  static int32_t LongOf(const com::Variant& value) {
    return value.vt() == com::VT_I4 ? value.i4() : LongValue(value);
  }
  static com::Currency AmountOf(const com::Variant& value) {
    return value.vt() == com::VT_CY ? value.cy() : AmountValue(value);
  }
  [[noreturn]] void ThrowMissing(const ado::Recordset& row) const;

  std::string_view column_;
  int32_t index_;  // -1: the rows lack it
};

}  // namespace nuvtools
