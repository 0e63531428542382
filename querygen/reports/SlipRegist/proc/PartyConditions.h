// The party conditions that the selections by customer, supplier and billing share.
#pragma once

#include <cstdint>
#include <string_view>

#include "querygen/builder/BuilderFwd.h"

namespace qproc {

// Reads the code fields <fieldPrefix>1 … <fieldPrefix><count> in field order and appends after
// "AND " the in-list of the column over them: blank codes are left out, the others written in
// field order as quoted literals (quotes doubled), repeats kept; all blank adds nothing. A code
// is written whole: one longer than a master code can be matches no master, so it selects
// nothing rather than, cut short, another party's slips.
void AddPartyCodeList(qgen::CQCraftman& q, const qgen::ConditionReader& condition,
                      std::string_view fieldPrefix, int32_t count, std::string_view column);

// Appends, with no connector, the join of the billing customer NTMSMOCD of the customer NTMSM,
// valid at the reference date text (a decimal date or a slip date column):
// " INNER JOIN  NTmsm NTMSMOCD  ON  ( NTMSM.NTmsmOcdOldID = NTMSMOCD.NTmsmOldID ) AND
// ( NTMSMOCD.NTmsmStartDate <= d AND d < NTMSMOCD.NTmsmEndDate ) ".
void AddBillingCustomerJoin(qgen::CQCraftman& q, std::string_view referenceDate);

}  // namespace qproc
