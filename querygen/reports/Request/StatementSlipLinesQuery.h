// The slip lines a billing statement lists: each line of the period's trade-kind slips of class 0
// and, when sh_nkn is 1, of the period's money-kind slips, with the slip's party and billing
// party (valid at sh_stddate), print sort keys and the header and line columns, from the current
// and the archived slip tables.
//
// Shape: ( SELECT <list> FROM NDfh HEAD INNER JOIN NDf DITL ON ... <party joins> LEFT OUTER JOIN
// NSmsm ... WHERE ( ( <trade kind> ) [OR ( <money kind> )] ) <billing parties> UNION ALL <the same
// over OldNDfh and OldNDf> ) ORDER BY MasterOcdCode, <sh_order 0: party first; 1: date first>
// A sh_order other than 0 or 1 names no order: E_INVALIDARG.
#pragma once

#include <string>

namespace qgen {

class ConditionReader;

// Reads sh_dkbn, sh_stddate, sh_requestday, sh_startdate, sh_enddate, sh_nkn, the billing-party
// fields (BillingPartySelection.h), sh_order.
std::string MakeStatementSlipLinesQuery(const ConditionReader& condition);

}  // namespace qgen
