// The walk over one party's slip rows that both statement runs share (the detail run
// and the party-by-party run): slip by slip, the lines of its rows (sales and purchase rows:
// SalesSlipLines.h; receipt and payment rows: ReceiptLines.h), the lines that close it
// (TrailerLines.h) and its count towards the subtotal; before each slip of a statement over
// several customers, the customer's heading (after a subtotal of the customer before).
//
// A receipt or payment row of kind 6, 10 or 11 takes the amounts of the rows that follow it in
// the same slip (first one of kind 10 or 11, then one more of kind 11) into its line's
// NSstKingaku3, as currency: a bill and the other ways it was settled show as one amount. Rows
// merged so get no line of their own.
#pragma once

#include <cstdint>

#include "server/statement/making/DetailLines.h"

namespace ado {
class Recordset;
}

namespace nsst {

// The run's several-customers flag for party `partyOldId`: -1 when SH_Bunrui is 0 and the
// party bills more than one customer (supplier) at the period end (master query 61 or 62 on
// the billing link), else 0. Failures of the master component are raised.
void CheckSeveralCustomers(LineContext& context, int16_t statementKind, int32_t partyOldId);

// Every slip of `source` from its current row to its end (headings, lines, trailers), then the
// subtotal of the last customer when headings were written and slips are pending. `taxKind` and
// `kancyo` are the party's; `era` the era flag of the run.
void WritePartySlips(LineContext& context, int16_t statementKind, int16_t era, int16_t taxKind,
                     int16_t kancyo, ado::Recordset& source);

}  // namespace nsst
