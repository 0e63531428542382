// GetLatestNJucMst's road: a slip the screen holds (its header rows, layout "NJuchResult", and its
// lines, layout "NJucdID") given back with every value it takes from a master read again as valid
// at its slip date; the slip's own entries travel unchanged. Nothing is written.
//
// Header, per row, at the row's own NJuchYmd1 (customer masters for kind 80, supplier masters for
// every other kind, chosen by the first row):
//   - the party is usable when its master row exists, its three class periods, its staff period
//     and its employee's department period hold the date (start included, end excluded) and its
//     employee exists; a billing (paying) party of its own must exist and pass the same check;
//   - usable: the party fields come from the party (NJuchNTmsmHasu, NJuchTax and the billing id
//     and code from the billing customer; a supplier keeps NJuchNTmsmBno, …Kake, …Hasu and
//     NJuchTax as sent); not usable: NJuchNTmsmTcd becomes "" and the other party fields stay as
//     sent;
//   - a person in charge without an employee row gives way to the employee whose code is the
//     company's employee code length of zeros (13 zeros for a length outside 4 to 12); a
//     department without a row to department 1; a direct delivery destination without a row
//     shows empty texts;
//   - the projects come from the project cache, loaded from the slip's header and lines.
// Lines: NJucReadLines (RefreshDetailLines), at the first row's date.
#pragma once

#include "platform/ado/Recordset.h"
#include "server/order/common/OrderFwd.h"

namespace nuvnjucregist::read {

struct RefreshedSlip {
  ado::RecordsetPtr header;  // one row per given header row
  ado::RecordsetPtr lines;   // null when the screen sent no line
};

// The refreshed slip of `header` and `lines` (either may be null: no recordset). `projects` is
// reloaded with the slip's projects. Refusals: NJUCREG_E_RSCOUNT when there is no header row;
// NJUCREG_E_CREATE_IF when a master cannot be created; NJUCREG_E_CREATE_SCHEMA when a layout
// cannot be made. A field the given layouts lack, a value that is no number where one is read,
// and failures of the masters are raised as COM errors. The given recordsets are only read (left
// on their first rows).
RefreshedSlip RefreshSlip(const OrderCall& call, framework::CPJManager& projects,
                          ado::Recordset* header, ado::Recordset* lines);

}  // namespace nuvnjucregist::read
