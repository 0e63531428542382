// The header of a completion slip (kind 70, and any kind that is neither a customer- nor a
// supplier-side kind) refreshed from the current masters. Such a header keeps two warehouses
// where the other kinds keep the person in charge and the department:
//
//   NDfhNMithID  issuing warehouse    code and name in NDfhEmployeeCode, NDfhMatch2PersonName
//   NDfhNJuchID  receiving warehouse  code and name in NDfhSoshikiCode, NDfhSoshikiName
//
// Each is looked up as valid on the slip date (table 2006, NEmsDkbn 1, NEmsSkbn 41); one that
// is not gives way to the warehouse with code "0000" (its id replaces the slip's). The second
// and third projects are cleared; every other column is the client's.
#pragma once

#include "platform/com/HResult.h"
#include "server/sales/read/NDfReadFwd.h"

namespace nuvndfregist::latest {

// Appends one row to `result` per row of `header` (from its first) and answers S_OK.
// NDFREG_E_CREATE_IF when the warehouse master reader cannot be created (no row is added);
// component and recordset failures are raised as COM errors, rows saved before them staying in
// `result`. Without a warehouse "0000" on the date the default is id 0 with empty texts.
com::HRESULT RefreshWarehouseHeader(ReadCall& call, ado::Recordset& result, ado::Recordset& header);

}  // namespace nuvndfregist::latest
