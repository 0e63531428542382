#include "server/order/read/NJucReadSlipTotals.h"

#include "platform/ado/Recordset.h"
#include "platform/com/Currency.h"
#include "platform/com/Variant.h"
#include "platform/tools/NumericValues.h"
#include "server/framework/SlipKinds.h"

namespace nuvnjucregist::read {
namespace {

constexpr int16_t kTaxKindNoTaxTotal = 4;
constexpr int64_t kWidestTotal = 9'999'999'999;

}  // namespace

void SetSlipTotals(ado::Recordset& header, ado::Recordset& lines) {
  using nuvtools::AmountValue;
  com::Currency amounts;
  com::Currency tax;
  com::Currency includedTax;
  const ado::RecordsetPtr walk = lines.Clone();
  for (walk->MoveFirst(); !walk->IsEOF(); walk->MoveNext()) {
    if (nuvtools::ShortValue(*walk, "NJucdMkbn") == framework::kTaxLine) {
      tax += AmountValue(*walk, "NJucdSotozei");
    } else {
      amounts += AmountValue(*walk, "NJucdKingaku");
      includedTax += AmountValue(*walk, "NJucdUchizei");
    }
  }
  if (nuvtools::ShortValue(header, "NJuchTax") == kTaxKindNoTaxTotal)
    tax = com::Currency();
  const com::Currency widest = com::Currency::Int(kWidestTotal);
  const com::Currency total = amounts + tax;
  if (total > widest || total < -widest) {
    amounts = widest;
    tax = com::Currency();
    includedTax = com::Currency();
  }
  header.SetValue("NJuchKingaku1", com::Variant(amounts));
  header.SetValue("NJuchKingaku2", com::Variant(tax));
  header.SetValue("NJuchKingaku3", com::Variant(includedTax));
  header.Update();
}

}  // namespace nuvnjucregist::read
