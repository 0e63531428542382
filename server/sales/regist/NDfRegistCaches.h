// What the registering class keeps for its steps between calls, also across pooled activations:
// the masters the saving roads' checks read, the order lines a saving road works with, the
// project cache of the slip being saved and the tax code table (read once). The saving roads
// refill the caches; a step reaches them through its call (RegistCall::caches).
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "platform/schema/SlipRecords.h"
#include "platform/tools/TaxCodeRecord.h"
#include "server/framework/PJManager.h"
#include "server/sales/common/SalesMasterRows.h"

namespace nuvndfregist {

// The order lines a saving road works with, by NJucdID; indexing an id not held inserts a
// zeroed record.
using OrderLineMap = std::map<int32_t, nuvschema::OrderLineRecord>;

struct RegistCaches {
  ProductCache products;           // masters of the insert and update roads' checks
  WarehouseCache warehouses;       // likewise
  OrderLineMap orderLines;         // emptied at the start of every saving road
  framework::CPJManager projects;  // rebuilt by every CheckSlipProjects
  std::vector<nuvtools::TaxCodeRecord> taxRateTable;  // filled once
};

}  // namespace nuvndfregist
