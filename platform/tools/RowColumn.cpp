#include "platform/tools/RowColumn.h"

#include "platform/ado/Recordset.h"
#include "platform/com/Variant.h"
#include "platform/tools/NumericValues.h"

namespace nuvtools {

RowColumn::RowColumn(const ado::Recordset& rows, std::string_view column)
    : column_(column), index_(rows.FieldIndex(column)) {}

const com::Variant& RowColumn::Value(const ado::Recordset& row) const {
  if (index_ < 0)
    static_cast<void>(row.GetValue(column_));  // throws, naming the column
  return row.ValueRef(index_);
}

int16_t RowColumn::Short(const ado::Recordset& row) const {
  return ShortValue(Value(row));
}

int32_t RowColumn::Long(const ado::Recordset& row) const {
  return LongValue(Value(row));
}

com::Currency RowColumn::Amount(const ado::Recordset& row) const {
  return AmountValue(Value(row));
}

}  // namespace nuvtools
