// The party cursor of the statement print: from the statement just fetched, on to the first one
// the print conditions accept (IsStatementPrintable), fetching as it goes. A statement issued in
// its normal form (SH_Keitai 0) registers every party on the way, printed (-1) or passed over (0):
// the statement through the statement writer and the party's slips of the period marked billed
// through the sales slip server, both in one transaction of their own, so that a failure leaves
// the party's statement and marks as they were and the parties before it registered. The writer
// replaces a statement of the same kind, party and period, so a second print of the same issue
// keeps one statement per party. Provisional and re-issued statements (SH_Keitai 1, 2) register
// nothing.
#pragma once

#include <cstdint>
#include <string>

#include "server/statement/common/StatementCall.h"
#include "server/statement/print/PrintState.h"

namespace nsst {

// 1 with a party to print current (the statement row and its lines on their first rows), 0 when
// the statements have ended (no statement row). Sets hasBodyLines and detailFound for the party.
// `caller` is the account registered as the statements' user.
int32_t NextParty(PrintState& state, const StatementCall& call, const std::string& caller);

// The current statement registered with its printed flag (-1 printed, 0 passed over). A period
// that is no period (CheckStatementPeriod) is refused before anything is written, so an issue
// over it never replaces a stored statement.
void RegisterPrintedStatement(PrintState& state, const StatementCall& call,
                              const std::string& caller, int16_t printed);

}  // namespace nsst
