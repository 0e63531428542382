// The header reader of supplier-side slips (kinds 10 purchase and 20 payment): the frame shared
// with the customer-side reader (NDfReadPartnerHeader.h) with the party columns from the supplier
// (NDfhLink1OldID) valid on the slip date.
//
//   result columns                          source
//   NDfhNTmsmTcd, names, zip, Tav, contact  supplier NRmsm… of the same meaning
//   NDfhContactAddress1                     supplier NRmsmAdoj + NRmsmTav + NRmsmAddress
//   NDfhNTmsmKan, Smb, Hasu, Kai1, NDfhTax  supplier terms (kind 10: the payee's Smb, Hasu,
//   NDfhNTmsmOcdOldID, NDfhNTmsmOcd           Tax, Kai1, id and code when the supplier is paid
//                                             through another one)
//   NDfhNTmsmBno, Kake, Kancyo, NJisya,     0
//     NYosi, both delivery-day columns
//   NDfhNSstTo                              end of the payee's latest payment statement, or 0
//   NDfhNMithDenno                          kind 10 the arrangement slip's number, kind 20 the
//                                             sales-side slip's (current or past), else 0
//   NDfhNSykhID, NDfhNSykhDenno             0: a stored shipment link is not kept
//   NDfhCykOldID and the destination texts  kind 10: the direct-delivery destination of the
//                                             linked order, as valid on the order's date; else
//                                             stored id and empty texts
#pragma once

#include <cstdint>

#include "platform/com/HResult.h"
#include "server/sales/read/NDfReadFwd.h"

namespace nuvndfregist {

// Appends one result row per stored row (from the first) and answers S_OK. REQUIRES: the
// call's project cache holds the slip's projects. Refusals: NDFREG_E_CREATE_IF when a
// component cannot be created, NDFREG_E_MST_NOT_EXIST when the supplier has no row valid on the
// slip date. Component and recordset failures are raised as COM errors.
com::HRESULT ReadSupplierHeader(ReadCall& call, ado::Recordset& result, ado::Recordset& stored,
                                int16_t kind, int16_t mode);

}  // namespace nuvndfregist
