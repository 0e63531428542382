// The tools library's date helpers. Dates are int32 yyyymmdd as the slips store them (0 = no
// date); year-months are int32 yyyymm. The calendar is the proleptic Gregorian one, years 1 to
// 9999.
#pragma once

#include <cstdint>

namespace nuvtools {

// Today's local date, from the process clock (platform/win/Clock.h), so tests can fake it.
int32_t Today();

// True when `yyyymmdd` names a real calendar day: 20240229 yes, 20230229, 20240431, 0 and the
// end flags 0 and 1 of a slip no.
bool IsValidDate(int32_t yyyymmdd);

// The date `days` days after `yyyymmdd` (before it for a negative count), across month and year
// ends and leap days: AddDays(20191001, -1) is 20190930. 0 when `yyyymmdd` is not a valid date or
// the result falls outside years 1 to 9999.
int32_t AddDays(int32_t yyyymmdd, int32_t days);

// The year-month of the closing period a date falls in, for a company that closes its months on
// `closingDay`:
//   - closing day 1 to 30: a date on or before the closing day belongs to its own month, a later
//     date to the next month (closing day 20: 20240420 -> 202404, 20240421 -> 202405; 20241221 ->
//     202501). A closing day past the end of a short month closes it at its end (closing day 30:
//     20240229 -> 202402).
//   - closing day 0, 31 or more, or negative: months close at their end, so every date belongs to
//     its own month.
// Throws com::ComError(E_INVALIDARG) for a date that is not valid, so no total is ever filed
// under a made-up month.
int32_t PeriodOfDate(int32_t closingDay, int32_t yyyymmdd);

}  // namespace nuvtools
