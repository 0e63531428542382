// A line's cost and gross profit in a client's recordset, worked out as the slip screens work
// them out, for tests that change a line's quantity or amount by hand.
#pragma once

#include <string>

#include "platform/ado/Recordset.h"
#include "platform/com/Currency.h"
#include "platform/com/Variant.h"
#include "platform/tools/CurrencyMath.h"
#include "platform/tools/NumericValues.h"

namespace nuvo_test {

// The gross profit of the current line of `lines`, whose columns start with `prefix` ("NDf",
// "NSykd", "NJucd"), as the slip screens work it out after its amount or cost changed: goods and
// service lines (kinds 0, 1) their amount less its included tax and their cost, a discount line
// (3) its amount less its included tax, every other line none. The row is updated.
inline void PutLineProfit(ado::Recordset& lines, const std::string& prefix) {
  const auto money = [&](const char* column) {
    return nuvtools::AmountValue(lines, prefix + column);
  };
  const int16_t kind = nuvtools::ShortValue(lines, prefix + "Mkbn");
  const com::Currency net = money("Kingaku") - money("Uchizei");
  com::Currency profit;
  if (kind == 0 || kind == 1)
    profit = net - money("Genka");
  else if (kind == 3)
    profit = net;
  lines.SetValue(prefix + "Arari", com::Variant(profit));
  lines.Update();
}

// The cost of the current line of `lines` (columns of `prefix`) at `quantity`: its unit cost
// times the quantity in whole yen, and the gross profit that follows, as the slip screens work
// them out when the quantity changes.
inline void PutLineCost(ado::Recordset& lines, const std::string& prefix, com::Currency quantity) {
  com::Currency cost;
  com::ThrowIfFailed(com::Currency::Round(
      nuvtools::CurrencyMultiply(nuvtools::AmountValue(lines, prefix + "Gentan"), quantity), 0,
      cost));
  lines.SetValue(prefix + "Genka", com::Variant(cost));
  PutLineProfit(lines, prefix);
}

}  // namespace nuvo_test
