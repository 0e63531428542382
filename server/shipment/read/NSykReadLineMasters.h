// The masters the lines of one slip mirror, read once for the slip's date: the products and
// warehouses the lines name (one list query each, kept in the call's caches, which are emptied
// first), the tax code master, and the default warehouse ("0000", classification 1, kind 41),
// asked once when a line needs it. The lines may be stored shipment lines or the lines of a
// source slip: the caller names the columns holding the product and warehouse ids.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/com/ComPtr.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/components/interfaces/MasterInterfaces.h"
#include "platform/tools/TaxCodeRecord.h"
#include "server/shipment/common/NSykMasterRows.h"
#include "server/shipment/common/ShipmentFwd.h"

namespace nuvnsykregist::read {

struct LineIdColumns {
  std::string_view product;    // the product's history id, e.g. NSykdNSmsmOldID
  std::string_view warehouse;  // the warehouse's history id, e.g. NSykdNEmsSoOldID
};

class LineMasters {
 public:
  // Reads the masters of `lines` (every row, walked from the first) valid at `date`.
  // NSYKREG_E_CREATE_IF when the product or warehouse list cannot be created; the tax code
  // master's failures are its COM errors.
  LineMasters(const ShipmentCall& call, ado::Recordset& lines, LineIdColumns columns, int32_t date);

  const ProductRow* Product(int32_t oldId) const;
  const WarehouseRow* Warehouse(int32_t oldId) const;
  // Whether warehouse `oldId` is a warehouse (classification 1, kind 41) valid at the date.
  bool IsActiveWarehouse(int32_t oldId) const;
  // The default warehouse at the date; NSYKREG_E_MST_NOT_EXIST with the warehouse code and the
  // date when there is none.
  const WarehouseRow& DefaultWarehouse();
  int16_t TaxCodeKind(std::string_view code) const;
  // The kind of a code the tax code master holds; none for a code it does not hold.
  std::optional<int16_t> KnownTaxCodeKind(std::string_view code) const;

 private:
  void LoadProductsAndWarehouses(components::IProductReader& products,
                                 components::IWarehouseReader& warehouses, ado::Recordset& lines,
                                 LineIdColumns columns);
  void LoadTaxCodes();

  const ShipmentCall& call_;
  const int32_t date_;
  com::ComPtr<components::ITableQueryFactory> codes_;
  std::vector<nuvtools::TaxCodeRecord> taxCodes_;
  std::optional<WarehouseRow> defaultWarehouse_;
};

}  // namespace nuvnsykregist::read
