// The party-by-party run (the Ex methods): CreateNSstDitlEx opens the run's party list, each
// GetNextNSstDitlEx computes the next parties whole and hands out their statement rows (layout
// "NSstNMstOcdID") and their lines (layout "NSstEda"). A party's statement:
//
//   its summary from the party list row and its tax rows (as GetNSstMirror sums it), written as
//     its statement row with the rate groups in the order computed (NSstTaxRate1 … 10)
//   SH_Keitai 3, or no slip rows in the period: one line of kind 99 and nothing else
//   otherwise its slips (SlipDispatch.h), its rate groups moved into rate-slot order and, when it
//     has slips of the period, its totals block
//
// The slip-row form (SH_Out 15) hands out slip rows in place of lines: for each party of the call,
// in order, its slip rows followed by one row per per-rate summary line of its statement
// (MasterID the first non-zero MasterID of its slip rows, NDfKey2 99, NDfMei the line's text);
// a party without slip rows is one row with MasterID 0. When no party of the call has slip rows
// the answer is a recordset of the one field MasterID.
#pragma once

#include <cstdint>

#include "platform/rs/CWrapRs.h"
#include "server/statement/common/StatementCall.h"
#include "server/statement/making/StatementRun.h"

namespace nsst {

// What the Ex methods keep between their calls.
struct ExRunState {
  int16_t kind = 0;
  int16_t era = 0;
  nuvrs::CWrapRs condition;   // "SH_Keitai", the run's conditions
  nuvrs::CWrapRs mapped;      // "sh_dkbn"
  nuvrs::CWrapRs parties;     // the party list, on the next party
  nuvrs::CWrapRs statements;  // the last call's statement rows
  nuvrs::CWrapRs lines;       // the last call's lines (or slip rows)
};

// CreateNSstDitlEx's body, after the condition was checked and copied: refuses a kind other than
// 0 and 2 (NSST_E_BAD_CONDITION), then loads the rate slots and periods, starts the line count
// and opens the party list. Failures of the components are raised.
void OpenStatementSourceEx(const StatementCall& call, int16_t kind, int16_t era,
                           const nuvrs::CWrapRs& condition, StatementRun& run, ExRunState& ex);

// GetNextNSstDitlEx's body: up to `count` further parties (none for 0 or less) into new outputs
// in `ex` (statement rows and lines on their first rows; empty after the last party). Before
// OpenStatementSourceEx there is no party. A failure is raised with the party list on the
// failing party, the call's outputs lost.
void BuildNextStatementsEx(const StatementCall& call, int32_t count, StatementRun& run,
                           ExRunState& ex);

// The cursor type the party list is asked for: 3 (static) when the server setting
// ForceOpenStaticSlip is not 0, else `fallback`.
int32_t GetSlipCursorType(int32_t fallback);

}  // namespace nsst
