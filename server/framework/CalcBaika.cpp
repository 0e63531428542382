#include "server/framework/CalcBaika.h"

#include <cstdint>

#include "platform/tools/CurrencyMath.h"
#include "platform/tools/Rounding.h"

namespace framework {
namespace {

constexpr int64_t kMaxCases = 10000;

}  // namespace

com::Currency CCalcBaika::CalcTax(int16_t taxSwitch, int16_t taxIncluded, com::Currency amount,
                                  com::Currency rate) {
  const com::Currency zero;
  if (amount == zero || taxSwitch == 0 || rate == zero)
    return zero;
  const com::Currency factor = nuvtools::CurrencyAdd(com::Currency::Int(1), rate);
  if (taxIncluded == 0)
    return nuvtools::CurrencySubtract(nuvtools::CurrencyMultiply(amount, factor), amount);
  return nuvtools::CurrencyDivide(nuvtools::CurrencyMultiply(amount, rate), factor);
}

int16_t CCalcBaika::GetRoundMode(int16_t fractionSetting) {
  return static_cast<int16_t>(nuvtools::RoundModeForFraction(fractionSetting));
}

int16_t CCalcBaika::CalcCaseCount(int16_t unitsPerCase, int16_t caseSwitch,
                                  com::Currency quantity) {
  if (unitsPerCase == 0 || caseSwitch == 0)
    return 0;
  // On the raw ten-thousandths, so a fractional quantity is never a whole number of cases.
  const int64_t unitRaw = static_cast<int64_t>(unitsPerCase) * com::Currency::kScale;
  if (quantity.raw() % unitRaw != 0)
    return 0;
  const int64_t cases = quantity.raw() / unitRaw;
  // A count that a 16-bit result cannot hold is no count at all (it would wrap).
  if (cases >= kMaxCases || cases < INT16_MIN)
    return 0;
  return static_cast<int16_t>(cases);
}

}  // namespace framework
