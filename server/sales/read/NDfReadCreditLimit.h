// Whether a credit sales slip (kind 50) or a consignment shipment slip (any other kind) would take
// its customer's billing group over the billing customer's credit limit NTmsmYosin. The billing
// group is every customer billed to the slip customer's billing customer. What it already owes:
//
//   receivable balance   the billing customer's latest statement (billed − received + sold −
//                        received since + unbilled sales), or the carried-over balance at the slip
//                        date when it has no statement (or one without a closing date)
//   consignment balance  the open consignment shipments (kind 25, reflected, not ended) of the
//                        group; for a sales slip its own source shipment is left out and, when
//                        the slip's lines are given, revalued line by line as the slip leaves it
//
// The slip's amount: a sales slip's NDfhKingaku1 + NDfhKingaku2 (a corrected slip only its
// difference to the stored reflected version; a slip class other than 0 is not checked); a
// shipment slip's header amounts, or for a stored slip the open value of its lines less
// NSykhKingaku4. The slip exceeds its credit when remaining = limit − balances < amount.
#pragma once

#include <cstdint>

#include "platform/ado/Recordset.h"

namespace nuvndfregist {

struct ReadCall;

// One row of layout "LimitResult": LimitResult 1 and the four figures when the slip exceeds the
// remaining credit, else 0 and zero figures (also for a customer or billing customer without a
// version at the slip date, and for a limit of 0). A figure beyond ±9,999,999,999 is reported as
// 0. `lines` may be null; a stored shipment slip's lines get their open value in
// NSykdSekisouGaku. Refusals: NDFREG_E_CREATE_IF when a component cannot be created,
// NDFREG_E_CREATE_SCHEMA when the layout cannot be made; a missing header is the COM error
// E_POINTER; component, recordset and overflowing amounts are raised as COM errors.
ado::RecordsetPtr CheckCreditLimit(ReadCall& call, int16_t kind, const ado::RecordsetPtr& header,
                                   const ado::RecordsetPtr& lines);

}  // namespace nuvndfregist
