#include "client/order/SlipArithmetic.h"

#include "client/slipkit/LineValueLimits.h"
#include "client/slipkit/PriceTax.h"
#include "client/slipkit/ToolsText.h"
#include "platform/com/ErrorInfo.h"
#include "platform/tools/CurrencyMath.h"
#include "platform/tools/Rounding.h"
#include "platform/tools/TaxCodes.h"
#include "server/framework/FractionRounding.h"

namespace j5240 {
namespace {

using com::Currency;

constexpr int32_t kLineAmountMessage = 1802;
constexpr int32_t kCostAmountMessage = 1803;
constexpr int32_t kSellingAmountMessage = 1804;
constexpr int32_t kTotalsMessage = 1805;

const Currency kOne = Currency::Int(1);

bool InBounds(Currency value) {
  const Currency bound = Currency::Int(SlipArithmetic::kAmountBound);
  return -bound < value && value < bound;
}

// The product kinds of a line: goods, a priced service, a discount, a note.
constexpr int16_t kGoods = 0;
constexpr int16_t kService = 1;
constexpr int16_t kDiscount = 2;
constexpr int16_t kPricedNote = 3;

}  // namespace

Currency SlipArithmetic::RoundByCode(Currency value, int decimals) const {
  const int16_t code = header().NJuchNTmsmHasu;
  if (code < 0 || code > 2)
    return value;
  return framework::RoundByFraction(value, decimals, code);
}

void SlipArithmetic::AddTaxDigits(Currency rate, Currency& value, int decimals) const {
  value = slipkit::WithTaxAdded(rate, value, header().NJuchNTmsmHasu, decimals);
}

void SlipArithmetic::RemoveIncludedTaxDigits(Currency rate, Currency& value, int decimals) const {
  value = slipkit::WithTaxRemoved(rate, value, header().NJuchNTmsmHasu, decimals);
}

Currency SlipArithmetic::SumLineAmounts() const {
  Currency sum;
  for (int n = 0; n < OrderSlip::kLines; ++n)
    if (c_.slip.usedFlag(n) == 1)
      sum += c_.slip.working().lines[n].NJucdKingaku;
  return sum;
}

Currency SlipArithmetic::SumLineCostAmounts() const {
  Currency sum;
  for (int n = 0; n < OrderSlip::kLines; ++n)
    if (c_.slip.usedFlag(n) == 1)
      sum += c_.slip.working().lines[n].NJucdGenka;
  return sum;
}

Currency SlipArithmetic::SumLineGrossProfits() const {
  Currency sum;
  for (int n = 0; n < OrderSlip::kLines; ++n)
    if (c_.slip.usedFlag(n) == 1)
      sum += c_.slip.working().lines[n].NJucdArari;
  return sum;
}

void SlipArithmetic::GetLineValueLimits(int n, double& unitPriceLimit,
                                        double& quantityLimit) const {
  const OrderSlipLine& l = c_.slip.working().lines[OrderSlip::Index(n)];
  slipkit::LineValueLimits(l.NJucdTketa, l.NJucdSketa, unitPriceLimit, quantityLimit);
}

int SlipArithmetic::CheckProcessedQuantity(Currency quantity, int n) const {
  const OrderSlipLine& l = c_.slip.working().lines[OrderSlip::Index(n)];
  Currency processed = l.NJucdRuikei;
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
  l.NJucdSotozei = l.NJucdUchizei = l.NJucdHasu = Currency();
  if (!c_.isOrderReceivedMode())
    return;
  // No tax on an amount under half a unit (whole units rounded half to even), decided on the
  // currency itself: amounts reach 10^10, beyond a 32-bit whole number.
  if (amount.ToInt64() == 0 || header().NJuchTax == 0 || l.NJucdTax == 0)
    return;
  if (l.NJucdKomi == 0) {
    const Currency excluded = amount * (rate + kOne) - amount;
    l.NJucdSotozei = RoundByCode(excluded, 0);
    l.NJucdHasu = excluded - l.NJucdSotozei;
  } else if (l.NJucdKomi == 1) {
    l.NJucdUchizei = RoundByCode(nuvtools::CurrencyDivide(amount * rate, rate + kOne), 0);
  }
}

void SlipArithmetic::SetLineTaxIncluded(int n) {
  OrderSlipLine& l = line(n);
  if (!c_.isOrderReceivedMode() && c_.party.NTmsmTax == 5) {
    l.NJucdKomi = 0;
    return;
  }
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
  return l.NJucdTaxRate == entry.rate && l.NJucdTaxCodeKbn == entry.kind;
}

int16_t SlipArithmetic::TaxKindOf(const OrderSlipLine& l) const {
  return nuvtools::TaxCodeKind(c_.taxRateCodes(), l.NJucdTaxCode.Utf8());
}

void SlipArithmetic::CalcTotals() {
  c_.tax.ClearEntryTaxes();
  OrderSlipBlock& block = c_.slip.working();
  for (int n = 0; n < OrderSlip::kLines; ++n) {
    const OrderSlipLine& l = block.lines[n];
    if (c_.slip.usedFlag(n) != 1 || l.NJucdTaxRate == Currency())
      continue;
    bool found = false;
    for (int k = 1; k <= c_.tax.count() && !found; ++k)
      found = Matches(l, c_.tax.entry(k));
    if (!found) {
      const std::string code = l.NJucdTaxCode.Utf8();
      c_.tax.FindOrAppend({nuvtools::IsReducedRateTaxCode(c_.taxRateCodes(), code) ? 1 : 0,
                           TaxKindOf(l), l.NJucdTaxRate});
    }
  }
  const int16_t method = header().NJuchTax;
  Currency total;
  for (int k = 1; k <= c_.tax.count(); ++k) {
    const TaxCodeEntry& entry = c_.tax.entry(k);
    Currency tax, remainder;
    if (method == 1 || method == 2) {
      Currency base;
      for (int n = 0; n < OrderSlip::kLines; ++n) {
        const OrderSlipLine& l = block.lines[n];
        if (c_.slip.usedFlag(n) == 1 && Matches(l, entry) && l.NJucdTax != 0 && l.NJucdKomi == 0)
          base += l.NJucdKingaku;
      }
      const Currency exact = base * entry.rate;
      tax = RoundByCode(exact, 0);
      remainder = exact - tax;
    } else if (method == 3) {
      for (int n = 0; n < OrderSlip::kLines; ++n) {
        const OrderSlipLine& l = block.lines[n];
        if (c_.slip.usedFlag(n) == 1 && Matches(l, entry)) {
          tax += l.NJucdSotozei;
          remainder += l.NJucdHasu;
        }
      }
    }
    c_.tax.entryTax(k) = tax;
    if (k <= OrderSlipBlock::kTaxSummaries) {
      block.taxSummaries[k - 1].NJucdSotozei = tax;
      block.taxSummaries[k - 1].NJucdHasu = remainder;
    }
    total += tax;
  }
  block.header.NJuchKingaku2 = total;
}

void SlipArithmetic::CalcTaxTotals() {
  OrderSlipBlock& block = c_.slip.working();
  const int16_t method = block.header.NJuchTax;
  Currency total;
  if (method >= 1 && method <= 3) {
    for (int k = 1; k <= c_.tax.count(); ++k) {
      for (int n = 0; n < OrderSlip::kLines; ++n) {
        const OrderSlipLine& l = block.lines[n];
        if (c_.slip.usedFlag(n) == 1 && Matches(l, c_.tax.entry(k)))
          total += l.NJucdUchizei;
      }
    }
  }
  block.header.NJuchKingaku3 = total;
}

int SlipArithmetic::CheckRange(Currency f1, Currency f2, int32_t rounding, com::Variant& product,
                               int32_t message) const {
  Currency p;
  const com::HRESULT hr = nuvtools::TryAmountOfQuantity(f1, f2, static_cast<int16_t>(rounding), p);
  product = com::Variant(p);
  if (com::SUCCEEDED(hr) && InBounds(p))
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
  return CheckRange(f1, f2, rounding, product, kLineAmountMessage);
}

int SlipArithmetic::CheckCostAmountRange(Currency f1, Currency f2, int32_t rounding,
                                         com::Variant& product) const {
  if (!c_.isOrderReceivedMode())
    return ProductUnchecked(f1, f2, rounding, product, kCostAmountMessage);
  return CheckRange(f1, f2, rounding, product, kCostAmountMessage);
}

int SlipArithmetic::CheckSellingAmountRange(Currency f1, Currency f2, int32_t rounding,
                                            com::Variant& product) const {
  if (!c_.isOrderReceivedMode())
    return ProductUnchecked(f1, f2, rounding, product, kSellingAmountMessage);
  return CheckRange(f1, f2, rounding, product, kSellingAmountMessage);
}

int SlipArithmetic::CheckTotalsRange(int32_t& message) const {
  const Currency amounts = SumLineAmounts();
  const Currency costs = SumLineCostAmounts();
  Currency gross;
  const bool grossFits =
      com::SUCCEEDED(nuvtools::TryCurrencyAdd(amounts, header().NJuchKingaku2, gross));
  const bool costsChecked = c_.isOrderReceivedMode();
  if (InBounds(amounts) && grossFits && InBounds(gross) && (!costsChecked || InBounds(costs)))
    return 1;
  message = kTotalsMessage;
  return 0;
}

Currency SlipArithmetic::CalcProfitRate(Currency profit, Currency sales) {
  const Currency zero;
  if (profit == zero || sales == zero)
    return zero;
  const Currency cap = Currency::Text("999.9");
  const bool negative = (profit < zero) != (sales < zero);
  Currency ratio;
  // A ratio of 10 or more is a rate of 1000 % or more: capped, however far beyond.
  if (com::FAILED(nuvtools::TryCurrencyDivide(profit, sales, ratio)) ||
      nuvtools::CurrencyAbs(ratio) >= Currency::Int(10))
    return negative ? -cap : cap;
  const Currency rate =
      nuvtools::RoundCurrency(ratio * Currency::Int(100), 1, nuvtools::kRoundHalfUp);
  if (rate >= Currency::Int(1000))
    return cap;
  if (rate <= Currency::Int(-1000))
    return -cap;
  return rate;
}

Currency SlipArithmetic::CalcLineProfit(int n) {
  OrderSlipLine& l = line(n);
  const Currency amount = l.NJucdKingaku;
  const Currency included = l.NJucdUchizei;
  Currency cost = l.NJucdGenka;
  const bool goods = l.NJucdMkbn == kGoods || l.NJucdMkbn == kService;
  if (goods && header().NJuchTax != 0 && l.NJucdTaxCode.view() != u"F0" && l.NJucdKomi == 1)
    RemoveIncludedTax(l.NJucdTaxRateShi, cost);
  Currency profit;
  if (goods)
    profit = amount - included - cost;
  else if (l.NJucdMkbn == kPricedNote)
    profit = amount - included;
  l.NJucdArari = profit;
  return CalcProfitRate(profit, amount - included);
}

Currency SlipArithmetic::CalcDiscountBack(Currency target, int16_t kind, int n, Currency second) {
  const OrderSlipBlock& block = c_.slip.working();
  const OrderSlipLine& at = block.lines[OrderSlip::Index(n)];
  const OrderSlipHeader& h = block.header;
  Currency discounts, costs;
  for (int i = 0; i < OrderSlip::kLines; ++i) {
    if (c_.slip.usedFlag(i) != 1)
      continue;
    const OrderSlipLine& l = block.lines[i];
    if (l.NJucdMkbn == kDiscount)
      discounts += l.NJucdKingaku - l.NJucdUchizei;
    Currency cost = l.NJucdGenka;
    if (l.NJucdKomi == 1 && h.NJuchTax != 0)
      RemoveIncludedTax(at.NJucdTaxRate, cost);
    costs += cost;
  }
  switch (kind) {
    case 0:
      return target - (h.NJuchKingaku1 - at.NJucdKingaku);
    case 1: {
      const Currency rest =
          target - ((h.NJuchKingaku1 + h.NJuchKingaku2) - (at.NJucdKingaku + at.NJucdSotozei));
      if (h.NJuchTax == 0 || at.NJucdKomi != 0)
        return rest;
      const Currency tax =
          RoundByCode(nuvtools::CurrencyDivide(rest * at.NJucdTaxRate, at.NJucdTaxRate + kOne), 0);
      lastRemainder_ = rest;
      lastTax_ = tax;
      return rest - tax;
    }
    case 2:
      return target - (second - at.NJucdArari);
    case 3: {
      const Currency base =
          nuvtools::CurrencyDivide(costs, Currency::Int(100) - target) * Currency::Int(100);
      return nuvtools::RoundCurrency(
          base - (h.NJuchKingaku1 - h.NJuchKingaku3 - discounts - at.NJucdKingaku), 0,
          nuvtools::kRoundHalfUp);
    }
    case 9: {
      const Currency reached = h.NJuchKingaku1 + h.NJuchKingaku2;
      const Currency base = lastRemainder_ - lastTax_;
      if (reached == target)
        return base;
      return reached > target ? base - kOne : base + kOne;
    }
    default:
      return target;
  }
}

std::string SlipArithmetic::FormatAmountText(Currency amount) {
  const std::string text = slipkit::ToolsText::AmountDisplayText(amount.ToText());
  return text == "0" ? std::string() : text;
}

std::string SlipArithmetic::FormatQuantityText(Currency value1, Currency value2, int16_t decimals) {
  const Currency sum = value1 + value2;
  std::string text = slipkit::ToolsText::AmountDisplayText(sum.ToText());
  const int places = nuvtools::CurrencyDecimalPlaces(sum);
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
