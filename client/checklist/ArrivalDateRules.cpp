/*
 * Merges the separate limits into one smallest passing date, then tests a given date rule by rule;
 * the check asks for the smallest date first, because a 0 there rules out every date and leaves no
 * single warning to give.
 */
#include "client/checklist/ArrivalDateRules.h"

#include <algorithm>

#include "platform/tools/Dates.h"

namespace j6361 {
namespace {

constexpr int32_t kBeforeEarliest = 1822;
constexpr int32_t kAfterTermEnd = 1823;
constexpr int32_t kBeforeFirst = 1846;
constexpr int32_t kNotAfterClosing = 4987;
constexpr int32_t kFirstDate = 18680908;

}  // namespace

int32_t SmallestArrivalDate(const ArrivalDateLimits& limits) {
  if (!limits.termsRead)
    return 0;
  int32_t smallest = std::max(limits.earliest, limits.first);
  // The closing day itself is refused, so a closing date of 20240331 raises the smallest date to
  // 20240401. The step goes through AddDays because adding 1 to a yyyymmdd number would give
  // 20240332.
  if (limits.closing > 0)
    smallest = std::max(smallest, nuvtools::AddDays(limits.closing, 1));
  // Without a lower bound the first date the date control takes.
  smallest = std::max(smallest, kFirstDate);
  return smallest > limits.termEnd ? 0 : smallest;
}

ArrivalDateCheck CheckArrivalDate(int32_t date, const ArrivalDateLimits& limits) {
  ArrivalDateCheck check;
  const int32_t smallest = SmallestArrivalDate(limits);
  // This result carries a text, and both its message number and its corrected date stay 0.
  if (smallest == 0) {
    check.nothingPasses = true;
    check.text = limits.termsRead ? kNoDateText : kNoTermsText;
    return check;
  }
  if (limits.earliest > 0 && date < limits.earliest)
    check.message = kBeforeEarliest;
  else if (limits.first > 0 && date < limits.first)
    check.message = kBeforeFirst;
  else if (date > limits.termEnd)
    check.message = kAfterTermEnd;
  else if (limits.closing > 0 && date <= limits.closing)
    check.message = kNotAfterClosing;
  check.accepted = check.message == 0;
  if (!check.accepted)
    check.corrected = check.message == kAfterTermEnd ? limits.termEnd : smallest;
  return check;
}

}  // namespace j6361
