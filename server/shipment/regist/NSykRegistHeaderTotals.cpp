#include "server/shipment/regist/NSykRegistHeaderTotals.h"

#include <span>

#include "platform/com/Currency.h"
#include "platform/com/Variant.h"
#include "platform/resource/MessageCatalogue.h"
#include "platform/tools/NumericValues.h"
#include "platform/tools/RowColumn.h"
#include "server/framework/OrderTotals.h"
#include "server/framework/SlipKinds.h"

namespace nuvnsykregist::regist {
namespace {

using com::Currency;

constexpr int16_t kUntaxedTotalsMethod = 4;  // NSykhTax whose totals count no tax
constexpr int kOutOfRangeMessage = 1805;  // "伝票の合計が計算できる範囲を超えています。"

}  // namespace

void SetHeaderTotals(const ShipmentCall& call, ado::Recordset& header, ado::Recordset& lines) {
  LineSums sums;
  if (lines.RecordCount() > 0) {
    const ado::RecordsetPtr walk = lines.Clone();
    const nuvtools::RowColumn kind(*walk, "NSykdMkbn");
    const nuvtools::RowColumn amount(*walk, "NSykdKingaku");
    const nuvtools::RowColumn included(*walk, "NSykdUchizei");
    const nuvtools::RowColumn outside(*walk, "NSykdSotozei");
    const nuvtools::RowColumn adjustment(*walk, "NSykdKomi");
    for (walk->MoveFirst(); !walk->IsEOF(); walk->MoveNext()) {
      const std::span<const com::Variant> line = walk->RowValues();  // fetched once a line
      if (kind.Short(*walk, line) != framework::kTaxLine) {
        sums.amount += amount.Amount(*walk, line);
        sums.ownIncluded += included.Amount(*walk, line);
        continue;
      }
      sums.tax += outside.Amount(*walk, line);
      if (adjustment.Short(*walk, line) == 1) {
        sums.adjusted = true;
        sums.adjustments += included.Amount(*walk, line);
      }
    }
  }
  SetHeaderTotals(call, header, sums);
}

void SetHeaderTotals(const ShipmentCall& call, ado::Recordset& header, const LineSums& sums) {
  // The arithmetic of an order's totals but for the included tax, which a shipment settles per
  // rate on adjustment lines.
  framework::OrderTotals totals{sums.amount, sums.tax,
                                sums.adjusted ? sums.adjustments : sums.ownIncluded};
  header.MoveFirst();
  if (nuvtools::ShortValue(header, "NSykhTax") == kUntaxedTotalsMethod)
    totals.tax = Currency();
  // The amount in transit (NSykhKingaku4, the lines' amounts with their outside tax, which the
  // line build has set) is a total of the header as well.
  if (!totals.Fit() ||
      !framework::WithinSlipTotalLimit(nuvtools::AmountValue(header, "NSykhKingaku4")))
    call.Refuse(NSYKREG_E_DITL_INFO, nvoresource::MessageText(kOutOfRangeMessage));
  header.SetValue("NSykhKingaku1", com::Variant(totals.amount));
  header.SetValue("NSykhKingaku2", com::Variant(totals.tax));
  header.SetValue("NSykhKingaku3", com::Variant(totals.includedTax));
  header.Update();
}

}  // namespace nuvnsykregist::regist
