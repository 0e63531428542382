// The line sums of the billing output: per slip kind, tax rate (for money-kind slips the line
// kind), tax code class and account, the sums of the period's lines of the billing parties
// chosen. Trade-kind lines count only on slips of class 0, money-kind lines on slips of any class.
//
// Shape: ( <half over NDf and NDfh> ) UNION ALL ( <half over OldNDf and OldNDfh> ) ORDER BY ...
// where each half is SELECT <sums> FROM ( <lines> ) NDFH_NDF INNER JOIN ( <parties with their
// billing party> ) MASTER ON ... [WHERE <period>] AND ( <kinds> ) <billing parties> GROUP BY ...
// The halves are grouped each by itself, so a key with current and archived lines has two rows.
// With both period dates 0 the kind condition continues the ON clause of MASTER's inner join,
// which selects the same rows.
#pragma once

#include <string>

namespace qgen {

class ConditionReader;

// Reads sh_dkbn, sh_stddate, sh_requestday, sh_startdate, sh_enddate, then the billing-party
// fields (BillingPartySelection.h).
std::string MakeStatementLineSumsQuery(const ConditionReader& condition);

}  // namespace qgen
