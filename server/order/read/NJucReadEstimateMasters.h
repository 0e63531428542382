// The product and warehouse masters of an estimate's lines as they stand at the order slip date:
// read for all lines at once (one list read each) and kept by history id for the length of one
// build, and the warehouse a goods line takes when the estimate's is no longer valid.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "platform/com/ComPtr.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/components/interfaces/MasterInterfaces.h"
#include "server/order/common/OrderFwd.h"
#include "server/order/read/NJucReadMasterRows.h"

namespace nuvnjucregist::read {

class EstimateLineMasters {
 public:
  // Creates the product and warehouse components (NJUCREG_E_CREATE_IF when one cannot be).
  EstimateLineMasters(const OrderCall& call, int32_t slipDate);

  // Reads the products (NMitdNSmsmOldID) and warehouses (NMitdNEmsSoOldID) of every estimate
  // line, tax lines included, valid at the slip date; a later row of an id replaces an earlier.
  void Load(ado::Recordset& estimateLines);

  // The product valid at the slip date, or null.
  const ProductRecord* FindProduct(int32_t productId) const;

  // The warehouse of a goods line whose estimate names `warehouseId`: that one while it is
  // valid at the slip date, else the product's own while that one is, else the warehouse
  // "0000". NJUCREG_E_MST_NOT_EXIST when not even that one is.
  WarehouseRecord GoodsLineWarehouse(int32_t warehouseId, const ProductRecord& product);

 private:
  bool WarehouseValid(int32_t warehouseId);

  const OrderCall& call_;
  const int32_t slipDate_;
  com::ComPtr<components::IProductReader> products_;
  com::ComPtr<components::IWarehouseReader> warehouses_;
  com::ComPtr<components::ITableQueryFactory> warehouseQueries_;
  std::map<int32_t, ProductRecord> productCache_;
  std::map<int32_t, WarehouseRecord> warehouseCache_;
};

}  // namespace nuvnjucregist::read
