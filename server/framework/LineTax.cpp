/*
 * Finds the rate period of a tax kind, picks a line's sales and purchase rates from it, and splits
 * the line's tax into outside or included tax. A caller runs the three steps in that order,
 * passing a chosen rate on to the last; only the first reads data.
 */
#include "server/framework/LineTax.h"

#include "platform/ado/Recordset.h"
#include "platform/com/Variant.h"
#include "platform/database/TableNumbers.h"
#include "platform/tools/NumericValues.h"
#include "server/framework/CalcBaika.h"
#include "server/framework/ComponentQuery.h"
#include "server/framework/FractionRounding.h"

namespace framework {

std::optional<TaxRatePeriod> ReadTaxRatePeriod(components::ITableQueryFactory& rates,
                                               const std::string& userContext, int16_t taxKind,
                                               int32_t date) {
  const ado::RecordsetPtr rows = ComponentQuery::Rows(rates, database::kTableNTaxRate)
                                     .Equal("NTaxRateKbn", com::Variant(taxKind))
                                     .ReferenceDate(date)
                                     .Open(userContext, 3, 3, 1);
  // No row means no valid period, which the caller can tell apart from a period whose rate is 0.
  if (rows->RecordCount() <= 0)
    return std::nullopt;
  rows->MoveFirst();
  return TaxRatePeriod{nuvtools::AmountValue(*rows, "NTaxRateRate"),
                       nuvtools::AmountValue(*rows, "NTaxRateReducedTaxRate"),
                       nuvtools::ShortValue(*rows, "NTaxRateReducedTaxFlg")};
}

LineRates RatesOfPeriod(const TaxRatePeriod& period, int16_t reducedSales,
                        int16_t reducedPurchase) {
  // The two flag tests differ on purpose of the result: with flag 2 and a product reduced on both
  // sides, sales takes the reduced rate and purchase the full one.
  const bool salesReduced = period.reducedFlag != 0 && reducedSales == 1;
  const bool purchaseReduced = period.reducedFlag == 1 && reducedPurchase == 1;
  return {salesReduced ? period.reducedRate : period.rate,
          purchaseReduced ? period.reducedRate : period.rate};
}

LineTax ComputeLineTax(int16_t taxKind, int16_t included, com::Currency amount, com::Currency rate,
                       int16_t slipTax, int16_t fractionSetting) {
  // Computed before slipTax is looked at, so a rounding error is raised even for a slip of kind 0.
  const com::Currency exact = CCalcBaika::CalcTax(taxKind, included, amount, rate);
  const com::Currency rounded = RoundByFraction(exact, 0, fractionSetting);
  LineTax tax;
  if (slipTax == 0)
    return tax;
  if (included == 0) {
    // An exact tax of 80.64 rounded down leaves 80 and a fraction of 0.64; rounded up it leaves 81
    // and -0.36.
    tax.outside = rounded;
    // Less than one yen apart: the difference cannot leave the currency range.
    tax.fraction = exact - rounded;
  } else {
    tax.included = rounded;
  }
  return tax;
}

}  // namespace framework
