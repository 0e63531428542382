/*
 * Sums a slip's lines in one pass into the amount, the tax and two candidates for the included
 * tax, then writes the header's three totals. The kind of a line decides which sums it feeds. The
 * cap is tested before the first write, so a refused slip keeps the totals it had. BuildDetailSet
 * calls this on the rows it has just built, before the insert stores them.
 */
#include "server/sales/regist/NDfRegistHeaderTotals.h"

#include <cstdint>

#include "platform/com/Currency.h"
#include "platform/resource/MessageCatalogue.h"
#include "platform/tools/CurrencyMath.h"
#include "platform/tools/NumericValues.h"
#include "platform/tools/RowColumn.h"
#include "server/sales/common/SalesFailures.h"
#include "server/sales/common/SalesSlipKinds.h"
#include "server/sales/regist/NDfRegistCall.h"

namespace nuvndfregist::regist {
namespace {

using com::Currency;

constexpr int16_t kUntaxedTotalsMethod = 4;  // NDfhTax whose slip counts no tax in its total
constexpr int64_t kLimit = 9'999'999'999;
constexpr int kOutOfRangeMessage = 1805;  // "伝票の合計が計算できる範囲を超えています。"

bool WithinLimit(Currency value) {
  return value <= Currency::Int(kLimit) && value >= Currency::Int(-kLimit);
}

}  // namespace

void SetHeaderTotals(const RegistCall& call, ado::Recordset& header, ado::Recordset& lines) {
  Currency amount;
  Currency tax;
  Currency ownIncluded;   // the ordinary lines' included tax
  Currency slipIncluded;  // the included-tax lines'
  bool includedTaxLines = false;
  // Without lines no cursor is moved and the header gets three zeros.
  if (lines.RecordCount() > 0) {
    const nuvtools::RowColumn lineKind(lines, "NDfMkbn");
    const nuvtools::RowColumn taxIncluded(lines, "NDfKomi");
    const nuvtools::RowColumn lineAmount(lines, "NDfKingaku");
    const nuvtools::RowColumn outsideTax(lines, "NDfSotozei");
    const nuvtools::RowColumn includedTax(lines, "NDfUchizei");
    for (lines.MoveFirst(); !lines.IsEOF(); lines.MoveNext()) {
      if (lineKind.Short(lines) != kConsumptionTaxLine) {
        amount = nuvtools::CurrencyAdd(amount, lineAmount.Amount(lines));
        ownIncluded = nuvtools::CurrencyAdd(ownIncluded, includedTax.Amount(lines));
        continue;
      }
      tax = nuvtools::CurrencyAdd(tax, outsideTax.Amount(lines));
      if (taxIncluded.Short(lines) == 1) {
        includedTaxLines = true;
        slipIncluded = nuvtools::CurrencyAdd(slipIncluded, includedTax.Amount(lines));
      }
    }
    lines.MoveFirst();
  }
  header.MoveFirst();
  // Cleared before the cap is tested, so under this method the amount alone has to fit.
  if (nuvtools::ShortValue(header, "NDfhTax") == kUntaxedTotalsMethod)
    tax = Currency();
  // The amount is tested by itself too: 10,000,000,500 with a tax of -600 comes to 9,999,999,900,
  // which fits, yet the slip is refused.
  if (!WithinLimit(amount) || !WithinLimit(nuvtools::CurrencyAdd(amount, tax)))
    RaiseStep(call.errorText, NDFREG_E_DITL_INFO, nvoresource::MessageText(kOutOfRangeMessage));
  header.SetValue("NDfhKingaku1", com::Variant(amount));
  header.SetValue("NDfhKingaku2", com::Variant(tax));
  // The flag decides, not the sum: tax lines of 50 and -50 store 0 even where ordinary lines carry
  // included tax.
  header.SetValue("NDfhKingaku3", com::Variant(includedTaxLines ? slipIncluded : ownIncluded));
  header.Update();
}

}  // namespace nuvndfregist::regist
