/*
 * Decides, from the company's base date setting, which original slip date the header keeps, and
 * looks up the tax rates of a line at the shipment date.
 */
#include "server/shipment/read/NSykReadSourceLineTax.h"

#include <optional>
#include <string>

#include "platform/com/Variant.h"
#include "server/shipment/NSykRegistResults.h"
#include "server/shipment/common/NSykCalcBaika.h"
#include "server/shipment/common/NSykMasterRows.h"
#include "server/shipment/common/ShipmentCall.h"
#include "server/shipment/read/NSykReadText.h"

namespace nuvnsykregist::read {
namespace {

using com::Currency;
using com::Variant;

constexpr int16_t kRatesAtShipmentDate = 0;

}  // namespace

void PutOriginalSlipDate(ado::Recordset& header, int16_t setting, int32_t sourceDate) {
  if (setting == kRatesAtShipmentDate)
    header.SetValue("NSykhMotoDenpYmd", Variant(int32_t{0}));
  else if (setting == kSourceRates)
    header.SetValue("NSykhMotoDenpYmd", Variant(sourceDate));
  // Runs for other settings too, where neither branch has written the date, and commits whatever
  // else is pending in the row.
  header.Update();
}

LineRates RatesAtDate(const ShipmentCall& call, components::ITableQueryFactory& rates,
                      int16_t taxKind, int16_t lineKind, const ProductRow& product, int32_t date) {
  const std::optional<framework::TaxRatePeriod> period =
      framework::ReadTaxRatePeriod(rates, call.userContext, taxKind, date);
  // Refuse must not return here, since the code below dereferences the period.
  if (!period) {
    call.Refuse(NSYKREG_E_MST_NOT_EXIST,
                MissingDefault("税率", "税率区分", std::to_string(taxKind), date));
  }
  // The product's two reduced flags go in separately, so one line can sell at the reduced rate and
  // buy at the normal one.
  LineRates out = framework::RatesOfPeriod(*period, product.reducedSales, product.reducedPurchase);
  // A line without tax buys at 0.
  if (lineKind == kNoTaxLine)
    out.purchase = Currency();
  return out;
}

}  // namespace nuvnsykregist::read
