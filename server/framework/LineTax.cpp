#include "server/framework/LineTax.h"

#include "platform/tools/Rounding.h"
#include "server/framework/CalcBaika.h"

namespace framework {

LineTax ComputeLineTax(int16_t taxKind, int16_t included, com::Currency amount, com::Currency rate,
                       int16_t slipTax, int16_t fractionSetting) {
  const com::Currency exact = CCalcBaika::CalcTax(taxKind, included, amount, rate);
  const com::Currency rounded =
      nuvtools::RoundCurrency(exact, 0, CCalcBaika::GetRoundMode(fractionSetting));
  LineTax tax;
  if (slipTax == 0)
    return tax;
  if (included == 0) {
    tax.outside = rounded;
    // Less than one yen apart: the difference cannot leave the currency range.
    tax.fraction = exact - rounded;
  } else {
    tax.included = rounded;
  }
  return tax;
}

}  // namespace framework
