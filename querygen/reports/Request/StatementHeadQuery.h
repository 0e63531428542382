// The statement head of the billing output: one row per billing party with its master data, the
// NZan balances of its members on the carry-over date and nine sums of slip amounts in windows
// around the billing period, ordered by billing-party code.
//
// Shape: SELECT <master columns, balances, sums> FROM ( <billing parties with their members valid
// at sh_enddate and their balances> ) MASTER LEFT OUTER JOIN ( SELECT <sums> FROM ( <current
// headers> UNION ALL <archived headers>, each on its party valid at sh_stddate ) NDFH WHERE
// <after the carry-over date, up to sh_enddateex> GROUP BY <billing party> ) NTMSM_NDFH ON ...
// WHERE <master valid at sh_stddate> ORDER BY MASTER.MasterCode OPTION( FAST 100 )
#pragma once

#include <string>

namespace qgen {

class ConditionReader;

// Reads sh_dkbn, sh_stddate, sh_requestday, sh_contangodate, sh_startdate, sh_enddate,
// sh_enddateex, then the billing-party fields (BillingPartySelection.h).
std::string MakeStatementHeadQuery(const ConditionReader& condition);

}  // namespace qgen
