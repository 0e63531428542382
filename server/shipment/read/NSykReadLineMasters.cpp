/*
 * Loads the masters for one slip's lines at one date and answers lookups from them. The
 * constructor collects the lines' product and warehouse ids, reads both lists into the call's
 * caches and then reads the tax codes into this object. Product and warehouse lookups afterwards
 * search those caches without a query, while the active-warehouse check and the first request for
 * the default warehouse go back to the classification codes. Because the caches belong to the
 * call, a second LineMasters on the same call replaces what the first one loaded.
 */
#include "server/shipment/read/NSykReadLineMasters.h"

#include <string>
#include <string_view>
#include <utility>

#include "platform/ado/Recordset.h"
#include "platform/com/Text.h"
#include "platform/com/Variant.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/database/TableNumbers.h"
#include "platform/tools/NumericValues.h"
#include "platform/tools/TaxCodes.h"
#include "server/framework/ComFailure.h"
#include "server/framework/CompanyTaxCode.h"
#include "server/framework/ComponentQuery.h"
#include "server/framework/MasterListReads.h"
#include "server/shipment/NSykRegistResults.h"
#include "server/shipment/common/NSykRegistBase.h"
#include "server/shipment/common/ShipmentCall.h"
#include "server/shipment/read/NSykReadText.h"

namespace nuvnsykregist::read {
namespace {

using com::Variant;

constexpr std::string_view kDefaultWarehouse = "0000";
constexpr int16_t kWarehouseClass = 1;
constexpr int16_t kWarehouseKind = 41;

// The warehouse rows of the classification codes whose `column` holds `value`, at `date`.
ado::RecordsetPtr WarehouseRows(components::ITableQueryFactory& codes,
                                const std::string& userContext, std::string_view column,
                                const Variant& value, int32_t date) {
  return framework::ComponentQuery::Rows(codes, database::kTableNEms)
      .Equal("NEmsDkbn", Variant(kWarehouseClass))
      .Equal(column, value)
      .Equal("NEmsSkbn", Variant(kWarehouseKind))
      .ReferenceDate(date)
      .Open(userContext, 3, 3, 1);
}

}  // namespace

// Walks `lines` to its end when it has rows, so a caller that reads them afterwards must move to
// the first row again. The tax codes are loaded even for a slip without lines.
LineMasters::LineMasters(const ShipmentCall& call, ado::Recordset& lines, LineIdColumns columns,
                         int32_t date)
    : call_(call), date_(date) {
  auto products = call.Create<components::IProductReader>(components::kClsidProductMasterComponent);
  auto warehouses =
      call.Create<components::IWarehouseReader>(components::kClsidWarehouseMasterComponent);
  // The classification codes are asked through a second interface of the warehouse component, not
  // through a component of their own. This is tested here because later warehouse queries use
  // `codes_` without a check.
  codes_ = warehouses.As<components::ITableQueryFactory>();
  if (!codes_)
    call.Refuse(NSYKREG_E_CREATE_IF, kTextCreateInterface);
  LoadProductsAndWarehouses(*products, *warehouses, lines, columns);
  LoadTaxCodes();
}

// The pointer leads into the call's cache: it is null for an id not loaded, and it dangles once
// another LineMasters on the same call clears that cache.
const ProductRow* LineMasters::Product(int32_t oldId) const {
  const auto found = call_.base.products().find(oldId);
  return found == call_.base.products().end() ? nullptr : &found->second;
}

const WarehouseRow* LineMasters::Warehouse(int32_t oldId) const {
  const auto found = call_.base.warehouses().find(oldId);
  return found == call_.base.warehouses().end() ? nullptr : &found->second;
}

int16_t LineMasters::TaxCodeKind(std::string_view code) const {
  return nuvtools::TaxCodeKind(taxCodes_, code);
}

// Trailing blanks are ignored on both sides, so "10 " finds a record "10". An unknown code gives
// no value, which keeps it apart from a known code whose kind is 0.
std::optional<int16_t> LineMasters::KnownTaxCodeKind(std::string_view code) const {
  const std::string trimmed = com::text::TrimRightBlanks(code);
  for (const nuvtools::TaxCodeRecord& record : taxCodes_) {
    if (com::text::TrimRightBlanks(record.TaxRateCode) == trimmed)
      return nuvtools::TaxCodeKind(taxCodes_, trimmed);
  }
  return std::nullopt;
}

// Runs a query on each call and keeps nothing, so repeated checks of the same id ask again.
bool LineMasters::IsActiveWarehouse(int32_t oldId) const {
  const ado::RecordsetPtr rows =
      WarehouseRows(*codes_, call_.userContext, "NEmsOldID", Variant(oldId), date_);
  return rows && rows->RecordCount() > 0;
}

void LineMasters::LoadProductsAndWarehouses(components::IProductReader& products,
                                            components::IWarehouseReader& warehouses,
                                            ado::Recordset& lines, LineIdColumns columns) {
  ProductCache& productCache = call_.base.products();
  WarehouseCache& warehouseCache = call_.base.warehouses();
  // Cleared before the test for rows, so a slip without lines leaves empty caches and not the
  // previous slip's masters.
  productCache.clear();
  warehouseCache.clear();
  if (lines.RecordCount() <= 0)
    return;
  // One entry per line, duplicates and zero ids included: the lists answer each id once.
  std::vector<int32_t> productIds;
  std::vector<int32_t> warehouseIds;
  for (lines.MoveFirst(); !lines.IsEOF(); lines.MoveNext()) {
    productIds.push_back(nuvtools::LongValue(lines, columns.product));
    warehouseIds.push_back(nuvtools::LongValue(lines, columns.warehouse));
  }
  ado::RecordsetPtr rows =
      framework::ReadProductsAt(products, call_.userContext, productIds, date_);
  if (rows && rows->RecordCount() > 0) {
    for (rows->MoveFirst(); !rows->IsEOF(); rows->MoveNext()) {
      ProductRow row = framework::ReadProductMasterRow(*rows);
      // Should the list answer an id twice, the later row replaces the earlier one.
      productCache.insert_or_assign(row.oldId, std::move(row));
    }
  }
  rows = framework::ReadWarehousesAt(warehouses, call_.userContext, warehouseIds, date_);
  if (rows && rows->RecordCount() > 0) {
    for (rows->MoveFirst(); !rows->IsEOF(); rows->MoveNext()) {
      WarehouseRow row = framework::ReadWarehouseMasterRow(*rows);
      warehouseCache.insert_or_assign(row.oldId, std::move(row));
    }
  }
}

void LineMasters::LoadTaxCodes() {
  // The tax code master is a plain COM error when it cannot be made, as any of its calls.
  com::ComPtr<components::IMasterQuery> taxMaster;
  framework::CheckComResult(
      com::CreateInstance(components::kClsidTaxCodeMasterComponent, taxMaster));
  // A creation that reports success but hands back no object is raised as E_POINTER, since the
  // next call dereferences the pointer.
  if (!taxMaster)
    throw framework::ComFailure(com::E_POINTER, std::nullopt);
  taxCodes_ = framework::ReadCompanyTaxCodes(*taxMaster, call_.userContext);
}

// Only a found warehouse is kept, and later calls return it without a query. The reference points
// into this object and must not outlive it.
const WarehouseRow& LineMasters::DefaultWarehouse() {
  if (defaultWarehouse_)
    return *defaultWarehouse_;
  const ado::RecordsetPtr rows =
      WarehouseRows(*codes_, call_.userContext, "NEmsCode", Variant(kDefaultWarehouse), date_);
  if (!rows || rows->RecordCount() <= 0) {
    // Refuse has to leave by an exception: the lines below use `rows`, which may be null here.
    call_.Refuse(NSYKREG_E_MST_NOT_EXIST,
                 MissingDefault("倉庫", "倉庫コード", kDefaultWarehouse, date_));
  }
  rows->MoveFirst();
  WarehouseRow row = framework::ReadWarehouseMasterRow(*rows);
  defaultWarehouse_ = std::move(row);
  return *defaultWarehouse_;
}

}  // namespace nuvnsykregist::read
