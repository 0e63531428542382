#include "server/order/read/NJucReadMasterRows.h"

#include <string_view>

#include "platform/ado/Recordset.h"
#include "platform/com/Text.h"
#include "platform/com/Variant.h"
#include "platform/tools/NumericValues.h"

namespace nuvnjucregist::read {
namespace {

using nuvtools::LongValue;
using nuvtools::ShortValue;

constexpr int16_t kProductWithoutPeriods = 4;

// The column's text cut to `width` UTF-16 units: a longer master code never overruns the slip's
// field.
std::string Text(const ado::Recordset& row, std::string_view column, size_t width) {
  const com::Variant value = row.GetValue(column);
  if (value.IsNull() || value.IsEmpty())
    return std::string();
  return com::text::Left(value.ToText(), width);
}

}  // namespace

bool ProductRecord::IsValidAt(int32_t date) const {
  if (productKind == kProductWithoutPeriods)
    return true;
  for (int i = 0; i < 3; ++i) {
    if (classStart[i] > date || date >= classEnd[i])
      return false;
  }
  return true;
}

ProductRecord ReadProductRow(const ado::Recordset& master) {
  ProductRecord product;
  product.oldId = LongValue(master, "NSmsmOldID");
  product.code = Text(master, "NSmsmScd", ProductRecord::kCodeLength);
  static constexpr std::string_view kStarts[] = {"NSmsmKbnRealStartDate1", "NSmsmKbnRealStartDate2",
                                                 "NSmsmKbnRealStartDate3"};
  static constexpr std::string_view kEnds[] = {"NSmsmKbnRealEndDate1", "NSmsmKbnRealEndDate2",
                                               "NSmsmKbnRealEndDate3"};
  for (int i = 0; i < 3; ++i) {
    product.classStart[i] = LongValue(master, kStarts[i]);
    product.classEnd[i] = LongValue(master, kEnds[i]);
  }
  product.warehouseOldId = LongValue(master, "NSmsmNEmsSoOldID");
  product.warehouseCode = Text(master, "NSmsmSoukoCode", ProductRecord::kWarehouseCodeLength);
  product.systemKind = ShortValue(master, "NSmsmSyskbn");
  product.productKind = ShortValue(master, "NSmsmMkbn");
  product.stockKind = ShortValue(master, "NSmsmZkbn");
  product.taxIncluded = ShortValue(master, "NSmsmKomi");
  product.taxCode = ShortValue(master, "NSmsmTax");
  product.reducedSales = ShortValue(master, "NSmsmReducedTaxHan");
  product.reducedPurchase = ShortValue(master, "NSmsmReducedTaxShi");
  return product;
}

WarehouseRecord ReadWarehouseRow(const ado::Recordset& master) {
  return {LongValue(master, "NEmsOldID"), Text(master, "NEmsCode", WarehouseRecord::kCodeLength)};
}

}  // namespace nuvnjucregist::read
