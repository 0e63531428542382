// The balance text of a ledger: one row per billing party valid at the reference date R, with
// the NZan balances of its parties on the carry-over date C, the totals of its trade and
// settlement slips after C and before the period start S (carry-over movement, classes 0 and 7)
// and those of the period S to E (the classes ticked, 7 always), in billing-party code order.
// R is sh_enddate, or the day before S when sh_enddate is 0 (no period window then).
//
// Shape: SELECT <billing party, balances, twelve slip columns> FROM ( <billing parties with their
// balances> ) MASTER LEFT OUTER JOIN ( SELECT <sums split at S> FROM ( <current headers> UNION
// ALL <archived headers>, each under its billing party at R ) NDFH WHERE ( <carry-over window>
// [OR <period window>] ) [AND <account subject>] GROUP BY ... ) NTMSM_NDFH ON ... ORDER BY ...
#pragma once

#include <string>

namespace qgen {

class ConditionReader;

// Reads sh_dkbn, sh_contangodate, sh_startdate, sh_enddate, sh_denku0, 1, 2, 4, 5 and 6 (not
// sh_denku3), sh_ocdoldid and the code bounds when it is 0.
std::string MakeLedgerBalanceQuery(const ConditionReader& condition);

}  // namespace qgen
