/*
 * Builds the detail rows of a slip by combining stored line values with master values at the slip
 * date. For each stored line the row starts as NULLs, takes the copied columns, and then receives
 * the master, project and tax code fields before it is appended. Field positions come from a
 * layout shared between reads, so the loop works with indexes instead of names. The masters are
 * loaded before the loop, and that load moves the cursor of the same stored recordset.
 */
#include "server/shipment/read/NSykReadLines.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/ado/FieldsKeyed.h"
#include "platform/ado/Recordset.h"
#include "platform/com/Variant.h"
#include "platform/tools/NumericValues.h"
#include "schemagen/columns/slips.h"
#include "server/shipment/common/NSykRegistBase.h"
#include "server/shipment/common/ShipmentCall.h"
#include "server/shipment/read/NSykReadLineMasters.h"
#include "server/shipment/read/NSykReadRows.h"

namespace nuvnsykregist::read {
namespace {

using com::Variant;
namespace columns = nuvschema::columns;

// Where each field of a result row comes from: 200 lines of about ninety fields, so the fields
// are found by name once, not per line, and kept for the next slip read into the same fields.
struct LineLayout {
  // The indexes fit only recordsets with the same field order as these two: `result` for the
  // fields written, `stored` for those whose names begin with "stored".
  LineLayout(const ado::Recordset& result, const ado::Recordset& stored) {
    // The stored columns copied as they are, in the order of the record (the master fields and
    // the projects come between them).
    AddCopies(result, stored, columns::kNSykdReadKeys);
    AddCopies(result, stored, columns::kNSykdReadLineValues);
    AddCopies(result, stored, columns::kNSykdReadTail);
    scd = IndexOf(result, "NSykdNSmsmScd");
    stockKind = IndexOf(result, "NSykdNSmsmZkbn");
    taxIncluded = IndexOf(result, "NSykdNSmsmKomi");
    reducedSales = IndexOf(result, "NSykdNSmsmReducedTaxHan");
    reducedPurchase = IndexOf(result, "NSykdNSmsmReducedTaxShi");
    warehouseId = IndexOf(result, "NSykdNEmsSoOldID");
    warehouseCode = IndexOf(result, "NSykdNEmsCode");
    taxCodeKind = IndexOf(result, "NSykdTaxCodeKbn");
    storedProduct = IndexOf(stored, "NSykdNSmsmOldID");
    storedLineKind = IndexOf(stored, "NSykdMkbn");
    storedWarehouse = IndexOf(stored, "NSykdNEmsSoOldID");
    storedTaxCode = IndexOf(stored, "NSykdTaxCode");
    projects = LineProjects(result, stored);
  }

  template <size_t N>
  void AddCopies(const ado::Recordset& result, const ado::Recordset& stored,
                 const std::string_view (&names)[N]) {
    for (std::string_view name : names)
      copies.emplace_back(IndexOf(result, name), IndexOf(stored, name));
  }

  std::vector<std::pair<int32_t, int32_t>> copies;  // result field, stored field
  int32_t scd, stockKind, taxIncluded, reducedSales, reducedPurchase;
  int32_t warehouseId, warehouseCode, taxCodeKind;
  int32_t storedProduct, storedLineKind, storedWarehouse, storedTaxCode;
  LineProjects projects;
};

int32_t LongAt(const ado::Recordset& stored, int32_t index) {
  return nuvtools::LongValue(stored.ValueRef(index));
}
int16_t ShortAt(const ado::Recordset& stored, int32_t index) {
  return nuvtools::ShortValue(stored.ValueRef(index));
}
// Must run after the plain copies, because its values have to stand over any the copies wrote to
// the same fields.
void PutMasters(std::vector<Variant>& row, const ado::Recordset& stored, const LineLayout& at,
                LineMasters& masters) {
  const int16_t lineKind = ShortAt(stored, at.storedLineKind);
  if (const ProductRow* product = masters.Product(LongAt(stored, at.storedProduct))) {
    row[at.scd] = Variant(product->code);
    // Only the stock kind is forced to 0 on a tax line; the code and tax flags still come from the
    // product. A product of stock kind 1 thus shows 1 on a goods line and 0 on a tax line.
    row[at.stockKind] = Variant(lineKind == kTaxLine ? int16_t{0} : product->stockKind);
    row[at.taxIncluded] = Variant(product->taxIncluded);
    row[at.reducedSales] = Variant(product->reducedSales);
    row[at.reducedPurchase] = Variant(product->reducedPurchase);
  } else {
    row[at.scd] = Variant("");
    for (const int32_t field : {at.stockKind, at.taxIncluded, at.reducedSales, at.reducedPurchase})
      row[field] = Variant(int16_t{0});
  }
  if (lineKind != kGoodsLine) {
    row[at.warehouseCode] = Variant("");
  } else if (const WarehouseRow* own = masters.Warehouse(LongAt(stored, at.storedWarehouse))) {
    row[at.warehouseCode] = Variant(own->code);
  } else {
    // Id and code are replaced together so that they name the same warehouse. A goods line with
    // warehouse id 5 that has no row, and a default warehouse of id 3, gives id 3 and code "0000".
    const WarehouseRow& fallback = masters.DefaultWarehouse();
    row[at.warehouseId] = Variant(fallback.oldId);
    row[at.warehouseCode] = Variant(fallback.code);
  }
}

}  // namespace

void FillDetailResult(const ShipmentCall& call, ado::Recordset& result, ado::Recordset& stored,
                      const ado::Recordset& header) {
  const int32_t date = nuvtools::LongValue(header, "NSykhYmd1");
  // Comes before the test for rows, so a slip without lines still empties the caches, and failures
  // in creating or reading the masters are still raised.
  LineMasters masters(call, stored, {"NSykdNSmsmOldID", "NSykdNEmsSoOldID"}, date);
  if (stored.RecordCount() <= 0)
    return;
  // The lambda builds the layout when none is kept for these fields. The shared pointer is held
  // for the whole loop because `at` refers into it.
  const std::shared_ptr<const LineLayout> layout = ado::FieldsKeyed<LineLayout>::Get(
      {&result, &stored}, columns::kNSykdReadKeys, "", [&] { return LineLayout(result, stored); });
  const LineLayout& at = *layout;
  const auto fields = static_cast<size_t>(result.FieldCount());
  std::vector<Variant> row;
  for (stored.MoveFirst(); !stored.IsEOF(); stored.MoveNext()) {
    // Resets every field for each line. The copy below skips NULLs, so without this a value of the
    // previous line would show through wherever the current one is NULL.
    row.assign(fields, Variant::Null());
    // The stored line's values at once; most are NULL, as the row starts.
    const std::span<const Variant> values = stored.RowValues();
    for (const auto& [to, from] : at.copies) {
      const Variant& value = values[static_cast<size_t>(from)];
      if (!value.IsNull())
        row[static_cast<size_t>(to)] = value;
    }
    PutMasters(row, stored, at, masters);
    at.projects.Put(row, stored, call.base.projects());
    row[at.taxCodeKind] = Variant(masters.TaxCodeKind(TrimmedAt(stored, at.storedTaxCode)));
    result.AppendRow(row);
  }
}

}  // namespace nuvnsykregist::read
