// The header of a supplier-side slip (kinds 10 and 20) refreshed from the current masters: the
// customer-side refresh (NDfReadLatestCustomer.h) over the supplier master, written into the
// same customer-named columns, without an arrival-date check or a shipment date check.
//
//   result columns                          current supplier          otherwise
//   NDfhNTmsmTcd                            NRmsmRcd                  ""
//   names, zip, Tav, contact, Keisyo, Kan   NRmsm… of the same        the client's
//   NDfhContactAddress1                       meaning; Adoj+Tav+Address
//   Smb, Hasu, Tax, Kai1,                   kind 10: the payee's when the supplier is paid
//     NDfhNTmsmOcdOldID, NDfhNTmsmOcd         through another one
//   Bno, Kake, Kancyo, NJisya, NYosi,       always the client's
//     NDfhYunyu, both delivery-day columns
//   NDfhNSstTo                              the payee's latest payment statement end, else 0
//   NDfhCykOldID, NDfhNTmsm3Tcd, Match3     the client's; on kind 10 the direct-delivery
//     names                                   destination of the linked order (NDfhNJuchID),
//                                             read at the order's date, when it has a row
#pragma once

#include "platform/com/HResult.h"
#include "server/sales/read/NDfReadFwd.h"

namespace nuvndfregist::latest {

// Appends one row to `result` per row of `header` (from its first) and answers S_OK. REQUIRES:
// the call's project cache holds the slip's projects. NDFREG_E_CREATE_IF when a component
// cannot be created; component and recordset failures are raised as COM errors. Rows saved
// before a failure stay in `result`.
com::HRESULT RefreshSupplierHeader(ReadCall& call, ado::Recordset& result, ado::Recordset& header);

}  // namespace nuvndfregist::latest
