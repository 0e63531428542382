/*
 * Builds each answered line as a plain vector of values, one per field of the output layout, and
 * appends it in one step. Layout resolves the field positions once, LineMasters answers the
 * product, warehouse and tax code lookups, and the Put functions overwrite their own cells after
 * the sent columns have been copied. That order lets a master's value win over a copied one.
 */
#include "server/shipment/read/NSykReadRefreshLines.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/ado/Recordset.h"
#include "platform/com/Variant.h"
#include "platform/tools/NumericValues.h"
#include "schemagen/columns/layouts.h"
#include "server/shipment/common/NSykRegistBase.h"
#include "server/shipment/common/ShipmentCall.h"
#include "server/shipment/read/NSykReadLineMasters.h"
#include "server/shipment/read/NSykReadRows.h"

namespace nuvnsykregist::read {
namespace {

using com::Variant;
namespace columns = nuvschema::columns;

// Layout::flags holds one field for each of the product's four flags.
static_assert(std::size(columns::kNSykdProductFlags) == 4);

// Where each field of an answered line comes from, found once for up to 200 lines.
struct Layout {
  // IndexOf throws for a field that either layout lacks, so such a mismatch ends the call before
  // any line is appended.
  Layout(const ado::Recordset& out, const ado::Recordset& in) {
    for (std::string_view name : columns::kNSykdRefreshCopied)
      copies.emplace_back(IndexOf(out, name), IndexOf(in, name));
    for (size_t f = 0; f < flags.size(); ++f) {
      flags[f] = IndexOf(out, columns::kNSykdProductFlags[f]);
      sentFlags[f] = IndexOf(in, columns::kNSykdProductFlags[f]);
    }
    projects = LineProjects(out, in);
    code = IndexOf(out, "NSykdNSmsmScd");
    sentCode = IndexOf(in, "NSykdNSmsmScd");
    warehouseId = IndexOf(out, "NSykdNEmsSoOldID");
    warehouseCode = IndexOf(out, "NSykdNEmsCode");
    sentWarehouseCode = IndexOf(in, "NSykdNEmsCode");
    taxCodeKind = IndexOf(out, "NSykdTaxCodeKbn");
    sentTaxCodeKind = IndexOf(in, "NSykdTaxCodeKbn");
    product = IndexOf(in, "NSykdNSmsmOldID");
    warehouse = IndexOf(in, "NSykdNEmsSoOldID");
    lineKind = IndexOf(in, "NSykdMkbn");
    taxCode = IndexOf(in, "NSykdTaxCode");
  }

  std::vector<std::pair<int32_t, int32_t>> copies;  // answered field, sent field
  std::array<int32_t, 4> flags{}, sentFlags{};
  LineProjects projects;
  // warehouseId is written only when the default warehouse steps in.
  int32_t code, sentCode, warehouseId, warehouseCode, sentWarehouseCode, taxCodeKind,
      sentTaxCodeKind;
  int32_t product, warehouse, lineKind, taxCode;
};

// Chooses between three sources: the sent values for a tax line, the sent flags with an emptied
// code for a product that is missing or not valid at the date, and the product row otherwise.
void PutProduct(std::vector<Variant>& row, const ado::Recordset& in, const Layout& at,
                const LineMasters& masters, int32_t date) {
  const int16_t lineKind = nuvtools::ShortValue(in.ValueRef(at.lineKind));
  if (lineKind == kTaxLine) {
    // A tax line keeps what it was made with; its product's flags get a defined value.
    row[at.code] = in.ValueRef(at.sentCode);
    row[at.flags[0]] = in.ValueRef(at.sentFlags[0]);
    for (size_t f = 1; f < at.flags.size(); ++f)
      row[at.flags[f]] = Variant(int16_t{0});
    return;
  }
  const ProductRow* product = masters.Product(nuvtools::LongValue(in.ValueRef(at.product)));
  if (product == nullptr || !product->IsValidAt(date)) {
    row[at.code] = Variant("");
    for (size_t f = 0; f < at.flags.size(); ++f)
      row[at.flags[f]] = in.ValueRef(at.sentFlags[f]);
    return;
  }
  // The indexes follow the order of kNSykdProductFlags; reordering that list would put these
  // values into the wrong columns.
  row[at.code] = Variant(product->code);
  row[at.flags[0]] = Variant(product->stockKind);
  row[at.flags[1]] = Variant(product->taxIncluded);
  row[at.flags[2]] = Variant(product->reducedSales);
  row[at.flags[3]] = Variant(product->reducedPurchase);
}

// Only goods lines are looked up. A warehouse that has a row supplies just its code, while the
// fallback replaces id and code together so that they keep naming the same warehouse.
void PutWarehouse(std::vector<Variant>& row, const ado::Recordset& in, const Layout& at,
                  LineMasters& masters) {
  if (nuvtools::ShortValue(in.ValueRef(at.lineKind)) != kGoodsLine) {
    row[at.warehouseCode] = in.ValueRef(at.sentWarehouseCode);
    return;
  }
  if (const WarehouseRow* own = masters.Warehouse(nuvtools::LongValue(in.ValueRef(at.warehouse)))) {
    row[at.warehouseCode] = Variant(own->code);
    return;
  }
  const WarehouseRow& fallback = masters.DefaultWarehouse();
  row[at.warehouseId] = Variant(fallback.oldId);
  row[at.warehouseCode] = Variant(fallback.code);
}

}  // namespace

void RefreshDetailsFromMasters(const ShipmentCall& call, ado::Recordset& out, ado::Recordset& lines,
                               int32_t date) {
  LineMasters masters(call, lines, {"NSykdNSmsmOldID", "NSykdNEmsSoOldID"}, date);
  if (lines.RecordCount() <= 0)
    return;
  const Layout at(out, lines);
  const auto fields = static_cast<size_t>(out.FieldCount());
  std::vector<Variant> row;
  for (lines.MoveFirst(); !lines.IsEOF(); lines.MoveNext()) {
    // The vector is reused for all lines. Resetting it to NULL keeps a value of the previous line
    // from carrying over into a field that no step below fills.
    row.assign(fields, Variant::Null());
    for (const auto& [to, from] : at.copies)
      row[to] = lines.ValueRef(from);
    PutProduct(row, lines, at, masters, date);
    PutWarehouse(row, lines, at, masters);
    at.projects.Put(row, lines, call.base.projects());
    // The optional tells a missing tax code from a kind of 0: a kind of 0 found in the master is
    // used, and only a code without an entry falls back to the sent kind.
    const std::optional<int16_t> kind = masters.KnownTaxCodeKind(TrimmedAt(lines, at.taxCode));
    row[at.taxCodeKind] =
        kind ? Variant(*kind) : Variant(nuvtools::ShortValue(lines.ValueRef(at.sentTaxCodeKind)));
    out.AppendRow(row);
  }
}

}  // namespace nuvnsykregist::read
