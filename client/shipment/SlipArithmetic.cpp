/*
 * Works out the slip's taxes, totals, profits and discounts by handing the working block to the
 * shared slipkit calculation and writing the results back into lines, tax lines and header. The
 * sums and tax totals take in just the lines flagged as used, so the flags must be current. One
 * index t ties together an entry of the rate list, its amount in rateTax_ and its tax line.
 * CalcTotals settles that list, and CalcTaxTotals and CheckTotalsRange build on what it leaves, so
 * they belong after it.
 */
#include "client/shipment/SlipArithmetic.h"

#include <algorithm>

#include "client/shipment/TaxRates.h"
#include "client/slipkit/PriceTax.h"
#include "client/slipkit/SlipCalc.h"
#include "client/slipkit/ToolsText.h"
#include "platform/com/HResult.h"
#include "platform/tools/CurrencyMath.h"
#include "platform/tools/Rounding.h"
#include "platform/tools/TaxCodes.h"

namespace j9460 {
using com::Currency;

// The kit's arithmetic over the working block: a tax-included line keeps its remainder by the
// company's setting, and the profit-rate discount takes the costs' tax out at the discount
// line's rate.
SlipArithmetic::Calc SlipArithmetic::calc() const {
  // Built anew for each calculation, so the company's remainder setting is read again each time.
  const ShipmentSlipBlock& block = c_.slip.working();
  return Calc(block.header, block.lines,
              {.keepInnerRemainder = c_.innerTaxRemainderSetting() == 1});
}

// The returned function keeps `this`, so it must not outlive this object.
std::function<bool(int)> SlipArithmetic::used() const {
  return [this](int i) { return c_.slip.IsLineUsed(i); };
}

Currency SlipArithmetic::Round(Currency value, int decimals) const {
  return slipkit::RoundedTax(value, header().NSykhNTmsmHasu, decimals);
}

void SlipArithmetic::RecalcLineTax(Currency amount, Currency rate, int i) {
  calc().LineTax(c_.slip.line(i), amount, rate);
}

void SlipArithmetic::RecalcAllLineTaxes() {
  // A line's included tax is part of its profit.
  for (int i = 0; i < ShipmentSlip::kLines; ++i)
    if (c_.slip.IsLineUsed(i)) {
      // The tax is renewed before the profit, which depends on it.
      RecalcLineTax(c_.slip.line(i).NSykdKingaku, c_.slip.line(i).NSykdTaxRate, i);
      CalcLineProfit(i);
    }
}

// At rate 0.08, 105 carries a tax of 8.4: fraction setting 0 gives 113, setting 1 gives 114
// (decimals 0).
void SlipArithmetic::AddTax(Currency rate, Currency& value, int decimals) const {
  value = slipkit::WithTaxAdded(rate, value, header().NSykhNTmsmHasu, decimals);
}

// At rate 0.08, 113 holds 113 × 0.08 ÷ 1.08 = 8.37 of tax; with fraction setting 0 and no
// decimals, 8 comes off and 105 is left.
void SlipArithmetic::RemoveIncludedTax(Currency rate, Currency& value, int decimals) const {
  value = slipkit::WithTaxRemoved(rate, value, header().NSykhNTmsmHasu, decimals);
}

int16_t SlipArithmetic::LineCodeKind(const ShipmentSlipLine& line) const {
  // The kind the line carries; a line without one takes its code's kind in the company's list,
  // so a line is listed under one kind on every run.
  if (line.NSykdTaxCodeKbn != 0)
    return line.NSykdTaxCodeKbn;
  return nuvtools::TaxCodeKind(c_.taxCodes(), line.NSykdTaxCode.Utf8());
}

// Tests without listing: a line at rate 0, a known pair of rate and kind, or a list with room
// passes. The pair itself is added later by CalcTotals.
bool SlipArithmetic::AdmitLineRate(int i) {
  const ShipmentSlipLine& l = c_.slip.line(i);
  if (l.NSykdTaxRate == Currency() || c_.rates.Find(l.NSykdTaxRate, LineCodeKind(l)) >= 0 ||
      c_.rates.count() < TaxRates::kPlaces)
    return true;
  c_.showWarningText(kTooManySlipRatesText);
  return false;
}

bool SlipArithmetic::CalcTotals() {
  // Works on a copy of the list, so that a refusal halfway through leaves c_.rates and the slip
  // untouched.
  TaxRates rates = c_.rates;
  const ShipmentSlipBlock& block = c_.slip.working();
  // The rate entry each line belongs to; -1 keeps unused lines and lines at rate 0 out of every
  // entry.
  std::array<int, ShipmentSlip::kLines> entryOf{};
  entryOf.fill(-1);
  for (int i = 0; i < ShipmentSlip::kLines; ++i) {
    const ShipmentSlipLine& l = block.lines[i];
    if (!c_.slip.IsLineUsed(i) || l.NSykdTaxRate == Currency())
      continue;
    const int16_t kind = LineCodeKind(l);
    // Rate and kind together make an entry: two lines at 0.10 with different kinds get two
    // entries, and so two separately computed taxes.
    int t = rates.Find(l.NSykdTaxRate, kind);
    if (t < 0) {
      const int32_t reduced =
          nuvtools::IsReducedRateTaxCode(c_.taxCodes(), l.NSykdTaxCode.Utf8()) ? 1 : 0;
      if (!rates.Append({reduced, kind, l.NSykdTaxRate})) {
        c_.showWarningText(kTooManySlipRatesText);
        return false;
      }
      // Append puts the new entry last, so its index is the count less one.
      t = rates.count() - 1;
    }
    entryOf[static_cast<size_t>(i)] = t;
  }
  std::array<Currency, TaxRates::kPlaces> tax{};
  std::array<Currency, TaxRates::kPlaces> remainder{};
  const Calc arithmetic = calc();
  for (int t = 0; t < rates.count(); ++t) {
    const size_t at = static_cast<size_t>(t);
    // Lines are picked by entry, not by rate, since two entries may share a rate. The second test
    // lets every line through because entryOf has already done the choosing.
    const slipkit::RateTax figures = arithmetic.TaxOfRate(
        rates.rates()[at].Rate, [&](int i) { return entryOf[static_cast<size_t>(i)] == t; },
        [](const ShipmentSlipLine&) { return true; });
    tax[at] = figures.tax;
    remainder[at] = figures.remainder;
  }
  Currency outerTotal;
  for (int t = 0; t < rates.count(); ++t)
    outerTotal += tax[static_cast<size_t>(t)];
  // Every figure is known: the slip takes them together.
  c_.rates = rates;
  // Replaces the whole array, so entries past the count become 0 and amounts typed through
  // SetRateTaxAmount are overwritten.
  rateTax_ = tax;
  ShipmentSlipBlock& target = c_.slip.working();
  // A rate the lines brought gets its tax line too.
  c_.rates.FillTaxLineRates(target);
  for (int t = 0; t < rates.count(); ++t) {
    target.taxLines[t].NSykdSotozei = tax[static_cast<size_t>(t)];
    target.taxLines[t].NSykdHasu = remainder[static_cast<size_t>(t)];
  }
  target.header.NSykhKingaku2 = outerTotal;
  return true;
}

void SlipArithmetic::SetRateTaxAmount(int t, Currency amount) {
  ShipmentSlipBlock& target = c_.slip.working();
  // at() refuses an index outside the array before the tax line is written.
  rateTax_.at(static_cast<size_t>(t)) = amount;
  target.taxLines[t].NSykdSotozei = amount;
  target.taxLines[t].NSykdHasu = Currency();
  Currency total;
  // Summed afresh rather than adjusted by the difference: with 800 and 500 listed, typing 801 for
  // the first gives 1301.
  for (int k = 0; k < c_.rates.count(); ++k)
    total += rateTax_[static_cast<size_t>(k)];
  target.header.NSykhKingaku2 = total;
}

// The rate list must already be that of the slip read, as its count decides how many tax lines are
// taken; the other entries become 0.
void SlipArithmetic::TakeRateTaxesFromTaxLines() {
  rateTax_.fill({});
  const ShipmentSlipBlock& block = c_.slip.working();
  for (int t = 0; t < c_.rates.count() && t < ShipmentSlipBlock::kTaxLines; ++t)
    rateTax_[static_cast<size_t>(t)] = block.taxLines[t].NSykdSotozei;
}

// A line whose rate and kind are not in c_.rates is left out, so the list has to be settled first.
void SlipArithmetic::CalcTaxTotals() {
  c_.slip.header().NSykhKingaku3 = calc().InnerTaxTotal(used(), [&](const ShipmentSlipLine& l) {
    return l.NSykdTaxRate != Currency() && c_.rates.Find(l.NSykdTaxRate, LineCodeKind(l)) >= 0;
  });
}

Currency SlipArithmetic::SumLineAmounts() const {
  return calc().Sum(used(), &ShipmentSlipLine::NSykdKingaku);
}

Currency SlipArithmetic::SumLineCosts() const {
  return calc().Sum(used(), &ShipmentSlipLine::NSykdGenka);
}

Currency SlipArithmetic::SumLineProfits() const {
  return calc().Sum(used(), &ShipmentSlipLine::NSykdArari);
}

Currency SlipArithmetic::CalcProfitRate(Currency profit, Currency amount) {
  return slipkit::ProfitRate(profit, amount);
}

// discount_ goes along on each call because mode 9 corrects the result remembered from mode 1. The
// sums cover used lines, so line i should be flagged before the call.
Currency SlipArithmetic::CalcDiscountBack(Currency target, int mode, int i, Currency profitTotal) {
  const std::optional<Currency> value =
      calc().DiscountBack(used(), mode, target, i, profitTotal, discount_);
  // No value means the target cannot be reached, which is raised as an overflow error instead of
  // returning an amount the caller might store.
  if (!value)
    throw com::ComError(com::DISP_E_OVERFLOW, "no discount reaches a profit rate of 100 % or more");
  return *value;
}

Currency SlipArithmetic::CalcLineProfit(int i) {
  return calc().LineProfit(c_.slip.line(i));
}

// `out` is written only on success, so a refused entry leaves the caller's figure alone. A
// quantity of 100,000 at 100,000 makes exactly 10^10 and is refused; 99,999 at 100,000 passes.
bool SlipArithmetic::CheckRange(Currency quantity, Currency price, int16_t rounding,
                                int32_t message, Currency& out) const {
  Currency figure;
  if (slipkit::AmountInBounds(quantity, price, rounding, figure)) {
    out = figure;
    return true;
  }
  c_.showWarning(message);
  return false;
}

bool SlipArithmetic::CheckLineAmountRange(Currency quantity, Currency price, int16_t rounding,
                                          Currency& out) const {
  return CheckRange(quantity, price, rounding, slipkit::kAmountOutOfBounds, out);
}

bool SlipArithmetic::CheckLineCostRange(Currency quantity, Currency price, int16_t rounding,
                                        Currency& out) const {
  return CheckRange(quantity, price, rounding, slipkit::kCostOutOfBounds, out);
}

bool SlipArithmetic::CheckLineBaikaRange(Currency quantity, Currency price, int16_t rounding,
                                         Currency& out) const {
  return CheckRange(quantity, price, rounding, slipkit::kSellingAmountOutOfBounds, out);
}

// Shows nothing itself and leaves `message` alone on success. The outer tax is read from the
// header, not recomputed, so it is as current as the last CalcTotals or SetRateTaxAmount.
bool SlipArithmetic::CheckTotalsRange(int32_t& message) const {
  if (slipkit::TotalsInBounds(SumLineAmounts(), SumLineCosts(), header().NSykhKingaku2, true))
    return true;
  message = slipkit::kTotalsOutOfBounds;
  return false;
}

std::string SlipArithmetic::FormatAmountText(Currency amount) {
  const std::string text = slipkit::ToolsText::AmountDisplayText(amount.ToText());
  return text == "0" ? std::string() : text;
}

std::string SlipArithmetic::FormatNumberText(std::string_view text, int digits) {
  const std::string filled =
      slipkit::ToolsText::ZeroFilledCode(text, static_cast<size_t>(std::max(digits, 0)));
  // Compared after filling, so "0" turns blank at one digit, while at four digits it is "0000" and
  // stays.
  return filled == "0" ? std::string() : filled;
}

// An empty text counts as zero too; "000" passes, "0.0" does not because of the point.
bool SlipArithmetic::IsZeroText(std::u16string_view text) {
  return std::ranges::all_of(text, [](char16_t c) { return c == u'0'; });
}

}  // namespace j9460
