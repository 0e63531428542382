// The header of a customer-side slip (kinds 30, 50 and 60) refreshed from the current masters:
// each row of the client's header becomes one row of the layout "NDfhResult", the client's
// values copied, the customer, person in charge, department, direct-delivery destination,
// statement date and projects looked up again as valid on the slip date NDfhYmd1.
//
// The customer is current when it has a row at the slip date whose periods hold
// (CheckCustomerPeriods), on a sales slip (50) its billing customer too, and, when the arrival
// check is on, its periods and own validity also hold on the arrival date NDfhYmd3 (a sales slip
// whose NDfhYmd3 is set and differs from NDfhYmd1). A customer that is not current keeps the
// client's party columns but for the code NDfhNTmsmTcd, which becomes empty.
//
//   result columns                          current customer          otherwise
//   NDfhNTmsmTcd                            NTmsmTcd                  ""
//   names, zip, Tav, contact, terms         NTmsm… of the same        the client's
//   NDfhContactAddress1                       meaning; Adoj+Tav+Address
//   Smb, Hasu, Tax, Kai1, NJisya, NYosi,    kind 50: the billing customer's when it bills
//     NDfhNTmsmOcdOldID, NDfhNTmsmOcd         through another one
//   NDfhNSstTo                              the billing party's latest statement end, else 0
//   employee and department columns         NDfReadLatestStaff.h
//   NDfhNTmsm3Tcd, Match3 names, 3 days     the destination NDfhCykOldID; all cleared (and the id
//                                             0) when it has no row (or is not valid on the
//                                             arrival date); the client's when the id is 0
//   NDfhPj2…, NDfhPj3…                      the call's project cache; 0 and "" without an entry
#pragma once

#include "platform/com/HResult.h"
#include "server/sales/read/NDfReadFwd.h"

namespace nuvndfregist::latest {

// Appends one row to `result` per row of `header` (from its first) and answers S_OK. REQUIRES:
// the call's project cache holds the slip's projects. Refusals: NDFREG_E_HEAD_INFO
// "売上日が出荷日よりも前に指定されています。" when a sales slip's date is before that of its
// linked shipment slip (no row is added for it), NDFREG_E_CREATE_IF when a component cannot be
// created. Component and recordset failures are raised as COM errors. Rows saved before a
// failure stay in `result`.
com::HRESULT RefreshCustomerHeader(ReadCall& call, ado::Recordset& result, ado::Recordset& header);

}  // namespace nuvndfregist::latest
