// What the saving roads load before they check or compute a slip: the products it names (into
// the object's product cache), the projects it names (into the call's project cache, which the
// master checks read) and the tax code table, read once per object.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/tools/TaxCodeRecord.h"
#include "server/sales/common/SalesMasterRows.h"
#include "server/sales/regist/NDfRegistFwd.h"

namespace nuvndfregist::regist {

// Reads the products valid at `date` through the product master (NDFREG_E_CREATE_IF when it
// cannot be created); when any comes back, the call's product cache is emptied and holds those rows
// (a later row of an id replacing an earlier one), otherwise it is left as it was.
void LoadProducts(const RegistCall& call, const std::vector<int32_t>& productOldIds, int32_t date);

// Loads the call's project cache with every project id of the slip (header NDfhPj2ID,
// NDfhPj3ID, then per line NDfPj1ID..NDfPj3ID; only VT_I4 values above 0 count) that exists
// and, with `endDateBound` not 0, has not ended before it. The cache then always holds the
// empty project under id 0. Recordsets may be null; those with rows are left on their first
// row. Component failures are COM errors.
void CheckSlipProjects(const RegistCall& call, ado::Recordset* header, ado::Recordset* details,
                       int32_t endDateBound);

// Fills `table` with the tax code table (master query 21 of the tax code component) when it is
// empty, read with the caller's user context as it is now; a table already filled is kept, and
// an empty answer leaves it empty (asked for again next time). A component that cannot be
// created is a COM error (E_POINTER when it lacks the interface).
void GetTaxRateTable(const RegistCall& call, std::vector<nuvtools::TaxCodeRecord>& table);
// The call's tax code table (GetTaxRateTable into the class's cache).
const std::vector<nuvtools::TaxCodeRecord>& TaxRateTable(const RegistCall& call);

}  // namespace nuvndfregist::regist
