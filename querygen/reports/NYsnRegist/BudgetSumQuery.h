// The budget sum text: the stored budget rows of one account side (sh_kkbn 2: kind 2; any other
// value: every kind below 2) and data kind (sh_dkbn) summed per account kind and month, for an
// optional month range (sh_startym .. sh_endym, 0 an open end), grouped by sh_type: 0 account kind
// and month; 1 and 2 the same for one master (sh_mstoldid) by NYsnOldID or NYsnOldID2; any other
// value neither grouping nor order.
#pragma once

#include <string>

namespace qgen {

class ConditionReader;

// Reads sh_kkbn, sh_dkbn, sh_startym, sh_endym, sh_type and, for sh_type 1 and 2 only,
// sh_mstoldid.
std::string MakeBudgetSumQuery(const ConditionReader& condition);

}  // namespace qgen
