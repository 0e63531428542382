// What the checklist works out from the shown slip: the profit rate of two amounts, the cost and
// gross-profit totals of its shown lines, whether another line carries a sticky note, and which
// question an approval change asks of a slip in the closed period or already billed.
#pragma once

#include <cstdint>

#include "client/checklist/ChecklistProgram.h"
#include "client/checklist/ChecklistSlip.h"
#include "platform/com/Currency.h"

namespace j6361 {

// `numerator` as a percentage of `denominator` to one decimal (halves away from zero); 0 when
// either is 0; held to 999.9 above 1000 and -999.9 below -1000, also when the quotient leaves
// the currency range.
com::Currency CalcRate(com::Currency numerator, com::Currency denominator);

// The totals of NDfGenka and NDfArari over the shown lines (line flag 1). A total beyond the
// currency's range throws com::ComError rather than wrapping.
com::Currency SumGenka(const ChecklistSlip& slip);
com::Currency SumArari(const ChecklistSlip& slip);

// Whether a line other than `line` carries a sticky note.
bool HasFusenOnOtherLine(const ChecklistSlip& slip, int32_t line);

// The message an approval change asks first (Yes/No), 0 for none: the slip dated within the
// closed period (`dateLimit` above 0 and not before NDfhYmd1), already billed (slip class 0 and
// billed up to its billing date), or both.
int32_t ClosedPeriodQuestion(Screen screen, int32_t dateLimit, const ChecklistSlipHeader& header);

// The bulk run's check of the same two conditions, without asking: 1 to 5 when the slip is
// closed or billed (see the cases below), 0 when neither stops it; the credit limit is the
// caller's (state 6). `PreCheckMessage` is the text of a state (0 for none).
int32_t PreCheckState(Screen screen, int32_t dateLimit, const ChecklistSlipHeader& header);
int32_t PreCheckMessage(int32_t state);

}  // namespace j6361
