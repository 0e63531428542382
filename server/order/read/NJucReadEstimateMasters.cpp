/*
 * Finds the product and warehouse rows that hold at one slip date for the lines of an estimate.
 * Load gathers the ids of all lines, makes two list reads and fills two maps; FindProduct and the
 * first step of GoodsLineWarehouse answer from those maps alone, so Load has to run before them. A
 * warehouse missing from its map sends GoodsLineWarehouse to live queries on the warehouse table,
 * made through a second interface of the warehouse component.
 */
#include "server/order/read/NJucReadEstimateMasters.h"

#include <string_view>
#include <vector>

#include "platform/ado/Recordset.h"
#include "platform/com/Variant.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/database/TableNumbers.h"
#include "platform/tools/NumericValues.h"
#include "server/framework/ComFailure.h"
#include "server/framework/ComponentQuery.h"
#include "server/framework/ErrorText.h"
#include "server/framework/MasterListReads.h"
#include "server/order/common/OrderCall.h"

namespace nuvnjucregist::read {
namespace {

using com::Variant;

constexpr std::string_view kDefaultWarehouse = "0000";
constexpr int16_t kWarehouseClass = 1;  // NEmsDkbn
constexpr int16_t kWarehouseKind = 41;  // NEmsSkbn

}  // namespace

// Keeps a reference to the call, not a copy, so the object must not outlive the call it was made
// for.
EstimateLineMasters::EstimateLineMasters(const OrderCall& call, int32_t slipDate)
    : call_(call), slipDate_(slipDate) {
  products_ = call.Create<components::IProductReader>(components::kClsidProductMasterComponent);
  warehouses_ =
      call.Create<components::IWarehouseReader>(components::kClsidWarehouseMasterComponent);
  // The same component answers the warehouse queries by number.
  warehouseQueries_ = warehouses_.As<components::ITableQueryFactory>();
  // Checked once here because WarehouseValid and the fallback query dereference this pointer
  // without a test.
  if (!warehouseQueries_)
    throw framework::ComFailure(com::E_NOINTERFACE, std::nullopt);
}

void EstimateLineMasters::Load(ado::Recordset& estimateLines) {
  std::vector<int32_t> productIds;
  std::vector<int32_t> warehouseIds;
  // The loop leaves the recordset at EOF; a caller that reads the lines afterwards has to move to
  // the first row again.
  for (estimateLines.MoveFirst(); !estimateLines.IsEOF(); estimateLines.MoveNext()) {
    productIds.push_back(LongValue(estimateLines, "NMitdNSmsmOldID"));
    warehouseIds.push_back(LongValue(estimateLines, "NMitdNEmsSoOldID"));
  }
  ado::RecordsetPtr rows =
      framework::ReadProductsAt(*products_, call_.userContext, productIds, slipDate_);
  if (rows) {
    for (rows->MoveFirst(); !rows->IsEOF(); rows->MoveNext())
      productCache_.insert_or_assign(LongValue(*rows, "NSmsmOldID"), ReadProductRow(*rows));
  }
  rows = nullptr;
  rows = framework::ReadWarehousesAt(*warehouses_, call_.userContext, warehouseIds, slipDate_);
  if (rows) {
    for (rows->MoveFirst(); !rows->IsEOF(); rows->MoveNext())
      warehouseCache_.insert_or_assign(LongValue(*rows, "NEmsOldID"), ReadWarehouseRow(*rows));
  }
}

// The pointer refers to the map's own entry and lasts as long as this object; a later Load can
// overwrite the record behind it.
const ProductRecord* EstimateLineMasters::FindProduct(int32_t productId) const {
  const auto found = productCache_.find(productId);
  return found == productCache_.end() ? nullptr : &found->second;
}

WarehouseRecord EstimateLineMasters::GoodsLineWarehouse(int32_t warehouseId,
                                                        const ProductRecord& product) {
  const auto cached = warehouseCache_.find(warehouseId);
  if (cached != warehouseCache_.end())
    return cached->second;
  // The query only confirms the id; the code comes from the product row. If a line names warehouse
  // 12, which is not in the map, and the product names 7, which is valid, the result is id 7 with
  // the product's warehouse code.
  if (WarehouseValid(product.warehouseOldId))
    return WarehouseRecord{product.warehouseOldId, product.warehouseCode};
  // The row found here is not added to the map, so each line that gets this far runs both queries
  // again.
  const ado::RecordsetPtr fallback =
      framework::ComponentQuery::Rows(*warehouseQueries_, database::kTableNEms)
          .Equal("NEmsDkbn", Variant(kWarehouseClass))
          .Equal("NEmsCode", Variant(kDefaultWarehouse))
          .Equal("NEmsSkbn", Variant(kWarehouseKind))
          .ReferenceDate(slipDate_)
          .Open(call_.userContext, 3, 3, 1);
  if (fallback->RecordCount() == 0) {
    // Built by parts: nothing here is a format.
    std::string message = "伝票日付に有効な倉庫がマスターにありません。(倉庫コード:";
    message += kDefaultWarehouse;
    message += ", 伝票日付:";
    message += std::to_string(slipDate_);
    message += ")";
    // Control must not continue past this call, since the steps below need a row to read.
    framework::RaiseStep(call_.errorText, NJUCREG_E_MST_NOT_EXIST, message);
  }
  fallback->MoveFirst();
  return ReadWarehouseRow(*fallback);
}

bool EstimateLineMasters::WarehouseValid(int32_t warehouseId) {
  return framework::ComponentQuery::Rows(*warehouseQueries_, database::kTableNEms)
             .Equal("NEmsDkbn", Variant(kWarehouseClass))
             .Equal("NEmsOldID", Variant(warehouseId))
             .Equal("NEmsSkbn", Variant(kWarehouseKind))
             .ReferenceDate(slipDate_)
             .Open(call_.userContext, 3, 3, 1)
             ->RecordCount() > 0;
}

}  // namespace nuvnjucregist::read
