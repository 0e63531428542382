// The selections around customer billing (BuildNDfBillingSelection), chosen by
// sh_selectprocessing, which is read anew at the start of each step:
//   7  slip selection: the header and detail rows of the sales slips of a slip date period
//      (sh_inmoneydatefrom/to) for up to six customers (sh_customercode1..6), from the current
//      and the archive tables, in a WHERE clause, ordered by slip and line; the customer master
//      is valid at sh_inmoneydateto, or at each slip's own date when that is 0 (no upper bound)
//   8  statement selection: the billing statements (Nsst, kind 2) of one closing day
//      (sh_requestday) and one period end (sh_enddateex, also the masters' reference date), for
//      up to six customers and a range of their staff codes (sh_mainchargefrom/to), optionally
//      by amount (sh_monryprinttype); no archive and no ORDER BY
//   other: nothing at all, and no other field is read
#pragma once

#include "querygen/reports/SlipRegist/proc/ProcBuilder.h"

namespace qproc {

void BuildNDfBillingSelection(qgen::CQCraftman& q, int16_t kind,
                              const qgen::ConditionReader& condition);

}  // namespace qproc
