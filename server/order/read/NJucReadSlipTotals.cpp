/*
 * Summing and storing are left to the framework; the code here caps the result between the two.
 */
#include "server/order/read/NJucReadSlipTotals.h"

#include "platform/ado/Recordset.h"
#include "platform/com/Currency.h"
#include "server/framework/OrderTotals.h"

namespace nuvnjucregist::read {

void SetSlipTotals(ado::Recordset& header, ado::Recordset& lines) {
  framework::OrderTotals totals = framework::SumOrderTotals(header, lines);
  const com::Currency widest = com::Currency::Int(framework::kSlipTotalLimit);
  const com::Currency total = totals.amount + totals.tax;
  // The included tax stays out of the test because the amounts already contain it. Amounts of
  // 9,999,999,000 with tax 1,000 make 10,000,000,000 and are capped; with tax 999 they pass
  // unchanged.
  if (total > widest || total < -widest)
    totals = {widest, com::Currency(), com::Currency()};
  framework::WriteOrderTotals(header, totals);
}

}  // namespace nuvnjucregist::read
