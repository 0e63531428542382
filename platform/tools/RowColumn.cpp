/*
 * Looks the column up once, at construction, and leaves a missing one to fail when it is read.
 */
#include "platform/tools/RowColumn.h"

#include <stdexcept>
#include <string>

namespace nuvtools {

RowColumn::RowColumn(const ado::Recordset& rows, std::string_view column)
    : column_(column), index_(rows.FieldIndex(column)) {}

void RowColumn::ThrowMissing(const ado::Recordset& row) const {
  static_cast<void>(row.GetValue(column_));  // throws, naming the column
  // Keeps the [[noreturn]] promise should GetValue return after all.
  throw std::logic_error("Field " + std::string(column_) + " was not found and yet read");
}

}  // namespace nuvtools
