/*
 * Sums an order's lines into its three header totals, checks them against the slip limit and
 * writes them to the header row, leaving the limit check to the caller.
 */
#include "server/framework/OrderTotals.h"

#include "platform/ado/Recordset.h"
#include "platform/com/Variant.h"
#include "platform/tools/NumericValues.h"
#include "server/framework/SlipKinds.h"

namespace framework {
namespace {

constexpr int16_t kUntaxedTotalsMethod = 4;  // NJuchTax whose totals count no tax

}  // namespace

bool WithinSlipTotalLimit(com::Currency value) {
  const com::Currency limit = com::Currency::Int(kSlipTotalLimit);
  return value <= limit && value >= -limit;
}

// Both tests are needed: an amount of 9,999,999,999 fits alone, but with a tax of 1 it does not,
// while a negative tax can bring an oversized amount back within the limit.
bool OrderTotals::Fit() const {
  return WithinSlipTotalLimit(amount) && WithinSlipTotalLimit(amount + tax);
}

OrderTotals SumOrderTotals(const ado::Recordset& header, ado::Recordset& lines) {
  OrderTotals totals;
  if (lines.RecordCount() > 0) {
    const ado::RecordsetPtr walk = lines.Clone();
    for (walk->MoveFirst(); !walk->IsEOF(); walk->MoveNext()) {
      if (nuvtools::ShortValue(*walk, "NJucdMkbn") == kTaxLine) {
        totals.tax += nuvtools::AmountValue(*walk, "NJucdSotozei");
      } else {
        totals.amount += nuvtools::AmountValue(*walk, "NJucdKingaku");
        totals.includedTax += nuvtools::AmountValue(*walk, "NJucdUchizei");
      }
    }
  }
  // Clears the tax only after the walk; the amount and the included tax keep their sums under this
  // method.
  if (nuvtools::ShortValue(header, "NJuchTax") == kUntaxedTotalsMethod)
    totals.tax = com::Currency();
  return totals;
}

void WriteOrderTotals(ado::Recordset& header, const OrderTotals& totals) {
  header.SetValue("NJuchKingaku1", com::Variant(totals.amount));
  header.SetValue("NJuchKingaku2", com::Variant(totals.tax));
  header.SetValue("NJuchKingaku3", com::Variant(totals.includedTax));
  header.Update();
}

}  // namespace framework
