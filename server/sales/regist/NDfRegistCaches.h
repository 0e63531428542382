// What the registering class keeps for its steps between calls, also across pooled activations:
// the masters the saving roads' checks read, the project cache of the slip being saved and the tax
// code table (read once). The saving roads refill the caches; a step reaches them through its call
// (RegistCall::caches).
#pragma once

#include <cstdint>
#include <vector>

#include "platform/tools/TaxCodeRecord.h"
#include "server/framework/PJManager.h"
#include "server/sales/common/SalesMasterRows.h"

namespace nuvndfregist {

struct RegistCaches {
  ProductCache products;           // masters of the insert and update roads' checks
  WarehouseCache warehouses;       // likewise
  framework::CPJManager projects;  // rebuilt by every CheckSlipProjects
  std::vector<nuvtools::TaxCodeRecord> taxRateTable;  // filled once
};

}  // namespace nuvndfregist
