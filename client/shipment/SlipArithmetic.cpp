#include "client/shipment/SlipArithmetic.h"

#include <algorithm>

#include "client/slipkit/PriceTax.h"
#include "client/slipkit/ToolsText.h"
#include "platform/com/HResult.h"
#include "platform/tools/CurrencyMath.h"
#include "platform/tools/Rounding.h"
#include "platform/tools/TaxCodes.h"
#include "server/framework/FractionRounding.h"

namespace j9460 {
namespace {

using com::Currency;

constexpr int32_t kLineAmountMessage = 1802;
constexpr int32_t kLineCostMessage = 1803;
constexpr int32_t kLineBaikaMessage = 1804;
constexpr int32_t kTotalsMessage = 1805;

const Currency kOne = Currency::Int(1);
const Currency kHundred = Currency::Int(100);
const Currency kBound = Currency::Int(SlipArithmetic::kAmountBound);
const Currency kRateLimit = Currency::Text("999.9");

bool Within(Currency value) {
  return -kBound < value && value < kBound;
}

// The line kinds: goods, a priced service, a discount, a note with a price.
constexpr int16_t kGoods = 0;
constexpr int16_t kService = 1;
constexpr int16_t kDiscount = 2;
constexpr int16_t kPricedNote = 3;

}  // namespace

Currency SlipArithmetic::Round(Currency value, int decimals) const {
  return framework::RoundByFraction(value, decimals, header().NSykhNTmsmHasu);
}

void SlipArithmetic::RecalcLineTax(Currency amount, Currency rate, int i) {
  ShipmentSlipLine& l = c_.slip.line(i);
  l.NSykdSotozei = l.NSykdUchizei = l.NSykdHasu = Currency();
  // No tax on an amount under half a unit (whole units, halves to even).
  if (amount.ToInt64() == 0 || header().NSykhTax == 0 || l.NSykdTax == 0)
    return;
  if (l.NSykdKomi == 0) {
    const Currency outer = amount * (rate + kOne) - amount;
    l.NSykdSotozei = Round(outer, 0);
    l.NSykdHasu = outer - l.NSykdSotozei;
  } else if (l.NSykdKomi == 1) {
    const Currency inner = nuvtools::CurrencyDivide(amount * rate, rate + kOne);
    l.NSykdUchizei = Round(inner, 0);
    if (c_.innerTaxRemainderSetting() == 1 && header().NSykhTax != 3)
      l.NSykdHasu = inner - l.NSykdUchizei;
  }
}

void SlipArithmetic::RecalcAllLineTaxes() {
  for (int i = 0; i < ShipmentSlip::kLines; ++i)
    if (c_.slip.IsLineUsed(i))
      RecalcLineTax(c_.slip.line(i).NSykdKingaku, c_.slip.line(i).NSykdTaxRate, i);
}

void SlipArithmetic::AddTax(Currency rate, Currency& value, int decimals) const {
  value = slipkit::WithTaxAdded(rate, value, header().NSykhNTmsmHasu, decimals);
}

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

bool SlipArithmetic::AdmitLineRate(int i) {
  const ShipmentSlipLine& l = c_.slip.line(i);
  if (l.NSykdTaxRate == Currency() || c_.rates.Find(l.NSykdTaxRate, LineCodeKind(l)) >= 0 ||
      c_.rates.count() < TaxRates::kPlaces)
    return true;
  c_.showWarningText(kTooManySlipRatesText);
  return false;
}

bool SlipArithmetic::CalcTotals() {
  TaxRates rates = c_.rates;
  const ShipmentSlipBlock& block = c_.slip.working();
  std::array<int, ShipmentSlip::kLines> entryOf{};
  entryOf.fill(-1);
  for (int i = 0; i < ShipmentSlip::kLines; ++i) {
    const ShipmentSlipLine& l = block.lines[i];
    if (!c_.slip.IsLineUsed(i) || l.NSykdTaxRate == Currency())
      continue;
    const int16_t kind = LineCodeKind(l);
    int t = rates.Find(l.NSykdTaxRate, kind);
    if (t < 0) {
      const int32_t reduced =
          nuvtools::IsReducedRateTaxCode(c_.taxCodes(), l.NSykdTaxCode.Utf8()) ? 1 : 0;
      if (!rates.Append({reduced, kind, l.NSykdTaxRate})) {
        c_.showWarningText(kTooManySlipRatesText);
        return false;
      }
      t = rates.count() - 1;
    }
    entryOf[static_cast<size_t>(i)] = t;
  }
  std::array<Currency, TaxRates::kPlaces> tax{};
  std::array<Currency, TaxRates::kPlaces> remainder{};
  const int16_t mode = header().NSykhTax;
  if (mode == 1 || mode == 2) {
    std::array<Currency, TaxRates::kPlaces> base{};
    for (int i = 0; i < ShipmentSlip::kLines; ++i) {
      const ShipmentSlipLine& l = block.lines[i];
      if (entryOf[static_cast<size_t>(i)] >= 0 && l.NSykdTax != 0 && l.NSykdKomi == 0)
        base[static_cast<size_t>(entryOf[static_cast<size_t>(i)])] += l.NSykdKingaku;
    }
    for (int t = 0; t < rates.count(); ++t) {
      const size_t at = static_cast<size_t>(t);
      const Currency exact = base[at] * rates.rates()[at].Rate;
      tax[at] = Round(exact, 0);
      remainder[at] = exact - tax[at];
    }
  } else if (mode == 3) {
    for (int i = 0; i < ShipmentSlip::kLines; ++i) {
      const int t = entryOf[static_cast<size_t>(i)];
      if (t < 0)
        continue;
      tax[static_cast<size_t>(t)] += block.lines[i].NSykdSotozei;
      remainder[static_cast<size_t>(t)] += block.lines[i].NSykdHasu;
    }
  }
  Currency outerTotal;
  for (int t = 0; t < rates.count(); ++t)
    outerTotal += tax[static_cast<size_t>(t)];
  // Every figure is known: the slip takes them together.
  c_.rates = rates;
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
  rateTax_.at(static_cast<size_t>(t)) = amount;
  target.taxLines[t].NSykdSotozei = amount;
  target.taxLines[t].NSykdHasu = Currency();
  Currency total;
  for (int k = 0; k < c_.rates.count(); ++k)
    total += rateTax_[static_cast<size_t>(k)];
  target.header.NSykhKingaku2 = total;
}

void SlipArithmetic::TakeRateTaxesFromTaxLines() {
  rateTax_.fill({});
  const ShipmentSlipBlock& block = c_.slip.working();
  for (int t = 0; t < c_.rates.count() && t < ShipmentSlipBlock::kTaxLines; ++t)
    rateTax_[static_cast<size_t>(t)] = block.taxLines[t].NSykdSotozei;
}

void SlipArithmetic::CalcTaxTotals() {
  Currency inner;
  const int16_t mode = header().NSykhTax;
  if (mode >= 1 && mode <= 3) {
    for (int i = 0; i < ShipmentSlip::kLines; ++i) {
      const ShipmentSlipLine& l = c_.slip.line(i);
      if (c_.slip.IsLineUsed(i) && l.NSykdTaxRate != Currency() &&
          c_.rates.Find(l.NSykdTaxRate, LineCodeKind(l)) >= 0)
        inner += l.NSykdUchizei;
    }
  }
  c_.slip.header().NSykhKingaku3 = inner;
}

Currency SlipArithmetic::SumLineAmounts() const {
  Currency sum;
  for (int i = 0; i < ShipmentSlip::kLines; ++i)
    if (c_.slip.IsLineUsed(i))
      sum += c_.slip.line(i).NSykdKingaku;
  return sum;
}

Currency SlipArithmetic::SumLineCosts() const {
  Currency sum;
  for (int i = 0; i < ShipmentSlip::kLines; ++i)
    if (c_.slip.IsLineUsed(i))
      sum += c_.slip.line(i).NSykdGenka;
  return sum;
}

Currency SlipArithmetic::SumLineProfits() const {
  Currency sum;
  for (int i = 0; i < ShipmentSlip::kLines; ++i)
    if (c_.slip.IsLineUsed(i))
      sum += c_.slip.line(i).NSykdArari;
  return sum;
}

Currency SlipArithmetic::CalcProfitRate(Currency profit, Currency amount) {
  if (profit == Currency() || amount == Currency())
    return {};
  // The product first: dividing first would drop the digits a rate of one decimal needs.
  const Currency rate = nuvtools::RoundCurrency(nuvtools::CurrencyDivide(profit * kHundred, amount),
                                                1, nuvtools::kRoundHalfUp);
  return std::clamp(rate, -kRateLimit, kRateLimit);
}

Currency SlipArithmetic::CalcDiscountBack(Currency target, int mode, int i, Currency profitTotal) {
  const ShipmentSlipHeader& h = header();
  const ShipmentSlipLine& chosen = c_.slip.line(i);
  const Currency k1 = h.NSykhKingaku1;
  const Currency k2 = h.NSykhKingaku2;
  const Currency k3 = h.NSykhKingaku3;
  switch (mode) {
    case 0:
      return target - (k1 - chosen.NSykdKingaku);
    case 1: {
      const Currency gross = target - ((k1 + k2) - (chosen.NSykdKingaku + chosen.NSykdSotozei));
      if (h.NSykhTax == 0 || chosen.NSykdKomi != 0)
        return gross;
      const Currency rate = chosen.NSykdTaxRate;
      const Currency tax = Round(nuvtools::CurrencyDivide(gross * rate, rate + kOne), 0);
      discountGross_ = gross;
      discountTax_ = tax;
      return gross - tax;
    }
    case 2:
      return target - (profitTotal - chosen.NSykdArari);
    case 3: {
      Currency discounts;
      Currency costs;
      const Currency rate = chosen.NSykdTaxRate;
      for (int n = 0; n < ShipmentSlip::kLines; ++n) {
        if (!c_.slip.IsLineUsed(n))
          continue;
        const ShipmentSlipLine& l = c_.slip.line(n);
        if (l.NSykdMkbn == kDiscount)
          discounts += l.NSykdKingaku - l.NSykdUchizei;
        Currency cost = l.NSykdGenka;
        if (l.NSykdKomi == 1 && h.NSykhTax != 0)
          RemoveIncludedTax(rate, cost, 0);
        costs += cost;
      }
      const Currency sales = nuvtools::CurrencyDivide(costs * kHundred, kHundred - target);
      return nuvtools::RoundCurrency(sales - (k1 - k3 - discounts - chosen.NSykdKingaku), 0,
                                     nuvtools::kRoundHalfUp);
    }
    case 9: {
      const Currency value = discountGross_ - discountTax_;
      const Currency reached = k1 + k2;
      if (reached == target)
        return value;
      return reached > target ? value - kOne : value + kOne;
    }
    default:
      return target;
  }
}

Currency SlipArithmetic::CalcLineProfit(int i) {
  ShipmentSlipLine& l = c_.slip.line(i);
  const Currency net = l.NSykdKingaku - l.NSykdUchizei;
  Currency cost = l.NSykdGenka;
  const bool goods = l.NSykdMkbn == kGoods || l.NSykdMkbn == kService;
  if (goods && header().NSykhTax != 0 && l.NSykdTaxCode.view() != u"F0" && l.NSykdKomi == 1)
    RemoveIncludedTax(l.NSykdTaxRateShi, cost, 0);
  Currency profit;
  if (goods)
    profit = net - cost;
  else if (l.NSykdMkbn == kPricedNote)
    profit = net;
  l.NSykdArari = profit;
  return CalcProfitRate(profit, net);
}

bool SlipArithmetic::CheckRange(Currency quantity, Currency price, int16_t rounding,
                                int32_t message, Currency& out) const {
  Currency figure;
  // A product beyond the currency itself is out of range as well.
  if (com::SUCCEEDED(nuvtools::TryAmountOfQuantity(quantity, price, rounding, figure)) &&
      Within(figure)) {
    out = figure;
    return true;
  }
  c_.showWarning(message);
  return false;
}

bool SlipArithmetic::CheckLineAmountRange(Currency quantity, Currency price, int16_t rounding,
                                          Currency& out) const {
  return CheckRange(quantity, price, rounding, kLineAmountMessage, out);
}

bool SlipArithmetic::CheckLineCostRange(Currency quantity, Currency price, int16_t rounding,
                                        Currency& out) const {
  return CheckRange(quantity, price, rounding, kLineCostMessage, out);
}

bool SlipArithmetic::CheckLineBaikaRange(Currency quantity, Currency price, int16_t rounding,
                                         Currency& out) const {
  return CheckRange(quantity, price, rounding, kLineBaikaMessage, out);
}

bool SlipArithmetic::CheckTotalsRange(int32_t& message) const {
  const Currency amounts = SumLineAmounts();
  const Currency costs = SumLineCosts();
  Currency total;
  const bool totalFits =
      com::SUCCEEDED(nuvtools::TryCurrencyAdd(amounts, header().NSykhKingaku2, total));
  if (!Within(amounts) || !Within(costs) || !totalFits || !Within(total)) {
    message = kTotalsMessage;
    return false;
  }
  return true;
}

std::string SlipArithmetic::FormatAmountText(Currency amount) {
  const std::string text = slipkit::ToolsText::AmountDisplayText(amount.ToText());
  return text == "0" ? std::string() : text;
}

std::string SlipArithmetic::FormatNumberText(std::string_view text, int digits) {
  const std::string filled =
      slipkit::ToolsText::ZeroFilledCode(text, static_cast<size_t>(std::max(digits, 0)));
  return filled == "0" ? std::string() : filled;
}

bool SlipArithmetic::IsZeroText(std::u16string_view text) {
  return std::ranges::all_of(text, [](char16_t c) { return c == u'0'; });
}

}  // namespace j9460
