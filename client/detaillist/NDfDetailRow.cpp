#include "client/detaillist/NDfDetailRow.h"

#include <cstdio>

#include "client/detaillist/DetailValues.h"
#include "client/detaillist/RowCache.h"

namespace j6390 {
namespace {

int16_t Short(const CCashRs& cache, std::string_view column) {
  return CachedValue(cache, com::VT_I2, column).ToI2();
}
int32_t Long(const CCashRs& cache, std::string_view column) {
  return CachedValue(cache, com::VT_I4, column).ToI4();
}
com::Currency Money(const CCashRs& cache, std::string_view column) {
  return CachedValue(cache, com::VT_CY, column).ToCy();
}
std::string Text(const CCashRs& cache, std::string_view column) {
  return CachedValue(cache, com::VT_BSTR, column).ToText();
}

}  // namespace

void ReadDetailRow(const CCashRs& cache, CNDfDetailRow& row, Screen screen) {
  row.lockFlag = Short(cache, "NDfDtLockFlg");
  row.rowType = Long(cache, "NDfDtRowType");
  row.slipId = Long(cache, "NDfhID");
  row.slipDate = Long(cache, "NDfhYmd1");
  row.slipNumber = Long(cache, "NDfhDenno");
  row.lineKind = Short(cache, "NDfMkbn");
  row.lineNumber = Short(cache, "NDfEda");
  row.transactionKind = Short(cache, "NDfKu");
  row.code = Text(cache, "NDfDtCode");
  row.name = Text(cache, "NDfDtName");
  row.longName1 = Text(cache, "NDfDtLongName1");
  const com::Variant stored = cache.GetValue("NDfDtLongName1");
  row.longName1Stored = stored.IsEmpty() || stored.IsNull() ? std::string() : stored.ToText();
  row.longName2 = Text(cache, "NDfDtLongName2");
  row.slipClass = Short(cache, "NDfhDenku");
  row.secondDate = Long(cache, "NDfhYmd2");
  row.linkedNumber = Long(cache, "NDfDtDenNo2");
  row.departmentCode = Text(cache, "NDfDtSoshikiCode");
  row.staffCode = Text(cache, "NDfDtEmpCode");
  row.warehouseCode = Text(cache, "NDfDtSokoCode");
  row.piecesPerBox = Long(cache, "NDfIri");
  row.boxes = Long(cache, "NDfHako");
  row.quantityDigits = Short(cache, "NDfSketa");
  row.quantity = Money(cache, "NDfSuryo");
  row.unit = Text(cache, "NDfTani");
  row.priceDigits = Short(cache, "NDfTketa");
  row.price = Money(cache, "NDfTanka");
  row.amount = Money(cache, "NDfKingaku");
  row.standardPrice = Money(cache, "NDfHyo");
  row.cost = Money(cache, "NDfGenka");
  row.grossProfit = Money(cache, "NDfArari");
  row.profitRate = Money(cache, "NDfDtRiekiritu");
  row.sellingPrice = Money(cache, "NDfBaitan");
  row.sellingAmount = Money(cache, "NDfBaika");
  static constexpr const char* kProductItems[] = {"NDfSItem1", "NDfSItem2", "NDfSItem3"};
  static constexpr const char* kSlipItems[] = {"NDfUItem1", "NDfUItem2", "NDfUItem3"};
  static constexpr const char* kProjects[] = {"NDfPj1Code", "NDfPj2Code", "NDfPj3Code"};
  for (int k = 0; k < 3; ++k) {
    row.productItems[k] = Money(cache, kProductItems[k]);
    row.slipItems[k] = Money(cache, kSlipItems[k]);
  }
  row.remarks = Text(cache, "NDfBiko");
  row.modelNumber = Text(cache, "NDfKikaku");
  row.colour = Text(cache, "NDfColor");
  row.size = Text(cache, "NDfSize");
  row.classification = Text(cache, "NDfhBunrui");
  row.slipDivision = Text(cache, "NDfhDenkun");
  row.directCode = Text(cache, "NDfDtCykCode");
  for (int k = 0; k < 3; ++k)
    row.projectCodes[k] = Text(cache, kProjects[k]);
  if (screen == Screen::kPurchase)
    row.settlement = Short(cache, "NDfhHoho");
  if (screen == Screen::kSales)
    row.arrivalDate = Long(cache, "NDfhYmd3");
  if (screen == Screen::kSales || screen == Screen::kPurchase) {
    row.taxIncludedMark = Short(cache, "NDfKomi") == 1 ? "*" : "";
    row.taxRate = TrimmedText(cache.GetValue("NDfTaxRate"));
    row.taxAmount = Text(cache, "NDfZeigaku");
    if (row.taxAmount.empty()) {
      char zero[32];
      std::snprintf(zero, sizeof zero, " %15s ", "0");
      row.taxAmount = zero;
    }
    row.costTaxRate = TrimmedText(cache.GetValue("NDfTaxRateShi"));
  }
}

}  // namespace j6390
