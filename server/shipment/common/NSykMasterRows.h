// The product and warehouse master rows the shipment server caches for one call
// (framework::MasterRows): the product code cut to its 13 characters, the warehouse codes kept
// whole (a code of five characters stays five), so a lookup never answers a code that names
// another warehouse.
#pragma once

#include <cstdint>
#include <map>

#include "server/framework/MasterRows.h"

namespace nuvnsykregist {

using ProductRow = framework::ProductMasterRow;
using WarehouseRow = framework::WarehouseMasterRow;

// Keyed by the master's history id; inserting under an id already there replaces the row.
using ProductCache = std::map<int32_t, ProductRow>;
using WarehouseCache = std::map<int32_t, WarehouseRow>;

// The tax method (NTmsmTax) and fraction setting (NTmsmHasu) a slip of `customer` dated `date`
// takes, as the masters check found them.
struct CustomerTaxRow {
  int32_t customer = 0;
  int32_t date = 0;
  int16_t method = 0;
  int16_t fraction = 0;
};

}  // namespace nuvnsykregist
