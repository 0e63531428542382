// The header reader of customer-side slips (kinds 30, 50 and 60): each stored header row becomes
// one row of the layout "NDfhResult" whose party columns come from the customer (NDfhLink1OldID)
// as valid on the slip date NDfhYmd1, with the numbers of the linked slips, the employee,
// department and project codes and names, and the slip's mode in NDfhPast.
//
//   result columns                          source
//   NDfhResult / NDfhPast                   0 / the mode
//   key columns, middle and tail runs       stored (NDfReadHeaderParts.h)
//   NDfhNTmsmTcd, names, zip, Tav, contact  customer NTmsm… of the same meaning
//   NDfhContactAddress1                     customer NTmsmAdoj + NTmsmTav + NTmsmAddress
//   NDfhNTmsmBno … NYosi, NDfhTax           customer terms (kind 50: the billing customer's
//   NDfhNTmsmOcdOldID, NDfhNTmsmOcd           Smb, Hasu, Tax, Kai1, NJisya, NYosi, id and code
//                                             when the customer bills through another one)
//   NDfhNSstTo                              end of the billing customer's latest statement, or 0
//   NDfhNMithDenno                          kind 50 the estimate's number, 30 and 60 the
//                                             sales-side slip's (current or past), else 0
//   NDfhNJuchDenno, NDfhNSykhDenno          the order-received and shipment slips' numbers
//   NDfhEmployeeCode, NDfhMatch2PersonName  the employee NDfhTanOldID
//   NDfhSoshikiCode, NDfhSoshikiName        the department NDfhBmnOldID
//   NDfhNTmsm3Tcd, Match3 names, days       the direct-delivery destination NDfhCykOldID
//   NDfhMark                                0
//   NDfhPj2…, NDfhPj3…                      the call's project cache
#pragma once

#include <cstdint>

#include "platform/com/HResult.h"
#include "server/sales/read/NDfReadFwd.h"

namespace nuvndfregist {

// Appends one result row per stored row (from the first) and answers S_OK. REQUIRES: the
// call's project cache holds the slip's projects. Refusals: NDFREG_E_CREATE_IF when a
// component cannot be created, NDFREG_E_MST_NOT_EXIST when the customer has no row valid on the
// slip date. A direct-delivery destination without one leaves the destination columns empty.
// Component and recordset failures are raised as COM errors.
com::HRESULT ReadCustomerHeader(ReadCall& call, ado::Recordset& result, ado::Recordset& stored,
                                int16_t kind, int16_t mode);

}  // namespace nuvndfregist
