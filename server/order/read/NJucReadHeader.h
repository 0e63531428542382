// The header record (layout "NJuchResult") of a stored order slip: the stored header's own values
// with the masters it names as valid at its slip date NJuchYmd1 (NJucReadHeaderFields.h lists
// them). Order-received slips (kind 80) name a customer, purchase orders a supplier:
//
//   point                         customer side                 supplier side
//   party, billing party          customer master (NTmsm…)      supplier master (NRmsm…)
//   NJuchNTmsmBno, …Kake          the customer's                0
//   NJuchNMithDenno               the estimate's number, 0      0
//                                   when it is gone
//   direct delivery texts         as stored                     trimmed
//
// A party without a row at the slip date shows empty texts and zeros; a billing party without
// one leaves the party's own id, code and fraction handling. An employee, department or direct
// delivery destination without a row shows empty texts.
#pragma once

#include "platform/ado/Recordset.h"
#include "server/order/common/OrderFwd.h"

namespace nuvnjucregist::read {

// Appends to `out` one record row per row of `stored` (order slip header rows), reading the party
// from the customer master when `customer` is set and from the supplier master otherwise.
// REQUIRES: `projects` holds the slip's projects. NJUCREG_E_CREATE_IF when a master cannot be
// created; any failure of a master or of the recordsets is raised as its COM error.
void ReadHeader(const OrderCall& call, const framework::CPJManager& projects, ado::Recordset& out,
                ado::Recordset& stored, bool customer);

}  // namespace nuvnjucregist::read
