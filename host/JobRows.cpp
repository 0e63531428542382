/*
 * Fills one new row column by column, between AddNew and Update.
 */
#include "host/JobRows.h"

#include "platform/ado/Recordset.h"

namespace host {

void AddRow(ado::Recordset& rows, ColumnValues values) {
  rows.AddNew();
  for (const auto& [column, value] : values)
    rows.SetValue(column, value);
  rows.Update();
}

}  // namespace host
