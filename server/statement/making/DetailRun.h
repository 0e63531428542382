// The detail run (CreateNSstDitl's body, BuildStatementDetails): the lines of every statement of
// the summary the object holds (GetNSstMirror), party by party in the summary's order:
//
//   for each party of the summary set (its summary row; its rate rows follow it)
//     its slip rows of the period (the statement query component's slip rows), none: no line
//     the party reloaded from its summary row (LoadPartyFromSummary), the several-customers
//       check, then its slips (SlipDispatch.h)
//     its rate groups from its summary and rate rows, in rate-slot order
//     its totals block when it has slips of the period (NSstDen not 0)
//
// The lines are numbered from 1 across the run (NSstEda).
#pragma once

#include <cstdint>

#include "platform/rs/CWrapRs.h"
#include "server/statement/common/StatementCall.h"
#include "server/statement/making/StatementRun.h"

namespace nsst {

// Builds the run's lines into `detail` (replaced by a new recordset of the layout "NSstEda",
// left on its first line) from `summary` (from its current row; left on its first row). Answers
// whether it holds a line. Refuses a kind other than 0 and 2 (NSST_E_BAD_CONDITION) before
// anything is written; other failures are raised as they come, the lines written so far
// staying in `detail`.
bool BuildStatementDetails(const StatementCall& call, int16_t kind, int16_t era,
                           const nuvrs::CWrapRs& condition, nuvrs::CWrapRs& summary,
                           StatementRun& run, nuvrs::CWrapRs& detail);

// The party of the summary set's current row into the run: the party accumulator and the
// subtotal state cleared, the amounts by rate cleared, the account kind, tax method (4 and 5 as
// 2), fraction rule, kancyo, included tax, slip count and the party's ids taken from the row.
void LoadPartyFromSummary(const ado::Recordset& summaryRow, StatementRun& run);

}  // namespace nsst
