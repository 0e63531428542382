// The removal and sum texts of a monthly totals rebuilding run.
//
// Removal: "DELETE NMon " with the account side (sh_kkbn 2: NMonKkbn = 2; any other value:
// NMonKkbn < 2, every purchase-side kind), the data kind (sh_dkbn) and an optional month range
// (sh_startym .. sh_endym, 0 an open end). The caller's run of it removes those rows.
//
// Sum: the stored totals of the same side and data kind summed per account kind and month, over
// the month range and the same months one year earlier (each bound minus 100, below 0 an open
// end), grouped by sh_type: 0 account kind and month; 1 and 2 the same for one master
// (sh_mstoldid) by NMonOldID or NMonOldID2; any other value neither grouping nor order.
#pragma once

#include <string>

namespace qgen {

class ConditionReader;

// Reads sh_kkbn, sh_dkbn, sh_endym, sh_startym.
std::string MakeNMonRemoveQuery(const ConditionReader& condition);
// Reads sh_startym, sh_endym, sh_kkbn, sh_dkbn, sh_type and, for sh_type 1 and 2 only,
// sh_mstoldid.
std::string MakeNMonSumQuery(const ConditionReader& condition);

}  // namespace qgen
