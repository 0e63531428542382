/*
 * Copies one record of the row cache into a CNDfDetailRow, field by field, by column name. Four
 * small helpers each pair the variant type asked of CachedValue with the matching conversion, and
 * ReadDetailRow picks the helper that fits each field. Most columns are read for every screen; the
 * settlement, arrival date and tax columns depend on the screen passed in.
 */
#include "client/detaillist/NDfDetailRow.h"

#include <cstdio>

#include "client/detaillist/DetailValues.h"
#include "client/detaillist/RowCache.h"

namespace j6390 {
namespace {

int16_t CachedShort(const CCashRs& cache, std::string_view column) {
  return CachedValue(cache, com::VT_I2, column).ToI2();
}
int32_t CachedLong(const CCashRs& cache, std::string_view column) {
  return CachedValue(cache, com::VT_I4, column).ToI4();
}
// VT_CY is a fixed-point type with four decimals (12.5 is held as 125000), so quantities, prices
// and rates read this way pass through no binary floating point here.
com::Currency CachedMoney(const CCashRs& cache, std::string_view column) {
  return CachedValue(cache, com::VT_CY, column).ToCy();
}
std::string CachedText(const CCashRs& cache, std::string_view column) {
  return CachedValue(cache, com::VT_BSTR, column).ToText();
}

}  // namespace

// Overwrites `row` in place without resetting it first: a field whose screen test fails below
// keeps whatever the caller's row already held.
void ReadDetailRow(const CCashRs& cache, CNDfDetailRow& row, Screen screen) {
  row.lockFlag = CachedShort(cache, "NDfDtLockFlg");
  row.rowType = CachedLong(cache, "NDfDtRowType");
  row.slipId = CachedLong(cache, "NDfhID");
  row.slipDate = CachedLong(cache, "NDfhYmd1");
  row.slipNumber = CachedLong(cache, "NDfhDenno");
  row.lineKind = CachedShort(cache, "NDfMkbn");
  row.lineNumber = CachedShort(cache, "NDfEda");
  row.transactionKind = CachedShort(cache, "NDfKu");
  row.code = CachedText(cache, "NDfDtCode");
  row.name = CachedText(cache, "NDfDtName");
  row.longName1 = CachedText(cache, "NDfDtLongName1");
  // The same column is read a second time, past CachedValue, to keep the text as the cache holds
  // it; Empty and Null are tested first and both give "".
  const com::Variant stored = cache.GetValue("NDfDtLongName1");
  row.longName1Stored = stored.IsEmpty() || stored.IsNull() ? std::string() : stored.ToText();
  row.longName2 = CachedText(cache, "NDfDtLongName2");
  row.slipClass = CachedShort(cache, "NDfhDenku");
  row.secondDate = CachedLong(cache, "NDfhYmd2");
  row.linkedNumber = CachedLong(cache, "NDfDtDenNo2");
  row.departmentCode = CachedText(cache, "NDfDtSoshikiCode");
  row.staffCode = CachedText(cache, "NDfDtEmpCode");
  row.warehouseCode = CachedText(cache, "NDfDtSokoCode");
  row.piecesPerBox = CachedLong(cache, "NDfIri");
  row.boxes = CachedLong(cache, "NDfHako");
  row.quantityDigits = CachedShort(cache, "NDfSketa");
  row.quantity = CachedMoney(cache, "NDfSuryo");
  row.unit = CachedText(cache, "NDfTani");
  row.priceDigits = CachedShort(cache, "NDfTketa");
  row.price = CachedMoney(cache, "NDfTanka");
  row.amount = CachedMoney(cache, "NDfKingaku");
  row.standardPrice = CachedMoney(cache, "NDfHyo");
  row.cost = CachedMoney(cache, "NDfGenka");
  row.grossProfit = CachedMoney(cache, "NDfArari");
  row.profitRate = CachedMoney(cache, "NDfDtRiekiritu");
  row.sellingPrice = CachedMoney(cache, "NDfBaitan");
  row.sellingAmount = CachedMoney(cache, "NDfBaika");
  static constexpr const char* kProductItems[] = {"NDfSItem1", "NDfSItem2", "NDfSItem3"};
  static constexpr const char* kSlipItems[] = {"NDfUItem1", "NDfUItem2", "NDfUItem3"};
  static constexpr const char* kProjects[] = {"NDfPj1Code", "NDfPj2Code", "NDfPj3Code"};
  // Slot k takes the column numbered k + 1 (slot 0 reads NDfSItem1 and NDfUItem1), so the order of
  // the names in the arrays decides the slot.
  for (int k = 0; k < 3; ++k) {
    row.productItems[k] = CachedMoney(cache, kProductItems[k]);
    row.slipItems[k] = CachedMoney(cache, kSlipItems[k]);
  }
  row.remarks = CachedText(cache, "NDfBiko");
  row.modelNumber = CachedText(cache, "NDfKikaku");
  row.colour = CachedText(cache, "NDfColor");
  row.size = CachedText(cache, "NDfSize");
  row.classification = CachedText(cache, "NDfhBunrui");
  row.slipDivision = CachedText(cache, "NDfhDenkun");
  row.directCode = CachedText(cache, "NDfDtCykCode");
  for (int k = 0; k < 3; ++k)
    row.projectCodes[k] = CachedText(cache, kProjects[k]);
  if (screen == Screen::kPurchase)
    row.settlement = CachedShort(cache, "NDfhHoho");
  if (screen == Screen::kSales)
    row.arrivalDate = CachedLong(cache, "NDfhYmd3");
  if (screen == Screen::kSales || screen == Screen::kPurchase) {
    // Only the value 1 gives the mark; any other value clears it.
    row.taxIncludedMark = CachedShort(cache, "NDfKomi") == 1 ? "*" : "";
    row.taxRate = TrimmedText(cache.GetValue("NDfTaxRate"));
    row.taxAmount = CachedText(cache, "NDfZeigaku");
    // An empty tax amount becomes a zero padded like a column: a space, "0" right-aligned in 15
    // places, and a space, 17 characters that fit the buffer with their terminator.
    if (row.taxAmount.empty()) {
      char zero[32];
      std::snprintf(zero, sizeof zero, " %15s ", "0");
      row.taxAmount = zero;
    }
    row.costTaxRate = TrimmedText(cache.GetValue("NDfTaxRateShi"));
  }
}

}  // namespace j6390
