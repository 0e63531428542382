// The slip's figures a discount line's back calculation starts from, alike on every slip
// screen: the slip without discount line `row` — its amount, that amount with its outer tax, its
// gross profit (of `profitTotal`, the lines' gross profits) and its profit rate over the amount
// less the cost-free part and the priced notes (kind 2, without their inner tax). H and L are
// the header's and the line's column bindings from the schema; `used(n)` says line n is in use.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "client/slipkit/SlipCalc.h"
#include "platform/com/Currency.h"

namespace slipkit {

template <class H, class L, class Used>
std::array<com::Currency, 4> DiscountFigures(const typename H::Record& h,
                                             std::span<const typename L::Record> lines,
                                             const Used& used, int32_t row,
                                             com::Currency profitTotal) {
  constexpr int16_t kPricedNote = 2;
  com::Currency notes;
  for (size_t n = 0; n < lines.size(); ++n)
    if (used(static_cast<int32_t>(n)) && lines[n].*L::Mkbn == kPricedNote)
      notes += lines[n].*L::Kingaku - lines[n].*L::Uchizei;
  const typename L::Record& line = lines[static_cast<size_t>(row)];
  const com::Currency amount = h.*H::Kingaku1 - line.*L::Kingaku;
  const com::Currency profit = profitTotal - line.*L::Arari;
  return {amount, amount + h.*H::Kingaku2 - line.*L::Sotozei, profit,
          ProfitRate(profit, h.*H::Kingaku1 - h.*H::Kingaku3 - notes - line.*L::Kingaku)};
}

}  // namespace slipkit
