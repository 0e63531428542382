/*
 * Works out figures and checks from a slip passed in, keeping no state of its own. The sums go
 * through one helper that skips lines not shown, and CalcRate turns two amounts into a bounded
 * percentage. ClosedPeriodQuestion and PreCheckState test the same two conditions, so a change to
 * either condition belongs in both.
 */
#include "client/checklist/SlipFigures.h"

#include "platform/com/HResult.h"
#include "platform/tools/CurrencyMath.h"
#include "platform/tools/Rounding.h"

namespace j6361 {
namespace {

// Raw units are ten-thousandths, so 9,999,000 is 999.9.
com::Currency Clamped(bool negative) {
  return com::Currency::FromRaw(negative ? -9'999'000 : 9'999'000);
}

template <class Member>
com::Currency SumOfShown(const ChecklistSlip& slip, Member member) {
  com::Currency total;
  for (int i = 0; i < ChecklistSlip::kLines; ++i) {
    if (slip.lineFlags[static_cast<size_t>(i)] == 1)
      total = nuvtools::CurrencyAdd(total, slip.lines[i].*member);
  }
  return total;
}

}  // namespace

com::Currency CalcRate(com::Currency numerator, com::Currency denominator) {
  // The sign is taken from the operands, since a failed division leaves no quotient to read it
  // from.
  const bool negative = (numerator.raw() < 0) != (denominator.raw() < 0);
  com::Currency rounded;
  if (com::FAILED(nuvtools::TryPercentOneDecimal(numerator, denominator, rounded)))
    return Clamped(negative);
  // 10,000,000 raw is 1000.0; exactly 1000 passes, 1000.1 becomes 999.9.
  if (rounded.raw() > 10'000'000)
    return Clamped(false);
  if (rounded.raw() < -10'000'000)
    return Clamped(true);
  return rounded;
}

com::Currency SumGenka(const ChecklistSlip& slip) {
  return SumOfShown(slip, &ChecklistSlipLine::NDfGenka);
}

com::Currency SumArari(const ChecklistSlip& slip) {
  return SumOfShown(slip, &ChecklistSlipLine::NDfArari);
}

bool HasFusenOnOtherLine(const ChecklistSlip& slip, int32_t line) {
  for (int i = 0; i < ChecklistSlip::kLines; ++i) {
    if (i != line && slip.lines[i].NDfFusenFlag == 1)
      return true;
  }
  return false;
}

int32_t ClosedPeriodQuestion(Screen screen, int32_t dateLimit, const ChecklistSlipHeader& header) {
  // The limit day itself counts as closed.
  const bool closed = dateLimit > 0 && dateLimit >= header.NDfhYmd1;
  const bool billed = header.NDfhDenku == 0 && header.NDfhNSstTo >= header.NDfhYmd2;
  switch (screen) {
    case Screen::kSales:
      // Both conditions are tested first, or closed alone would win.
      return closed && billed ? 5927 : closed ? 5924 : billed ? 5925 : 0;
    case Screen::kPurchase:
      return closed && billed ? 5928 : closed ? 5924 : billed ? 5926 : 0;
    case Screen::kShipment:
      return closed ? 5924 : 0;
    case Screen::kOther:
      break;
  }
  return 0;
}

int32_t PreCheckState(Screen screen, int32_t dateLimit, const ChecklistSlipHeader& header) {
  const bool closed = dateLimit > 0 && dateLimit >= header.NDfhYmd1;
  const bool billed = header.NDfhDenku == 0 && header.NDfhNSstTo >= header.NDfhYmd2;
  switch (screen) {
    case Screen::kSales:
      // Closed and billed gives 1, which PreCheckMessage turns into 5942; closed alone gives 3,
      // then 5939.
      return closed ? (billed ? 1 : 3) : billed ? 4 : 0;
    case Screen::kPurchase:
      return closed ? (billed ? 2 : 3) : billed ? 5 : 0;
    case Screen::kShipment:
      return closed ? 3 : 0;
    case Screen::kOther:
      break;
  }
  return 0;
}

int32_t PreCheckMessage(int32_t state) {
  // Ordered by state; a state outside 0 to 6 gives 0.
  constexpr int32_t kMessages[] = {0, 5942, 5943, 5939, 5940, 5941, 5944};
  return state >= 0 && state < 7 ? kMessages[state] : 0;
}

}  // namespace j6361
