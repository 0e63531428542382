/*
 * Takes a typed price, cost, amount or profit, derives the dependent figures and writes them to
 * the line and its cells through e_, the shared LineEntry. The usual path is convert, check,
 * write, then show profit and totals; since checks come before writes, a refusal leaves the line
 * alone. OnUnitPriceCell leads into CommitUnitPrice. CommitProfit works backwards to a target
 * amount and then goes through CommitAmount or CommitUnitPrice, so it must look at the pending
 * refusal those may leave.
 */
#include "client/shipment/LinePriceCommit.h"

#include "client/shipment/LineEntry.h"
#include "client/shipment/ShipmentSlip.h"
#include "client/shipment/SlipArithmetic.h"
#include "platform/com/ErrorInfo.h"
#include "server/framework/FractionRounding.h"

namespace j9460 {
namespace {

using com::Currency;
using com::Variant;

// Product kinds: 0 goods, whose quantity and amount share a sign; 1 lets a unit price go below
// zero.
constexpr int16_t kGoodsProduct = 0;
constexpr int16_t kNegativePriceProduct = 1;
// The fraction setting that rounds halves away from zero.
constexpr int16_t kRoundHalf = 2;

}  // namespace

// Both ends are excluded: an amount equal to kAmountBound or its negative is refused.
bool LinePriceCommit::AmountWithinRange(Currency amount) {
  const Currency bound = Currency::Int(SlipArithmetic::kAmountBound);
  return -bound < amount && amount < bound;
}

// The limit depends on the row, and CommitUnitCost uses it for costs too. With a limit of 1000,
// 999 and -999 pass while 1000 and -1000 do not. The quantity limit comes back from the same call
// and is not needed here.
bool LinePriceCommit::PriceWithinLimit(int32_t row, Currency price) const {
  double priceLimit = 0;
  double quantityLimit = 0;
  e_.slip().GetLineValueLimits(row, priceLimit, quantityLimit);
  const Currency limit = Currency::Double(priceLimit);
  return -limit < price && price < limit;
}

// The sign rule is checked here and not in CommitUnitPrice, so a caller that goes straight there
// passes without it. A price of 0 is accepted for each product kind.
void LinePriceCommit::OnUnitPriceCell(int32_t row, const Variant& typed, const Variant& old) {
  Currency price;
  if (!LineEntry::ToNumber(typed, price)) {
    e_.Refuse("TANKA", row, old);
    return;
  }
  if (e_.line(row).NSykdNSmsmZkbn != kNegativePriceProduct && price < Currency()) {
    e_.RefuseWith(kNegativePrice, "TANKA", row, old);
    return;
  }
  CommitUnitPrice(row, price, old);
}

void LinePriceCommit::OnSellingPriceCell(int32_t row, const Variant& typed, const Variant& old) {
  Currency price;
  if (!LineEntry::ToNumber(typed, price)) {
    e_.Refuse("BAITANKA", row, old);
    return;
  }
  if (price == Currency()) {
    // The selling amount stays: it may have been typed on its own.
    e_.Store(44, row, Variant(price));
    return;
  }
  // CheckLineBaikaRange both tests the range and fills `selling`, so nothing is written until it
  // has succeeded.
  Currency selling;
  if (!e_.arithmetic().CheckLineBaikaRange(e_.CellMoney("SURYO", row), price, e_.amountRounding(),
                                           selling)) {
    e_.Refuse("BAITANKA", row, old);
    return;
  }
  e_.SetCell("BAIKA", row, Variant(selling));
  e_.Store(44, row, Variant(price));
  e_.Store(47, row, Variant(selling));
}

// A price of 0 takes a short path that clears price and cost and works out no amount. Any other
// price is checked together with the amount and cost amount it produces before the first cell is
// written.
void LinePriceCommit::CommitUnitPrice(int32_t row, Currency price, const Variant& old) {
  Currency cost = e_.CellMoney("GENTANKA", row);
  if (price == Currency()) {
    // No price, no cost; the amount stays so that it can be typed directly.
    e_.Put("GENTANKA", 43, row, Variant(Currency()));
    e_.Store(42, row, Variant(Currency()));
    e_.SetCell("TANKA", row, Variant(Currency()));
    return;
  }
  SlipArithmetic& arithmetic = e_.arithmetic();
  const Currency quantity = e_.CellMoney("SURYO", row);
  // A price of -100 with a cost of 80 gives a cost of -80, as for a return. A cost of 0 has no
  // opposite sign and stays.
  const Currency flipped = OppositeSigns(price, cost) ? -cost : cost;
  Currency amount, costAmount;
  const int16_t rounding = e_.amountRounding();
  // The first two checks also fill `amount` and `costAmount`, which PutAmounts writes below. The
  // cost is checked with its new sign.
  if (!arithmetic.CheckLineAmountRange(quantity, price, rounding, amount) ||
      !arithmetic.CheckLineCostRange(quantity, flipped, rounding, costAmount) ||
      !PriceWithinLimit(row, price)) {
    e_.Refuse("TANKA", row, old);
    return;
  }
  // The cost follows the price's sign only once the price is taken: a refusal changes nothing.
  if (flipped != cost) {
    cost = flipped;
    e_.Put("GENTANKA", 43, row, Variant(cost));
  }
  e_.Put("TANKA", 42, row, Variant(price));
  e_.PutAmounts(row, amount, costAmount);
  e_.ShowLineProfit(row);
  e_.ShowTotals();
}

// A new unit cost changes the cost amount and, where a unit price exists, works the amount out
// again as well. Failing any of the checks refuses the typed cost.
void LinePriceCommit::CommitUnitCost(int32_t row, const Variant& typed, const Variant& old) {
  ShipmentSlipLine& line = e_.line(row);
  Currency cost;
  if (!LineEntry::ToNumber(typed, cost)) {
    e_.Refuse("GENTANKA", row, old);
    return;
  }
  SlipArithmetic& arithmetic = e_.arithmetic();
  const int16_t rounding = e_.amountRounding();
  const Variant priceCell = e_.Cell("TANKA", row);
  const Currency price = e_.CellMoney("TANKA", row);
  const Currency quantity = e_.CellMoney("SURYO", row);
  // Starts as the stored amount because PutAmounts writes both amounts. With no unit price and a
  // typed amount of 500, 500 is written back unchanged.
  Currency amount = line.NSykdKingaku;
  Currency costAmount;
  // The amount is worked out again only where a price makes it; a typed amount stays.
  if (price != Currency() && !priceCell.IsEmpty() &&
      !arithmetic.CheckLineAmountRange(quantity, price, rounding, amount)) {
    e_.Refuse("GENTANKA", row, old);
    return;
  }
  if (!arithmetic.CheckLineCostRange(quantity, cost, rounding, costAmount) ||
      !PriceWithinLimit(row, cost)) {
    e_.Refuse("GENTANKA", row, old);
    return;
  }
  e_.Put("GENTANKA", 43, row, Variant(cost));
  e_.PutAmounts(row, amount, costAmount);
  e_.ShowLineProfit(row);
  e_.ShowTotals();
}

// What follows from an amount depends on the line's NSykdMkbn: 0 and 1 carry a cost and a profit,
// 2 only the amount and its tax, 3 a profit without a cost. Other values write nothing and leave
// no refusal.
void LinePriceCommit::CommitAmount(int32_t row, Currency amount, const Variant& old) {
  ShipmentSlipLine& line = e_.line(row);
  SlipArithmetic& arithmetic = e_.arithmetic();
  switch (line.NSykdMkbn) {
    case 0:
      // Goods with a quantity of 5 refuse an amount of -500. A quantity of 0 has no sign and
      // accepts either.
      if (line.NSykdNSmsmZkbn == kGoodsProduct && OppositeSigns(line.NSykdSuryo, amount)) {
        e_.RefuseWith(kQuantitySign, "URIAGE", row, old);
        return;
      }
      [[fallthrough]];
    case 1:
      if (!AmountWithinRange(amount)) {
        e_.RefuseWith(kAmountRange, "URIAGE", row, old);
        return;
      }
      // The stored cost amount follows the sign of the typed amount: -500 against a cost of 300
      // turns the cost into -300.
      if (amount != Currency() && OppositeSigns(amount, line.NSykdGenka)) {
        const Currency cost = -line.NSykdGenka;
        e_.Put("GENKA", 46, row, Variant(cost));
      }
      arithmetic.RecalcLineTax(amount, line.NSykdTaxRate, row);
      e_.Put("URIAGE", 45, row, Variant(amount));
      e_.ShowLineProfit(row);
      e_.ShowTotals();
      return;
    case 2:
      if (!AmountWithinRange(amount)) {
        e_.RefuseWith(kAmountRange, "URIAGE", row, old);
        return;
      }
      arithmetic.RecalcLineTax(amount, line.NSykdTaxRate, row);
      e_.Put("URIAGE", 45, row, Variant(amount));
      e_.ShowTotals();
      return;
    case 3: {
      if (!AmountWithinRange(amount)) {
        // A percentage line goes on with the amount it had.
        e_.Warn(kAmountRange);
        amount = line.NSykdKingaku;
      }
      arithmetic.RecalcLineTax(amount, line.NSykdTaxRate, row);
      e_.Put("URIAGE", 45, row, Variant(amount));
      // Read after RecalcLineTax, so that the included tax belongs to the new amount. With
      // NSykdKomi 1, an amount of 1100 holding 100 of tax gives a profit of 1000.
      const Currency profit = line.NSykdKomi == 1 ? amount - line.NSykdUchizei : amount;
      e_.Put("ARARI", 54, row, Variant(profit));
      e_.ShowTotals();
      return;
    }
    default:
      return;
  }
}

// Here a wrong sign is refused, whereas CommitAmount turns the cost round to fit the amount. A
// value out of range gets the same plain refusal as text that is not a number.
void LinePriceCommit::CommitCostAmount(int32_t row, const Variant& typed, const Variant& old) {
  ShipmentSlipLine& line = e_.line(row);
  Currency cost;
  if (!LineEntry::ToNumber(typed, cost) || !AmountWithinRange(cost)) {
    e_.Refuse("GENKA", row, old);
    return;
  }
  // Goods with an amount of 500 refuse a cost of -300. While the amount is still 0, a cost of
  // either sign passes.
  if (line.NSykdNSmsmZkbn == kGoodsProduct && OppositeSigns(line.NSykdKingaku, cost)) {
    e_.RefuseWith(kCostSign, "GENKA", row, old);
    return;
  }
  e_.arithmetic().RecalcLineTax(line.NSykdKingaku, line.NSykdTaxRate, row);
  e_.Put("GENKA", 46, row, Variant(cost));
  e_.ShowLineProfit(row);
  e_.ShowTotals();
}

// Finds the amount that yields the typed profit, then commits it as a unit price, or as an amount
// when the line has no unit price. Before tax, a cost of 700 gives 1000 both for a profit of 300
// and for a rate of 30.
void LinePriceCommit::CommitProfit(int mode, int32_t row, const Variant& typed,
                                   const Variant& old) {
  const char* key = mode == 0 ? "ARARI" : "RIEKIRITSU";
  ShipmentSlipLine& line = e_.line(row);
  SlipArithmetic& arithmetic = e_.arithmetic();
  Currency value;
  if (!LineEntry::ToNumber(typed, value)) {
    e_.Refuse(key, row, old);
    return;
  }
  Currency target;
  // An error raised in this arithmetic is refused in the typed cell as an amount out of range.
  try {
    if (mode == 0) {
      if (line.NSykdKomi == 1)
        arithmetic.AddTax(line.NSykdTaxRate, value, 0);
      target = line.NSykdGenka + value;
    } else {
      // A rate of 100 would divide by zero below. Higher rates turn the target negative: 150 on a
      // cost of 700 gives -1400, which the sign check refuses for goods with a positive quantity.
      if (value == Currency::Int(100)) {
        e_.RefuseWith(kFullProfitRate, key, row, old);
        return;
      }
      // On a tax-included line the rate applies to the cost without tax, and the tax is added back
      // to the result. The two steps use different rates of the line.
      Currency cost = line.NSykdGenka;
      if (line.NSykdKomi == 1)
        arithmetic.RemoveIncludedTax(line.NSykdTaxRateShi, cost, 0);
      // Multiplied before it is divided: no fraction of the rate is lost.
      target = cost * Currency::Int(100) / (Currency::Int(100) - value);
      if (line.NSykdKomi == 1)
        arithmetic.AddTax(line.NSykdTaxRate, target, 0);
    }
  } catch (const com::ComError&) {
    e_.RefuseWith(kAmountRange, key, row, old);
    return;
  }
  if (line.NSykdNSmsmZkbn == kGoodsProduct && OppositeSigns(line.NSykdSuryo, target)) {
    e_.RefuseWith(kQuantitySign, key, row, old);
    return;
  }
  if (!AmountWithinRange(target)) {
    e_.RefuseWith(kAmountRange, key, row, old);
    return;
  }
  if (line.NSykdTanka == Currency()) {
    CommitAmount(row, framework::RoundByFraction(target, 0, kRoundHalf),
                 Variant(line.NSykdKingaku));
  } else {
    // Spreading the profit over the quantity needs one.
    if (line.NSykdSuryo == Currency()) {
      e_.RefuseWith(kZeroQuantity, key, row, old);
      return;
    }
    // The rounded price is what counts, since CommitUnitPrice works the amount out from it. A
    // target of 1000 over a quantity of 3 without decimals gives 333 and an amount of 999, so the
    // resulting profit can differ a little from the typed one.
    const Currency price =
        framework::RoundByFraction(target / line.NSykdSuryo, line.NSykdTketa, kRoundHalf);
    // Checked before the call so that the refusal carries its message and names the profit cell;
    // CommitUnitPrice would refuse in TANKA.
    if (!PriceWithinLimit(row, price)) {
      e_.RefuseWith(kAmountRange, key, row, old);
      return;
    }
    CommitUnitPrice(row, price, Variant(line.NSykdTanka));
  }
  // Refusals found above have already returned, so this handles one left by the nested commit.
  // That one names TANKA or URIAGE, and the input has to go back to the cell the clerk typed in.
  if (e_.pending()) {
    // The commit it went through put its own old value back; the typed cell gets its own.
    e_.SetCell(key, row, old);
    e_.pendingCell().key = key;
  }
}

}  // namespace j9460
