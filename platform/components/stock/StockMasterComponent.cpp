/*
 * Reads the stock row or the valuation rows of one product in one warehouse. Each method builds an
 * equality query from the table's catalogue definition and opens it on the calling thread's
 * session.
 */
#include "platform/components/stock/StockMasterComponent.h"

#include <string>

#include "platform/database/Database.h"
#include "platform/database/SchemaCatalogue.h"
#include "platform/database/TableQuery.h"

namespace components {

HRESULT StockMasterComponent::ReadStock(int32_t kind, int32_t productOldId, int32_t warehouseOldId,
                                        ado::RecordsetPtr& rows) {
  // Cleared before the checks, so a refused kind leaves the caller with null and not with rows of
  // an earlier call.
  rows = nullptr;
  return ComponentCall::Run(kInfo, IStockMasterReader::kIid, [&] {
    // Kind is only a guard here, while ReadValuations filters by it.
    if (kind != 0)
      ThrowFailure(com::E_INVALIDARG, "No stock read of kind " + std::to_string(kind));
    database::TableQuery query(database::SchemaCatalogue::Instance().Table("NZms"));
    query.Where("NZmsNSmsmOldID", com::Variant(productOldId))
        .Where("NZmsNEmsSoOldID", com::Variant(warehouseOldId));
    rows = query.Open(*database::Database::ThreadSession());
    return com::S_OK;
  });
}

// The warehouse comes before the product, the reverse of ReadStock; both are int32_t, so a swap
// compiles.
HRESULT StockMasterComponent::ReadValuations(int32_t kind, int32_t warehouseOldId,
                                             int32_t productOldId, int32_t /*reserved*/,
                                             ado::RecordsetPtr& rows) {
  rows = nullptr;
  return ComponentCall::Run(kInfo, IStockMasterReader::kIid, [&] {
    database::TableQuery query(database::SchemaCatalogue::Instance().Table("NZkkn"));
    query.Where("NZkknDkbn", com::Variant(static_cast<int16_t>(kind)))
        .Where("NZkknNEmsSoOldID", com::Variant(warehouseOldId))
        .Where("NZkknNSmsmOldID", com::Variant(productOldId));
    rows = query.Open(*database::Database::ThreadSession());
    return com::S_OK;
  });
}

}  // namespace components
