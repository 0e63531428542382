// The stock row of a product in a warehouse (NZms) and its valuation rows (NZkkn), read only.
#pragma once

#include "platform/components/ComponentCall.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/StockInterfaces.h"

namespace components {

class StockMasterComponent : public com::Object<StockMasterComponent, IStockMasterReader> {
 public:
  static constexpr ComponentInfo kInfo{kClsidStockMasterComponent, "StockMasterComponent"};

  HRESULT ReadStock(int32_t kind, int32_t productOldId, int32_t warehouseOldId,
                    ado::RecordsetPtr& rows) override;
  HRESULT ReadValuations(int32_t kind, int32_t warehouseOldId, int32_t productOldId,
                         int32_t reserved, ado::RecordsetPtr& rows) override;
};

}  // namespace components
