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

namespace ado {
class Recordset;
}

namespace nuvnjucregist {

struct OrderCall;

namespace read {

// One product master row (NSmsm) as an order line needs it.
struct EstimateProduct {
  int32_t oldId = 0;            // NSmsmOldID
  std::string code;             // NSmsmScd, at most 13 characters
  int32_t classStart[3]{};      // NSmsmKbnRealStartDate1..3
  int32_t classEnd[3]{};        // NSmsmKbnRealEndDate1..3
  int32_t warehouseOldId = 0;   // NSmsmNEmsSoOldID, the product's own warehouse
  std::string warehouseCode;    // NSmsmSoukoCode, at most 4 characters
  int16_t productKind = 0;      // NSmsmMkbn
  int16_t stockKind = 0;        // NSmsmZkbn
  int16_t taxIncluded = 0;      // NSmsmKomi
  int16_t reducedSales = 0;     // NSmsmReducedTaxHan
  int16_t reducedPurchase = 0;  // NSmsmReducedTaxShi

  // Whether a slip dated `date` may use it: a product of kind 4 always; any other only while
  // `date` lies in each of its three class periods (start included, end excluded).
  bool IsValidAt(int32_t date) const;
};

// One warehouse row (NEms).
struct EstimateWarehouse {
  int32_t oldId = 0;  // NEmsOldID
  std::string code;   // NEmsCode, at most 5 characters
};

class EstimateLineMasters {
 public:
  // Creates the product and warehouse components (NJUCREG_E_CREATE_IF when one cannot be).
  EstimateLineMasters(const OrderCall& call, int32_t slipDate);

  // Reads the products (NMitdNSmsmOldID) and warehouses (NMitdNEmsSoOldID) of every estimate
  // line, tax lines included, valid at the slip date; a later row of an id replaces an earlier.
  void Load(ado::Recordset& estimateLines);

  // The product valid at the slip date, or null.
  const EstimateProduct* FindProduct(int32_t productId) const;

  // The warehouse of a goods line whose estimate names `warehouseId`: that one while it is
  // valid at the slip date, else the product's own while that one is, else the warehouse
  // "0000". NJUCREG_E_MST_NOT_EXIST when not even that one is.
  EstimateWarehouse GoodsLineWarehouse(int32_t warehouseId, const EstimateProduct& product);

 private:
  bool WarehouseValid(int32_t warehouseId);

  const OrderCall& call_;
  const int32_t slipDate_;
  com::ComPtr<components::IProductReader> products_;
  com::ComPtr<components::IWarehouseReader> warehouses_;
  com::ComPtr<components::ITableQueryFactory> warehouseQueries_;
  std::map<int32_t, EstimateProduct> productCache_;
  std::map<int32_t, EstimateWarehouse> warehouseCache_;
};

}  // namespace read
}  // namespace nuvnjucregist
