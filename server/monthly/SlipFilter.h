// Which slips feed the monthly totals, and under which account kind.
//
//   slip kind   counted classifications (NDfhDenku)   account kind (NMonKkbn)
//   50 sales    0-4, 7, 8, 9                          2
//   10 purchase 0-5, 8, 9                             0 for account subject (NDfhKamoku) 0, else 1
//
// Every other slip kind, and a header whose NDfhDkbn is not the kind asked for, is ignored.
#pragma once

#include <cstdint>

namespace nmon {

inline constexpr int16_t kSalesSlip = 50;
inline constexpr int16_t kPurchaseSlip = 10;
inline constexpr int16_t kSalesAccount = 2;

// Whether a slip of kind `slipKind` with header kind `headerKind` and classification
// `classification` feeds the totals.
bool SlipCounts(int16_t slipKind, int16_t headerKind, int16_t classification);

// The account kind of a counted slip. Purchases keep to 0 and 1 whatever the subject's number,
// so a purchase is never filed among the sales (2) or under a kind no reader asks for.
int16_t AccountKindOf(int16_t slipKind, int16_t accountSubject);

}  // namespace nmon
