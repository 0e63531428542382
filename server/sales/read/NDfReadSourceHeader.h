// The header step of a sales slip built from a source slip (estimate 90, shipment 25, any other
// kind an order-table slip): the new header row starts as the caller's header, so the customer,
// dates and whatever the screen holds stay, and then takes from the source its link, person in
// charge, department, direct-delivery customer, projects and user fields, with the approval and
// request columns reset and the arrival date worked out.
//
// The caller's header is copied column by column by name, so a caller whose layout holds the
// columns in another order, or only some of them, still gives a sound header; a column the
// caller lacks starts NULL.
//
// NDfhResult of the new header (and, for 1 and 2 of the first two rows, of the caller's header):
//   2  a shipment dated after the sales date NDfhYmd1
//   1  a source project unknown or not started by NDfhYmd1; a closed shipment
//      (NSykhDenpEndDateFlg above 0) or a completed order (NJuchDenku 1)
//   0  built
#pragma once

#include <cstdint>

#include "platform/com/HResult.h"
#include "server/sales/read/NDfReadFwd.h"

namespace nuvndfregist {

// Fills the one row of `result` (an empty "NDfhResult" layout) and answers S_OK; `source` is the
// source header (first row used), `caller` the caller's header on its row. REQUIRES: the call's
// project cache holds the source's projects. Refusals: NDFREG_E_HEAD_INFO
// "未反映登録の伝票からは入力できません。" for a source registered unreflected (condition class 0);
// NDFREG_E_CREATE_IF when the customer, employee, department or company settings component cannot
// be created. Other failures pass as COM errors; `result` may then hold a partly filled row.
com::HRESULT BuildHeaderFromSource(ReadCall& call, int16_t kind, ado::Recordset& caller,
                                   ado::Recordset& source, ado::Recordset& result);

}  // namespace nuvndfregist
