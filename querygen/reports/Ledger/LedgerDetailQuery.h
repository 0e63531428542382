// The detail text of a ledger: every line of the period's trade slips of the chosen slip classes
// and, when sh_nkn is 1, of its settlement slips of any class, from the current and the archived
// slips, each with its party and the party's billing party valid at sh_enddate, sorted by
// billing-party code and then by sh_order (0 party first, 1 date first).
//
// Shape: SELECT <party columns>, NDFH_NDF.* FROM ( <current lines> UNION ALL <archived lines> )
// NDFH_NDF INNER JOIN ( <parties with their billing party> ) MASTER ON ... [WHERE <period>]
// AND ( ( <trade kind> AND <classes> ) [OR <settlement kind>] ) [AND <account subject>]
// [AND <done flag>] [AND <billing parties>] ORDER BY MasterOcdCode, ... OPTION (FAST 100)
// With both period dates 0 the kind condition continues the ON clause of MASTER's inner join,
// which selects the same rows. A sh_order other than 0 or 1 names no order: E_INVALIDARG.
#pragma once

#include <string>

namespace qgen {

class ConditionReader;

// Reads sh_dkbn, sh_enddate, sh_startdate, sh_enddate again, sh_denku0 to sh_denku6, sh_nkn,
// sh_sumi_flg, sh_ocdoldid, the code bounds when it is 0, sh_order.
std::string MakeLedgerDetailQuery(const ConditionReader& condition);

}  // namespace qgen
