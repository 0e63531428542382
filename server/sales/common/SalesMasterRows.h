// The master rows the slip readers and checks keep per call (framework::MasterRows): a product
// row and a warehouse row each copied from one row of the product or warehouse master reader,
// and the caches that hold them by history id. Indexing a cache by an id it lacks inserts a
// zeroed row (the map's operator[]); a plain find leaves it alone.
#pragma once

#include <cstdint>
#include <map>

#include "server/framework/MasterRows.h"

namespace nuvndfregist {

using ProductRow = framework::ProductMasterRow;
using WarehouseRow = framework::WarehouseMasterRow;

using ProductCache = std::map<int32_t, ProductRow>;
using WarehouseCache = std::map<int32_t, WarehouseRow>;

}  // namespace nuvndfregist
