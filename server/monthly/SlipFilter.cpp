/*
 * Tests whether a slip's kind and classification let it count, and maps a counted slip to its
 * account kind.
 */
#include "server/monthly/SlipFilter.h"

namespace nmon {

bool SlipCounts(int16_t slipKind, int16_t headerKind, int16_t classification) {
  if (headerKind != slipKind)
    return false;
  const int16_t d = classification;
  switch (slipKind) {
    case kSalesSlip:
      return (d >= 0 && d <= 4) || (d >= 7 && d <= 9);
    case kPurchaseSlip:
      return (d >= 0 && d <= 5) || d == 8 || d == 9;
    default:
      return false;
  }
}

int16_t AccountKindOf(int16_t slipKind, int16_t accountSubject) {
  if (slipKind == kSalesSlip)
    return kSalesAccount;
  // Subject 2 gives 1 here, not the sales kind 2.
  return accountSubject == 0 ? 0 : 1;
}

}  // namespace nmon
