/*
 * Gathers positive project ids from a recordset in a single forward pass and appends them to a
 * list the caller owns.
 */
#include "server/framework/ProjectIds.h"

#include "platform/com/Variant.h"
#include "platform/tools/RowColumn.h"

namespace framework {

void AppendProjectIds(ado::Recordset& rows, std::span<const std::string_view> columns,
                      std::vector<int32_t>& ids) {
  // An empty recordset leaves here, before any column is looked up or the cursor moved.
  if (rows.IsBOF() && rows.IsEOF())
    return;
  // Every line names its projects: the columns are found once, not per line.
  std::vector<nuvtools::RowColumn> found;
  found.reserve(columns.size());
  for (const std::string_view column : columns)
    found.emplace_back(rows, column);
  for (rows.MoveFirst(); !rows.IsEOF(); rows.MoveNext()) {
    for (const nuvtools::RowColumn& column : found) {
      const com::Variant& id = column.Value(rows);
      // The type is tested before the value is read, so NULL never reaches the comparison.
      if (id.vt() == com::VT_I4 && id.i4() > 0)
        ids.push_back(id.i4());
    }
  }
  rows.MoveFirst();
}

}  // namespace framework
