// The arithmetic every slip screen does over its own slip records while the clerk types: a line's
// consumption tax, the tax of one rate and tax-code kind, the included-tax total, sums over the
// used lines, a line's gross profit, the profit rate, the range checks of figures and the
// discount that brings a slip figure to a target. It reads and writes the records' columns
// through the bindings the schema makes beside them (H: the header's, L: the line's), and every
// tax rounds by the slip's fraction setting as the servers round it (RoundedTax), so the form
// shows what will be stored. Money stays in currency throughout.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "client/slipkit/DiscountMemory.h"
#include "client/slipkit/PriceTax.h"
#include "platform/com/Currency.h"
#include "platform/tools/CurrencyMath.h"
#include "platform/tools/Rounding.h"

namespace slipkit {

// The messages of a figure out of bounds: a line's amount, cost and selling amount, the totals.
inline constexpr int32_t kAmountOutOfBounds = 1802;
inline constexpr int32_t kCostOutOfBounds = 1803;
inline constexpr int32_t kSellingAmountOutOfBounds = 1804;
inline constexpr int32_t kTotalsOutOfBounds = 1805;

// Every line figure and slip total lies strictly between -10^10 and 10^10.
bool InAmountBounds(com::Currency value);
// quantity × price as a line amount under the fraction setting `rounding`, into `out`; false when
// it is not within the bounds or leaves the currency.
bool AmountInBounds(com::Currency quantity, com::Currency price, int16_t rounding,
                    com::Currency& out);
// The amounts, (when `costsBounded`) the costs and the amounts with their outer tax within the
// bounds.
bool TotalsInBounds(com::Currency amounts, com::Currency costs, com::Currency outerTax,
                    bool costsBounded);
// profit ÷ amount × 100 to one decimal (halves away from zero), held to ±999.9; 0 when either
// is 0.
com::Currency ProfitRate(com::Currency profit, com::Currency amount);

// What a screen's rules give its slip differently.
struct SlipCalcPolicy {
  // A tax-included line keeps its inner tax's remainder (but not under tax method 3).
  bool keepInnerRemainder = false;
  // The profit-rate discount takes each line's cost out of its tax at the line's own rate; else
  // at the discount line's rate.
  bool costTaxAtOwnRate = false;
};

// Per rate and kind: the tax and its rounding remainder.
struct RateTax {
  com::Currency tax;
  com::Currency remainder;
};

template <class H, class L>
class SlipCalc {
 public:
  using Header = typename H::Record;
  using Line = typename L::Record;

  // The line kinds: goods, a priced service, a discount, a note with a price.
  static constexpr int16_t kGoods = 0;
  static constexpr int16_t kService = 1;
  static constexpr int16_t kDiscount = 2;
  static constexpr int16_t kPricedNote = 3;

  SlipCalc(const Header& header, std::span<const Line> lines, SlipCalcPolicy policy)
      : h_(header), lines_(lines), policy_(policy) {}

  com::Currency Round(com::Currency value) const { return RoundedTax(value, h(H::NTmsmHasu), 0); }

  // The line's outer tax, inner tax and remainder for `amount` at `rate`. No tax on an amount
  // under half a unit (whole units, halves to even).
  void LineTax(Line& l, com::Currency amount, com::Currency rate) const {
    l.*L::Sotozei = l.*L::Uchizei = l.*L::Hasu = com::Currency();
    if (amount.ToInt64() == 0 || h(H::Tax) == 0 || l.*L::Tax == 0)
      return;
    if (l.*L::Komi == 0) {
      const com::Currency outer = amount * (rate + kOne()) - amount;
      l.*L::Sotozei = Round(outer);
      l.*L::Hasu = outer - l.*L::Sotozei;
    } else if (l.*L::Komi == 1) {
      const com::Currency inner = nuvtools::CurrencyDivide(amount * rate, rate + kOne());
      l.*L::Uchizei = Round(inner);
      if (policy_.keepInnerRemainder && h(H::Tax) != 3)
        l.*L::Hasu = inner - l.*L::Uchizei;
    }
  }

  // The tax of the lines `of` selects at `rate`: under methods 1 and 2 the tax-excluded taxed
  // amounts' tax rounded once, under 3 the sum of the lines' own; none under any other.
  template <class Used, class Of>
  RateTax TaxOfRate(com::Currency rate, Used used, Of of) const {
    RateTax out;
    const int16_t method = h(H::Tax);
    if (method == 1 || method == 2) {
      com::Currency base;
      for (int n = 0; n < count(); ++n) {
        const Line& l = lines_[n];
        if (used(n) && of(l) && l.*L::Tax != 0 && l.*L::Komi == 0)
          base += l.*L::Kingaku;
      }
      const com::Currency exact = base * rate;
      out.tax = Round(exact);
      out.remainder = exact - out.tax;
    } else if (method == 3) {
      for (int n = 0; n < count(); ++n) {
        if (used(n) && of(lines_[n])) {
          out.tax += lines_[n].*L::Sotozei;
          out.remainder += lines_[n].*L::Hasu;
        }
      }
    }
    return out;
  }

  // The included tax of the used lines `listed` accepts, under tax methods 1 to 3.
  template <class Used, class Listed>
  com::Currency InnerTaxTotal(Used used, Listed listed) const {
    com::Currency total;
    const int16_t method = h(H::Tax);
    if (method < 1 || method > 3)
      return total;
    for (int n = 0; n < count(); ++n)
      if (used(n) && listed(lines_[n]))
        total += lines_[n].*L::Uchizei;
    return total;
  }

  template <class Used>
  com::Currency Sum(Used used, com::Currency Line::*column) const {
    com::Currency sum;
    for (int n = 0; n < count(); ++n)
      if (used(n))
        sum += lines_[n].*column;
    return sum;
  }

  // The line's gross profit into its column; the line's profit rate. A tax-included goods line's
  // cost is taken without its tax at the cost's rate (never under the tax-free code "F0").
  com::Currency LineProfit(Line& l) const {
    const com::Currency net = l.*L::Kingaku - l.*L::Uchizei;
    com::Currency cost = l.*L::Genka;
    const bool goods = l.*L::Mkbn == kGoods || l.*L::Mkbn == kService;
    if (goods && h(H::Tax) != 0 && (l.*L::TaxCode).view() != u"F0" && l.*L::Komi == 1)
      cost = WithoutTax(l.*L::TaxRateShi, cost);
    com::Currency profit;
    if (goods)
      profit = net - cost;
    else if (l.*L::Mkbn == kPricedNote)
      profit = net;
    l.*L::Arari = profit;
    return ProfitRate(profit, net);
  }

  // The value line n must take so that a slip figure reaches `target`: kind 0 the amounts, 1 the
  // amounts with outer tax, 2 the gross profit (of `grossTotal`), 3 a profit rate in per cent, 9
  // the correction after kind 1; any other kind answers the target. nullopt for a profit rate of
  // 100 % or more, which no discount reaches.
  template <class Used>
  std::optional<com::Currency> DiscountBack(Used used, int kind, com::Currency target, int n,
                                            com::Currency grossTotal,
                                            DiscountMemory& memory) const {
    const Line& at = lines_[n];
    const com::Currency k1 = h(H::Kingaku1), k2 = h(H::Kingaku2);
    switch (kind) {
      case 0:
        return target - (k1 - at.*L::Kingaku);
      case 1: {
        const com::Currency gross = target - ((k1 + k2) - (at.*L::Kingaku + at.*L::Sotozei));
        if (h(H::Tax) == 0 || at.*L::Komi != 0)
          return gross;
        const com::Currency rate = at.*L::TaxRate;
        memory = {gross, Round(nuvtools::CurrencyDivide(gross * rate, rate + kOne()))};
        return gross - memory.tax;
      }
      case 2:
        return target - (grossTotal - at.*L::Arari);
      case 3:
        return RateDiscount(used, target, at);
      case 9: {
        const com::Currency value = memory.gross - memory.tax;
        const com::Currency reached = k1 + k2;
        if (reached == target)
          return value;
        return reached > target ? value - kOne() : value + kOne();
      }
      default:
        return target;
    }
  }

 private:
  static com::Currency kOne() { return com::Currency::Int(1); }
  template <class T>
  const T& h(T Header::*column) const {
    return h_.*column;
  }
  int count() const { return static_cast<int>(lines_.size()); }
  com::Currency WithoutTax(com::Currency rate, com::Currency value) const {
    return WithTaxRemoved(rate, value, h(H::NTmsmHasu));
  }

  template <class Used>
  std::optional<com::Currency> RateDiscount(Used used, com::Currency target, const Line& at) const {
    const com::Currency hundred = com::Currency::Int(100);
    if (target >= hundred)
      return std::nullopt;
    com::Currency discounts, costs;
    for (int n = 0; n < count(); ++n) {
      if (!used(n))
        continue;
      const Line& l = lines_[n];
      if (l.*L::Mkbn == kDiscount)
        discounts += l.*L::Kingaku - l.*L::Uchizei;
      com::Currency cost = l.*L::Genka;
      if (l.*L::Komi == 1 && h(H::Tax) != 0)
        cost = WithoutTax(policy_.costTaxAtOwnRate ? l.*L::TaxRate : at.*L::TaxRate, cost);
      costs += cost;
    }
    const com::Currency sales = nuvtools::CurrencyDivide(costs * hundred, hundred - target);
    const com::Currency others = h(H::Kingaku1) - h(H::Kingaku3) - discounts - at.*L::Kingaku;
    return nuvtools::RoundCurrency(sales - others, 0, nuvtools::kRoundHalfUp);
  }

  const Header& h_;
  std::span<const Line> lines_;
  SlipCalcPolicy policy_;
};

}  // namespace slipkit
