/*
 * Splits one shipment batch into two independent recordsets, one filtered by ShipmentKeepsRow and
 * one complete.
 */
#include "client/detaillist/NDfDetailThreadP9470.h"

namespace j6390 {

bool ShipmentKeepsRow(int32_t rowType, int16_t gotoType, int16_t betumeisaiType) {
  const bool productKind =
      (gotoType >= 11 && gotoType <= 14) || gotoType == 20 || (gotoType >= 44 && gotoType <= 46);
  if (rowType == 4 || rowType == 7)
    return false;
  if (productKind)
    return true;
  // With separate-detail type 20, go-to type 21 drops row type 6 but keeps 5; go-to type 30 keeps
  // both.
  if (betumeisaiType == 20)
    return !(gotoType == 21 && rowType == 6);
  return rowType != 5 && rowType != 6;
}

void CNDfDetailThreadP9470::KeepRows(ado::Recordset& batch, FetchResult& result) {
  result.keptRows = KeptCopy(
      batch, [this](int32_t type) { return ShipmentKeepsRow(type, gotoType_, betumeisaiType_); });
  // KeptCopy starts with MoveFirst, so the batch can be walked a second time.
  result.rowCacheRows = KeptCopy(batch, [](int32_t) { return true; });
}

}  // namespace j6390
