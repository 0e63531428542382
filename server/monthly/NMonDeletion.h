// Deleting the monthly totals of one key over one month or a range of months. Only the rows of
// that account kind, data kind and master id go; rows derived from them stay as they are.
//
// The condition row (its current row): NMontKkbn, NMontDkbn, NMontOldID (required: neither empty
// nor null), NMontYm1 and NMontYm2 (empty or null count as 0).
//
//   NMontYm1 (a), NMontYm2 (b)                months deleted
//   a > 0, b <= 0 or b == a                   a
//   a <= 0, b > 0                             b
//   a, b > 0, a != b                          every month from the smaller to the larger
//   a, b <= 0                                 refused (E_INVALIDARG)
//
// The stored rows of the key in that span of year-months are read and deleted together; only
// real months (01 to 12) count, so the rows removed are exactly those of the months stepped from
// one end to the other.
#pragma once

#include <cstdint>
#include <string>

namespace ado {
class Recordset;
}
namespace framework {
class ErrorText;
}

namespace nmon {

struct MonthSpan {
  int32_t first;
  int32_t last;
};

// The months of the table above. Throws ComError E_INVALIDARG when neither is positive.
MonthSpan MonthsToDelete(int32_t ym1, int32_t ym2);

// Deletes the rows `condition` names, inside the caller's business call. `userContext` is checked
// after the table component is created (NMON_E_NO_USER_CONTEXT through `errorText`). Throws
// ComError E_INVALIDARG for a missing key or month, the component's failures as ComFailure.
void DeleteNMonRows(const std::string& userContext, ado::Recordset& condition,
                    framework::ErrorText& errorText);

}  // namespace nmon
