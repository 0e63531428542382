/*
 * Works out the taxes, totals, profits and limits of the working slip, and formats amounts for
 * display. Sums and rounding are left to the kit's calculator, while the code here adds the rules
 * of the mode and the party. CalcTotals fills the shared tax table and the header's tax total,
 * which CalcTaxTotals and CheckTotalsRange read, so it has to run before them. The int-returning
 * checks give 1 for accepted and 0 for refused.
 */
#include "client/order/SlipArithmetic.h"

#include "client/order/TaxTables.h"
#include "client/slipkit/LineValueLimits.h"
#include "client/slipkit/PriceTax.h"
#include "client/slipkit/SlipCalc.h"
#include "client/slipkit/ToolsText.h"
#include "platform/com/ErrorInfo.h"
#include "platform/tools/CurrencyMath.h"
#include "platform/tools/Rounding.h"
#include "platform/tools/TaxCodes.h"

namespace j5240 {
using com::Currency;

// The kit's arithmetic over the working block: a tax-included line keeps no remainder, and the
// profit-rate discount takes the costs' tax out at the discount line's rate.
SlipArithmetic::Calc SlipArithmetic::calc() const {
  // Built anew for each call from the block that is current then, so no calculator is kept across
  // a change of slip.
  const OrderSlipBlock& block = c_.slip.working();
  return Calc(block.header, block.lines, {});
}

std::function<bool(int)> SlipArithmetic::used() const {
  // The predicate holds this object's pointer and must not outlive it. A line counts when its flag
  // is exactly 1.
  return [this](int n) { return c_.slip.usedFlag(n) == 1; };
}

Currency SlipArithmetic::RoundByCode(Currency value, int decimals) const {
  // The rounding code is the one held in the slip's header, not the party's present setting; the
  // two tax helpers below use it too.
  return slipkit::RoundedTax(value, header().NJuchNTmsmHasu, decimals);
}

void SlipArithmetic::AddTaxDigits(Currency rate, Currency& value, int decimals) const {
  value = slipkit::WithTaxAdded(rate, value, header().NJuchNTmsmHasu, decimals);
}

void SlipArithmetic::RemoveIncludedTaxDigits(Currency rate, Currency& value, int decimals) const {
  value = slipkit::WithTaxRemoved(rate, value, header().NJuchNTmsmHasu, decimals);
}

Currency SlipArithmetic::SumLineAmounts() const {
  return calc().Sum(used(), &OrderSlipLine::NJucdKingaku);
}

Currency SlipArithmetic::SumLineCostAmounts() const {
  return calc().Sum(used(), &OrderSlipLine::NJucdGenka);
}

Currency SlipArithmetic::SumLineGrossProfits() const {
  return calc().Sum(used(), &OrderSlipLine::NJucdArari);
}

void SlipArithmetic::GetLineValueLimits(int n, double& unitPriceLimit,
                                        double& quantityLimit) const {
  const OrderSlipLine& l = c_.slip.working().lines[OrderSlip::Index(n)];
  slipkit::LineValueLimits(l.NJucdTketa, l.NJucdSketa, unitPriceLimit, quantityLimit);
}

// Keeps a quantity from falling short of what has already been processed, in either sign. With 5
// processed, 5 passes and 4 is refused; with -5 processed, -6 passes and -4 is refused. Nothing
// processed sets no limit.
int SlipArithmetic::CheckProcessedQuantity(Currency quantity, int n) const {
  const OrderSlipLine& l = c_.slip.working().lines[OrderSlip::Index(n)];
  Currency processed = l.NJucdRuikei;
  // Order-received lines count a second running quantity towards the processed total.
  if (c_.isOrderReceivedMode())
    processed += l.NJucdHaraiRuikei;
  const Currency zero;
  if (processed > zero && quantity < processed)
    return 0;
  if (processed < zero && quantity > processed)
    return 0;
  return 1;
}

void SlipArithmetic::RecalcLineTax(Currency amount, Currency rate, int n) {
  OrderSlipLine& l = line(n);
  // Cleared before the mode is looked at, so a purchase order line ends with zero tax and no
  // remainder left from an earlier calculation.
  l.NJucdSotozei = l.NJucdUchizei = l.NJucdHasu = Currency();
  if (c_.isOrderReceivedMode())
    calc().LineTax(l, amount, rate);
}

void SlipArithmetic::SetLineTaxIncluded(int n) {
  OrderSlipLine& l = line(n);
  // This case comes before the party's own setting: RegisterCommand::CheckLines refuses a
  // tax-included line for such a supplier.
  if (!c_.isOrderReceivedMode() && c_.party.NTmsmTax == 5) {
    l.NJucdKomi = 0;
    return;
  }
  // Settings 1 and 2 decide for the whole party; other values leave the choice to the line.
  switch (c_.party.NTmsmKan) {
    case 1:
      l.NJucdKomi = 1;
      break;
    case 2:
      l.NJucdKomi = 0;
      break;
    default:
      l.NJucdKomi = c_.slip.GetLineTaxInclusion(n);
      break;
  }
}

bool SlipArithmetic::Matches(const OrderSlipLine& l, const TaxCodeEntry& entry) const {
  // Both parts must agree: two lines at rate 8 with kinds 1 and 2 belong to different entries and
  // are taxed apart.
  return l.NJucdTaxRate == entry.rate && l.NJucdTaxCodeKbn == entry.kind;
}

int16_t SlipArithmetic::TaxKindOf(const OrderSlipLine& l) const {
  return nuvtools::TaxCodeKind(c_.taxRateCodes(), l.NJucdTaxCode.Utf8());
}

// Works in two passes. The first makes sure the used lines with a rate have an entry in the tax
// table, the second taxes each entry over its matching lines. Taxing per entry rather than per
// line means rounding is applied to the group.
void SlipArithmetic::CalcTotals() {
  c_.tax.ClearEntryTaxes();
  OrderSlipBlock& block = c_.slip.working();
  for (int n = 0; n < OrderSlip::kLines; ++n) {
    const OrderSlipLine& l = block.lines[n];
    // A line at rate zero adds no entry of its own.
    if (c_.slip.usedFlag(n) != 1 || l.NJucdTaxRate == Currency())
      continue;
    bool found = false;
    // Table entries count from 1, while the block's tax lines count from 0, so entry 1 is stored
    // in taxLines[0].
    for (int k = 1; k <= c_.tax.count() && !found; ++k)
      found = Matches(l, c_.tax.entry(k));
    if (!found) {
      const std::string code = l.NJucdTaxCode.Utf8();
      c_.tax.FindOrAppend({nuvtools::IsReducedRateTaxCode(c_.taxRateCodes(), code) ? 1 : 0,
                           TaxKindOf(l), l.NJucdTaxRate});
    }
  }
  const Calc arithmetic = calc();
  Currency total;
  for (int k = 1; k <= c_.tax.count(); ++k) {
    const TaxCodeEntry& entry = c_.tax.entry(k);
    const slipkit::RateTax tax = arithmetic.TaxOfRate(
        entry.rate, used(), [&](const OrderSlipLine& l) { return Matches(l, entry); });
    c_.tax.entryTax(k) = tax.tax;
    // The block has a fixed number of tax lines; the total below still takes in the tax of an
    // entry past them.
    if (k <= OrderSlipBlock::kTaxLines) {
      block.taxLines[k - 1].NJucdSotozei = tax.tax;
      block.taxLines[k - 1].NJucdHasu = tax.remainder;
    }
    total += tax.tax;
  }
  block.header.NJuchKingaku2 = total;
}

void SlipArithmetic::CalcTaxTotals() {
  c_.slip.working().header.NJuchKingaku3 =
      calc().InnerTaxTotal(used(), [&](const OrderSlipLine& l) {
        // A line whose rate and kind have no entry is left out of the inner tax, which is why
        // CalcTotals must have added the missing entries first.
        for (int k = 1; k <= c_.tax.count(); ++k)
          if (Matches(l, c_.tax.entry(k)))
            return true;
        return false;
      });
}

int SlipArithmetic::CheckRange(Currency f1, Currency f2, int32_t rounding, com::Variant& product,
                               int32_t message) const {
  Currency p;
  const bool fits = slipkit::AmountInBounds(f1, f2, static_cast<int16_t>(rounding), p);
  // The product is handed over before the outcome is known, so a caller must go by the result and
  // not by the value.
  product = com::Variant(p);
  if (fits)
    return 1;
  c_.showMessage(message);
  return 0;
}

// Purchase orders do not bound costs and selling amounts; a product the currency cannot hold is
// still refused, never stored as something else.
int SlipArithmetic::ProductUnchecked(Currency f1, Currency f2, int32_t rounding,
                                     com::Variant& product, int32_t message) const {
  Currency p;
  const bool fits =
      com::SUCCEEDED(nuvtools::TryAmountOfQuantity(f1, f2, static_cast<int16_t>(rounding), p));
  product = com::Variant(p);
  if (fits)
    return 1;
  c_.showMessage(message);
  return 0;
}

int SlipArithmetic::CheckLineAmountRange(Currency f1, Currency f2, int32_t rounding,
                                         com::Variant& product) const {
  return CheckRange(f1, f2, rounding, product, slipkit::kAmountOutOfBounds);
}

int SlipArithmetic::CheckCostAmountRange(Currency f1, Currency f2, int32_t rounding,
                                         com::Variant& product) const {
  // The message is the same in both modes; what differs is whether the kit's bounds apply or just
  // the capacity of the currency type.
  if (!c_.isOrderReceivedMode())
    return ProductUnchecked(f1, f2, rounding, product, slipkit::kCostOutOfBounds);
  return CheckRange(f1, f2, rounding, product, slipkit::kCostOutOfBounds);
}

int SlipArithmetic::CheckSellingAmountRange(Currency f1, Currency f2, int32_t rounding,
                                            com::Variant& product) const {
  if (!c_.isOrderReceivedMode())
    return ProductUnchecked(f1, f2, rounding, product, slipkit::kSellingAmountOutOfBounds);
  return CheckRange(f1, f2, rounding, product, slipkit::kSellingAmountOutOfBounds);
}

int SlipArithmetic::CheckTotalsRange(int32_t& message) const {
  // The line sums are taken fresh, but the tax is the header's figure from the last CalcTotals.
  // The message number is set on refusal alone and showing it is left to the caller.
  if (slipkit::TotalsInBounds(SumLineAmounts(), SumLineCostAmounts(), header().NJuchKingaku2,
                              c_.isOrderReceivedMode()))
    return 1;
  message = slipkit::kTotalsOutOfBounds;
  return 0;
}

Currency SlipArithmetic::CalcProfitRate(Currency profit, Currency sales) {
  return slipkit::ProfitRate(profit, sales);
}

Currency SlipArithmetic::CalcLineProfit(int n) {
  return calc().LineProfit(line(n));
}

Currency SlipArithmetic::CalcDiscountBack(Currency target, int16_t kind, int n, Currency second) {
  OrderSlip::Index(n);
  // The memory member is passed to every call, so one calculation can depend on those before it.
  // An empty result means no discount can reach the target and becomes an overflow error.
  const std::optional<Currency> value =
      calc().DiscountBack(used(), kind, target, n, second, discountMemory_);
  if (!value)
    throw com::ComError(com::DISP_E_OVERFLOW, "no discount reaches a profit rate of 100 % or more");
  return *value;
}

std::string SlipArithmetic::FormatAmountText(Currency amount) {
  const std::string text = slipkit::ToolsText::AmountDisplayText(amount.ToText());
  // A zero amount is shown as an empty field.
  return text == "0" ? std::string() : text;
}

std::string SlipArithmetic::FormatQuantityText(Currency value1, Currency value2, int16_t decimals) {
  const Currency sum = value1 + value2;
  std::string text = slipkit::ToolsText::AmountDisplayText(sum.ToText());
  // Places are counted on the sum, not on the two values: 0.5 and 0.5 give 1, shown as 1.00 for
  // two decimals.
  const int places = nuvtools::CurrencyDecimalPlaces(sum);
  // Zeros are only added, never digits cut: 1.5 becomes 1.500 for three decimals, while 1.25 stays
  // 1.25 for one. Other settings leave the text alone.
  switch (decimals) {
    case 1:
      if (places == 0)
        text += ".0";
      break;
    case 2:
      if (places == 0)
        text += ".00";
      else if (places == 1)
        text += "0";
      break;
    case 3:
      if (places == 0)
        text += ".000";
      else if (places == 1)
        text += "00";
      else if (places == 2)
        text += "0";
      break;
    default:
      break;
  }
  return text;
}

}  // namespace j5240
