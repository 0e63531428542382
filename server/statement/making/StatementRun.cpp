/*
 * Bounded adds for the rate tables, and the statement total.
 */
#include "server/statement/making/StatementRun.h"

namespace nsst {

bool RateSlots::Add(com::Currency rate, uint8_t reduced) {
  if (static_cast<size_t>(count) >= kRateRoom)
    return false;
  slots[static_cast<size_t>(count++)] = {rate, reduced};
  return true;
}

bool RatePeriods::Add(const RatePeriod& period) {
  if (static_cast<size_t>(count) >= kRateRoom)
    return false;
  periods[static_cast<size_t>(count++)] = period;
  return true;
}

com::Currency AmountAccumulators::Sum() const {
  com::Currency sum = taxFree;
  // Unused slots are zero, so count is not needed. includedTax is left out because inclusive
  // amounts already contain it.
  for (const SlotAmounts& slot : slots)
    sum += slot.exclusive + slot.inclusive;
  return sum + unmatched.exclusive + unmatched.inclusive;
}

}  // namespace nsst
