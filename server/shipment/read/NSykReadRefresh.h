// GetLatestNSykMst's road: a slip the screen holds (its header rows, layout "NSykhResult", and its
// lines, layout "NSykdID") given back with every value it takes from a master read again as valid
// at its slip date NSykhYmd1; the slip's own entries (dates, number, amounts, quantities, taxes,
// flags, links) travel unchanged. Nothing is written. The caller's recordsets are walked through
// clones, so their cursors stay where they were.
//
// Header, per row, at the row's own NSykhYmd1:
//   - the customer (NSykhLink1OldID) is current when it has a row, its three class periods and
//     its staff period hold the date (start included, end excluded), its employee has a row and
//     that employee's department period holds the date; a customer billed through another
//     customer needs that one current too. Current: the customer columns come from the master,
//     the rounding (NSykhNTmsmHasu), closing day (…Smb), tax method (NSykhTax) and billing id and
//     code from the billing customer; not current: NSykhNTmsmTcd becomes "" (the sign to enter
//     the customer again) and the other customer columns stay as sent;
//   - a person in charge without an employee row gives way to the employee whose code is the
//     company's employee code length of zeros (13 zeros for a length outside 4 to 12), a
//     department without a row to department 1;
//   - a direct delivery destination (NSykhCykOldID not 0) shows its code and person, or empty
//     texts without a row; 0 keeps what was sent;
//   - projects 2 and 3 come from the project cache, loaded from the slip's header and lines (an id
//     the master does not hold gives 0, "", "");
//   - NSykhMark is 0.
// Lines: NSykReadRefreshLines, at the first header row's date.
#pragma once

#include "platform/ado/Recordset.h"
#include "server/shipment/common/ShipmentFwd.h"

namespace nuvnsykregist::read {

struct RefreshedSlip {
  ado::RecordsetPtr header;  // one row per given header row
  ado::RecordsetPtr lines;   // null when the caller sent no line
};

// The refreshed slip of `header` and `lines` (`lines` may be null: no line). Refusals:
// NSYKREG_E_RSCOUNT when there is no header row; NSYKREG_E_CREATE_IF when a master cannot be
// created; NSYKREG_E_CREATE_SCHEMA when a layout cannot be made; NSYKREG_E_MST_NOT_EXIST, naming
// what is missing, when a default the slip needs has no row at the slip date (the employee code
// length, the all-zero employee, department 1, the default warehouse). A field the given layouts
// lack and failures of the masters are raised as COM errors.
RefreshedSlip RefreshFromMasters(const ShipmentCall& call, ado::Recordset* header,
                                 ado::Recordset* lines);

}  // namespace nuvnsykregist::read
