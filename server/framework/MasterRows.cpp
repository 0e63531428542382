#include "server/framework/MasterRows.h"

#include <iterator>
#include <string>
#include <string_view>

#include "platform/ado/Recordset.h"
#include "platform/com/Text.h"
#include "platform/tools/NumericValues.h"
#include "platform/tools/TextValues.h"
#include "schemagen/columns/masters.h"

namespace framework {
namespace {

using nuvtools::LongValue;
using nuvtools::ShortValue;
using nuvtools::TextValue;

constexpr int16_t kProductWithoutPeriods = 4;

// The master row's period from its date column `start` (included) to `end` (excluded) takes in
// `date`; a NULL date reads as 0.
bool PeriodHolds(const ado::Recordset& master, std::string_view start, std::string_view end,
                 int32_t date) {
  return LongValue(master, start) <= date && date < LongValue(master, end);
}

}  // namespace

bool ProductMasterRow::IsValidAt(int32_t date) const {
  if (productKind == kProductWithoutPeriods)
    return true;
  for (int i = 0; i < 3; ++i) {
    if (classStart[i] > date || date >= classEnd[i])
      return false;
  }
  return true;
}

bool PartnerPeriodsHold(const ado::Recordset& partner, std::string_view prefix, int32_t date) {
  const std::string column(prefix);
  for (const char* index : {"1", "2", "3"}) {
    if (!PeriodHolds(partner, column + "KbnRealStartDate" + index,
                     column + "KbnRealEndDate" + index, date))
      return false;
  }
  return PeriodHolds(partner, column + "EmpRealStartDate", column + "EmpRealEndDate", date);
}

bool EmployeeDepartmentHolds(const ado::Recordset& employee, int32_t date) {
  return PeriodHolds(employee, "EmployeeSoshikiRealStartDate", "EmployeeSoshikiRealEndDate", date);
}

ProductMasterRow ReadProductMasterRow(const ado::Recordset& master) {
  using nuvschema::columns::kNSmsmClassEnds;
  using nuvschema::columns::kNSmsmClassStarts;
  static_assert(std::size(kNSmsmClassStarts) == 3 && std::size(kNSmsmClassEnds) == 3);
  ProductMasterRow product;
  product.oldId = LongValue(master, "NSmsmOldID");
  // A longer master code never overruns the slips' fields.
  product.code = com::text::Left(TextValue(master, "NSmsmScd"), ProductMasterRow::kCodeLength);
  for (int i = 0; i < 3; ++i) {
    product.classStart[i] = LongValue(master, kNSmsmClassStarts[i]);
    product.classEnd[i] = LongValue(master, kNSmsmClassEnds[i]);
  }
  product.warehouseOldId = LongValue(master, "NSmsmNEmsSoOldID");
  product.warehouseCode = TextValue(master, "NSmsmSoukoCode");
  product.systemKind = ShortValue(master, "NSmsmSyskbn");
  product.productKind = ShortValue(master, "NSmsmMkbn");
  product.stockKind = ShortValue(master, "NSmsmZkbn");
  product.accountKind = ShortValue(master, "NSmsmKo");
  product.realStart = LongValue(master, "NSmsmRealStartDate");
  product.realEnd = LongValue(master, "NSmsmRealEndDate");
  product.taxIncluded = ShortValue(master, "NSmsmKomi");
  product.taxCode = ShortValue(master, "NSmsmTax");
  product.reducedSales = ShortValue(master, "NSmsmReducedTaxHan");
  product.reducedPurchase = ShortValue(master, "NSmsmReducedTaxShi");
  return product;
}

WarehouseMasterRow ReadWarehouseMasterRow(const ado::Recordset& master) {
  return {LongValue(master, "NEmsOldID"), TextValue(master, "NEmsCode")};
}

}  // namespace framework
