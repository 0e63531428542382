#include "server/shipment/read/NSykReadSourceLineTax.h"

#include <string>

#include "platform/com/Variant.h"
#include "platform/database/TableNumbers.h"
#include "platform/tools/CurrencyMath.h"
#include "platform/tools/NumericValues.h"
#include "platform/tools/Rounding.h"
#include "server/framework/ComponentQuery.h"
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
  header.Update();
}

LineRates RatesAtDate(const ShipmentCall& call, components::ITableQueryFactory& rates,
                      int16_t taxKind, int16_t lineKind, const ProductRow& product, int32_t date) {
  const ado::RecordsetPtr rows = framework::ComponentQuery::Rows(rates, database::kTableNTaxRate)
                                     .Equal("NTaxRateKbn", Variant(taxKind))
                                     .ReferenceDate(date)
                                     .Open(call.userContext, 3, 3, 1);
  if (!rows || rows->RecordCount() <= 0) {
    call.Refuse(NSYKREG_E_MST_NOT_EXIST,
                MissingDefault("税率", "税率区分", std::to_string(taxKind), date));
  }
  rows->MoveFirst();
  const Currency rate = nuvtools::AmountValue(*rows, "NTaxRateRate");
  const Currency reduced = nuvtools::AmountValue(*rows, "NTaxRateReducedTaxRate");
  const int16_t flag = nuvtools::ShortValue(*rows, "NTaxRateReducedTaxFlg");
  LineRates out;
  out.sales = flag != 0 && product.reducedSales == 1 ? reduced : rate;
  if (lineKind != kNoTaxLine)
    out.purchase = flag == 1 && product.reducedPurchase == 1 ? reduced : rate;
  return out;
}

}  // namespace nuvnsykregist::read
