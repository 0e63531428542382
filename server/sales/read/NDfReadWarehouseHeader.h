// The header reader of the slips that have no partner (every kind but 10, 20, 30, 50 and 60,
// such as the transfer between warehouses, 70). On these slips NDfhNMithID and NDfhNJuchID hold
// the history ids of two warehouses, and the result row shows them where the other readers show
// the employee and the department:
//
//   NDfhEmployeeCode, NDfhMatch2PersonName   NEmsCode, NEmsMei of the warehouse NDfhNMithID
//   NDfhSoshikiCode, NDfhSoshikiName         NEmsCode, NEmsMei of the warehouse NDfhNJuchID
//
// each valid on the slip date (table 2006, NEmsDkbn 1, NEmsSkbn 41), empty without a row. The
// party and statement columns are empty or 0, the linked slip numbers 0, NDfhTax and the stored
// runs as stored, NDfhMark 0 and the projects id 0 with empty texts: no customer, linked slip,
// statement or project is looked up.
#pragma once

#include <cstdint>

#include "platform/com/HResult.h"
#include "server/sales/read/NDfReadFwd.h"

namespace nuvndfregist {

// Appends one result row per stored row (from the first) and answers S_OK. NDFREG_E_CREATE_IF
// when the classification code component cannot be created; component and recordset failures
// are raised as COM errors.
com::HRESULT ReadWarehouseHeader(ReadCall& call, ado::Recordset& result, ado::Recordset& stored,
                                 int16_t mode);

}  // namespace nuvndfregist
