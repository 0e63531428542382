// A column of one recordset's rows, found by name once and then read on every row by its
// position: a check that walks many lines reads the same few columns of each. The values read as
// NumericValues.h reads them; a column the rows lack fails when it is read, as a read by name
// fails (so a check that never reaches it never fails on it).
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/com/Currency.h"
#include "platform/tools/RowValuesFwd.h"

namespace nuvtools {

class RowColumn {
 public:
  // `column` must outlive the RowColumn (the columns are named by literals).
  RowColumn(const ado::Recordset& rows, std::string_view column);

  // The column's value in `row`'s current record; `row` is the recordset given or one of its
  // clones.
  const com::Variant& Value(const ado::Recordset& row) const;
  int16_t Short(const ado::Recordset& row) const;
  int32_t Long(const ado::Recordset& row) const;
  com::Currency Amount(const ado::Recordset& row) const;

 private:
  std::string_view column_;
  int32_t index_;  // -1: the rows lack it
};

}  // namespace nuvtools
