// The header record (layout "NSykhResult") of a stored shipment slip: the stored header's own
// values, and the masters it names as valid at its slip date NSykhYmd1:
//
//   NSykhNTmsmTcd … NSykhNTmsmNYosi2   the customer (NSykhLink1OldID): code, person, contact
//                                      (NSykhContactAddress1 = NTmsmAdoj, NTmsmTav and
//                                      NTmsmAddress, each trimmed, joined without a separator),
//                                      honorific and settings
//   NSykhNTmsmOcdOldID, …Ocd           the customer's own id and code, or its billing customer's
//   NSykhNTmsmHasu, …Smb                 (NTmsmOcdOldID) when that one has a row at the date,
//                                      with the billing customer's rounding and closing day
//   NSykhNMithDenno, NSykhNJuchDenno   the estimate's and the order's numbers; 0 without one
//   NSykhEmployeeCode, …Match2…Name    the person in charge: code; last name, a blank, first name
//   NSykhSoshikiCode, …Name            the department
//   NSykhNTmsm3Tcd, NSykhMatch3…       the direct delivery destination (NSykhCykOldID)
//   NSykhPj2…, NSykhPj3…               the projects from the call's project cache (an id not
//                                      cached gives 0, "", "")
//   NSykhMark                          0; NSykhResult 0
//
// A master without a row at the slip date shows empty texts and zeros (a customer gone from the
// master included), so a slip always opens. The record's texts are cut to its fields' widths.
#pragma once

#include "platform/ado/Recordset.h"
#include "server/shipment/common/ShipmentFwd.h"

namespace nuvnsykregist::read {

// Appends to `out` (an empty "NSykhResult" layout) one record row per row of `stored` (shipment
// slip header rows). REQUIRES: the call's project cache holds the slip's projects.
// NSYKREG_E_CREATE_IF when a master cannot be created; any failure of a master or of the
// recordsets is raised as its COM error.
void FillHeaderResult(const ShipmentCall& call, ado::Recordset& out, ado::Recordset& stored);

}  // namespace nuvnsykregist::read
