// The product and warehouse master rows as the order slip's line readers keep them
// (framework::MasterRows), with the codes cut to the widths the slip's fields hold: the product's
// warehouse code to 4 UTF-16 units, the warehouse code to 5.
#pragma once

#include <cstddef>

#include "server/framework/MasterRows.h"

namespace nuvnjucregist::read {

using ProductRecord = framework::ProductMasterRow;
using WarehouseRecord = framework::WarehouseMasterRow;

inline constexpr size_t kProductWarehouseCodeLength = 4;
inline constexpr size_t kWarehouseCodeLength = 5;

// The record of the current row; the recordset's errors pass through (no current row, a column
// the row lacks, a value that is no number).
ProductRecord ReadProductRow(const ado::Recordset& master);
WarehouseRecord ReadWarehouseRow(const ado::Recordset& master);

}  // namespace nuvnjucregist::read
