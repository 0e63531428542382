/*
 * Copies product and warehouse master rows from a recordset into the plain structures cached for a
 * call, and tests a copied product against a date. The readers use the recordset's current row and
 * never move the cursor, so the caller must have placed it on a row.
 */
#include "server/shipment/common/NSykMasterRows.h"

#include <string_view>

#include "platform/ado/Recordset.h"
#include "platform/com/Text.h"
#include "platform/com/Variant.h"
#include "platform/tools/NumericValues.h"

namespace nuvnsykregist {
namespace {

using nuvtools::LongValue;
using nuvtools::ShortValue;

// The largest size_t stands for "do not cut"; Text compares against it and then skips Left
// altogether.
constexpr size_t kWhole = static_cast<size_t>(-1);
constexpr int16_t kAlwaysValidProduct = 4;

std::string Text(const ado::Recordset& row, std::string_view column, size_t width) {
  // NULL and empty values are caught before the conversion to text, so a column without a value
  // gives an empty string.
  const com::Variant value = row.GetValue(column);
  if (value.IsNull() || value.IsEmpty())
    return std::string();
  return width == kWhole ? value.ToText() : com::text::Left(value.ToText(), width);
}

}  // namespace

void ReadProductRow(ProductRow& row, const ado::Recordset& master) {
  static constexpr std::string_view kStarts[] = {"NSmsmKbnRealStartDate1", "NSmsmKbnRealStartDate2",
                                                 "NSmsmKbnRealStartDate3"};
  static constexpr std::string_view kEnds[] = {"NSmsmKbnRealEndDate1", "NSmsmKbnRealEndDate2",
                                               "NSmsmKbnRealEndDate3"};
  row.oldId = LongValue(master, "NSmsmOldID");
  row.code = Text(master, "NSmsmScd", ProductRow::kCodeLength);
  // Start and end of a period share an index, so both name tables must keep the same order;
  // IsProductValidAt compares them pairwise.
  for (int i = 0; i < 3; ++i) {
    row.classStart[i] = LongValue(master, kStarts[i]);
    row.classEnd[i] = LongValue(master, kEnds[i]);
  }
  row.warehouseOldId = LongValue(master, "NSmsmNEmsSoOldID");
  // Unlike the product code above, this code is not shortened, so it still matches the code
  // ReadWarehouseRow stores.
  row.warehouseCode = Text(master, "NSmsmSoukoCode", kWhole);
  row.systemKind = ShortValue(master, "NSmsmSyskbn");
  row.productKind = ShortValue(master, "NSmsmMkbn");
  row.stockKind = ShortValue(master, "NSmsmZkbn");
  row.taxClass = ShortValue(master, "NSmsmTax");
  row.taxIncluded = ShortValue(master, "NSmsmKomi");
  row.reducedSales = ShortValue(master, "NSmsmReducedTaxHan");
  row.reducedPurchase = ShortValue(master, "NSmsmReducedTaxShi");
}

void ReadWarehouseRow(WarehouseRow& row, const ado::Recordset& master) {
  row.oldId = LongValue(master, "NEmsOldID");
  row.code = Text(master, "NEmsCode", kWhole);
}

bool IsProductValidAt(const ProductRow& product, int32_t date) {
  // Products of this kind skip the period test, whatever their dates hold.
  if (product.productKind == kAlwaysValidProduct)
    return true;
  for (int n = 0; n < 3; ++n) {
    // The date must lie in each of the three periods, with the start included and the end
    // excluded: 20240401 to 20250401 accepts 20250331 but not 20250401. A period of 0 to 0
    // contains no date, so it makes the product invalid.
    if (!(product.classStart[n] <= date && date < product.classEnd[n]))
      return false;
  }
  return true;
}

}  // namespace nuvnsykregist
