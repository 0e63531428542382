/*
 * Supplies the row filter of the sales and purchase fetch, run on the worker thread for each row:
 * without tax rows, type 9 is dropped while type 8 stays.
 */
#include "client/detaillist/NDfDetailThreadJ6390.h"

namespace j6390 {

bool KeepsSalesRow(int32_t rowType, bool taxRows) {
  if (taxRows)
    return true;
  return rowType != 9 && rowType != 11 && rowType != 13 && rowType != 15;
}

void CNDfDetailThreadJ6390::KeepRows(ado::Recordset& batch, FetchResult& result) {
  result.rowCacheRows =
      KeptCopy(batch, [this](int32_t type) { return KeepsSalesRow(type, taxRows_); });
}

}  // namespace j6390
