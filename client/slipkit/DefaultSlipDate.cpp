/*
 * Picks a date, then only ever raises it; the closing date is tested last, against the date
 * already raised.
 */
#include "client/slipkit/DefaultSlipDate.h"

#include "platform/tools/Dates.h"

namespace slipkit {

int32_t DefaultSlipDate(std::optional<int32_t> lastSlipDate, const SlipDateLimits& limits,
                        int32_t today) {
  int32_t date = 0;
  if (!lastSlipDate || *lastSlipDate == -1)
    date = today < limits.lowest ? limits.lowest : today;
  else
    date = *lastSlipDate;
  if (date < limits.first)
    date = limits.first;
  // The closing date itself is closed too: closing 20240331 turns 20240331 into 20240401.
  if (date <= limits.closing)
    date = nuvtools::AddDays(limits.closing, 1);
  return date;
}

}  // namespace slipkit
