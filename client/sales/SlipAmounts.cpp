#include "client/sales/SlipAmounts.h"

#include "client/slipkit/PriceTax.h"
#include "platform/tools/Rounding.h"
#include "platform/tools/TaxCodes.h"

namespace j6360 {
namespace {

const Currency kOne = Currency::Int(1);
const Currency kHundred = Currency::Int(100);

bool IsUsed(std::span<const int32_t> used, int line) {
  return line >= 0 && static_cast<size_t>(line) < used.size() && used[line] == 1;
}

// The tax a tax-including amount holds at `rate`, unrounded.
Currency InnerTaxOf(Currency amount, Currency rate) {
  return amount * rate / (kOne + rate);
}

}  // namespace

std::optional<int> SlipAmounts::RoundModeOfCode(int16_t code) {
  switch (code) {
    case 0:
      return nuvtools::kRoundDown;
    case 1:
      return nuvtools::kRoundUp;
    case 2:
      return nuvtools::kRoundHalfUp;
    default:
      return std::nullopt;
  }
}

Currency SlipAmounts::RoundByCode(Currency value, int16_t code, int decimals) {
  const std::optional<int> mode = RoundModeOfCode(code);
  return mode ? nuvtools::RoundCurrency(value, decimals, *mode) : value;
}

void SlipAmounts::CalcRowAmount(SalesSlip& slip, Currency amount, Currency rate, int line) const {
  SalesSlipLine& row = slip.lines[line];
  row.NDfSotozei = row.NDfUchizei = row.NDfHasu = Currency();
  if (amount.ToInt64() == 0)
    return;
  const int16_t code = slip.header.NDfhNTmsmHasu;
  const Currency outer = amount * (kOne + rate) - amount;
  const Currency inner = InnerTaxOf(amount, rate);
  const Currency outerRounded = RoundByCode(outer, code);
  const Currency innerRounded = RoundByCode(inner, code);
  if (slip.header.NDfhTax == 0 || row.NDfTax == 0)
    return;
  if (row.NDfKomi == 0) {
    row.NDfSotozei = outerRounded;
    row.NDfHasu = outer - outerRounded;
  } else if (row.NDfKomi == 1) {
    row.NDfUchizei = innerRounded;
    if (innerRemainder_ == 1 && slip.header.NDfhTax != 3)
      row.NDfHasu = inner - innerRounded;
  }
}

void SlipAmounts::RecalcAllRows(SalesSlip& slip, std::span<const int32_t> used) const {
  for (int n = 0; n < SalesSlip::kLines; ++n) {
    if (IsUsed(used, n))
      CalcRowAmount(slip, slip.lines[n].NDfKingaku, slip.lines[n].NDfTaxRate, n);
  }
}

int16_t SlipAmounts::LineTaxKind(const SalesSlipLine& line,
                                 std::span<const nuvtools::TaxCodeRecord> taxCodes) {
  if (line.NDfTaxCode.empty())
    return line.NDfTaxCodeKbn;
  return nuvtools::TaxCodeKind(taxCodes, line.NDfTaxCode.Utf8());
}

int SlipAmounts::FindEntry(Currency rate, int16_t code) const {
  for (size_t i = 0; i < entryCount_; ++i) {
    if (entries_[i].rate == rate && entries_[i].code == code)
      return static_cast<int>(i);
  }
  return -1;
}

bool SlipAmounts::AddEntry(TaxEntry entry) {
  if (entryCount_ >= entries_.size())
    return false;
  entries_[entryCount_++] = entry;
  return true;
}

void SlipAmounts::CalcTaxLines(SalesSlip& slip, std::span<const int32_t> used,
                               std::span<const nuvtools::TaxCodeRecord> taxCodes) {
  ClearTaxValues();
  for (int n = 0; n < SalesSlip::kLines; ++n) {
    const SalesSlipLine& row = slip.lines[n];
    if (!IsUsed(used, n) || row.NDfTaxRate == Currency())
      continue;
    const int16_t kind = LineTaxKind(row, taxCodes);
    if (FindEntry(row.NDfTaxRate, kind) < 0)
      AddEntry({row.NDfTaxRate, kind});
  }
  const int16_t method = slip.header.NDfhTax;
  const int16_t code = slip.header.NDfhNTmsmHasu;
  Currency total;
  for (size_t i = 0; i < entryCount_; ++i) {
    Currency base, outerSum, remainderSum;
    for (int n = 0; n < SalesSlip::kLines; ++n) {
      const SalesSlipLine& row = slip.lines[n];
      if (!IsUsed(used, n) || row.NDfTaxRate != entries_[i].rate ||
          LineTaxKind(row, taxCodes) != entries_[i].code)
        continue;
      if (row.NDfTax != 0 && row.NDfKomi == 0)
        base += row.NDfKingaku;
      outerSum += row.NDfSotozei;
      remainderSum += row.NDfHasu;
    }
    SalesSlipLine& taxLine = slip.taxLines[i];
    taxLine.NDfTaxRate = entries_[i].rate;
    taxLine.NDfTaxCodeKbn = entries_[i].code;
    if (method == 1 || method == 2) {
      const Currency tax = base * entries_[i].rate;
      taxValues_[i] = RoundByCode(tax, code);
      taxLine.NDfSotozei = taxValues_[i];
      taxLine.NDfHasu = tax - taxValues_[i];
    } else if (method == 3) {
      taxValues_[i] = outerSum;
      taxLine.NDfSotozei = outerSum;
      taxLine.NDfHasu = remainderSum;
    } else {
      taxLine.NDfSotozei = taxLine.NDfHasu = Currency();
    }
    total += taxValues_[i];
  }
  slip.header.NDfhKingaku2 = total;
}

void SlipAmounts::CalcInnerTaxTotal(SalesSlip& slip, std::span<const int32_t> used,
                                    std::span<const nuvtools::TaxCodeRecord> taxCodes) const {
  Currency total;
  const int16_t method = slip.header.NDfhTax;
  if (method >= 1 && method <= 3) {
    for (int n = 0; n < SalesSlip::kLines; ++n) {
      const SalesSlipLine& row = slip.lines[n];
      if (IsUsed(used, n) && FindEntry(row.NDfTaxRate, LineTaxKind(row, taxCodes)) >= 0)
        total += row.NDfUchizei;
    }
  }
  slip.header.NDfhKingaku3 = total;
}

Currency SlipAmounts::SumRowAmounts(const SalesSlip& slip, std::span<const int32_t> used) {
  Currency sum;
  for (int n = 0; n < SalesSlip::kLines; ++n)
    if (IsUsed(used, n))
      sum += slip.lines[n].NDfKingaku;
  return sum;
}

Currency SlipAmounts::SumRowCosts(const SalesSlip& slip, std::span<const int32_t> used) {
  Currency sum;
  for (int n = 0; n < SalesSlip::kLines; ++n)
    if (IsUsed(used, n))
      sum += slip.lines[n].NDfGenka;
  return sum;
}

Currency SlipAmounts::SumRowProfits(const SalesSlip& slip, std::span<const int32_t> used) {
  Currency sum;
  for (int n = 0; n < SalesSlip::kLines; ++n)
    if (IsUsed(used, n))
      sum += slip.lines[n].NDfArari;
  return sum;
}

Currency SlipAmounts::CalcProfitRate(Currency grossProfit, Currency amount) {
  if (grossProfit == Currency() || amount == Currency())
    return Currency();
  const Currency limit = Currency::Text("999.9");
  Currency rate;
  // A quotient beyond the currency range is far beyond the limit too.
  if (com::FAILED(Currency::Divide(grossProfit, amount, rate)) ||
      com::FAILED(Currency::Multiply(rate, kHundred, rate)))
    return (grossProfit < Currency()) != (amount < Currency()) ? -limit : limit;
  rate = nuvtools::RoundCurrency(rate, 1, nuvtools::kRoundHalfUp);
  if (rate >= Currency::Int(1000))
    return limit;
  if (rate <= Currency::Int(-1000))
    return -limit;
  return rate;
}

Currency SlipAmounts::RemoveInnerTax(Currency rate, Currency amount, int16_t code, int decimals) {
  return slipkit::WithTaxRemoved(rate, amount, code, decimals);
}

Currency SlipAmounts::AddOuterTax(Currency rate, Currency amount, int16_t code, int decimals) {
  return slipkit::WithTaxAdded(rate, amount, code, decimals);
}

void SlipAmounts::GetRowLimits(const SalesSlipLine& line, Currency& unitPriceLimit,
                               Currency& quantityLimit) {
  switch (line.NDfTketa) {
    case 0:
      unitPriceLimit = Currency::Int(1'000'000'000);
      break;
    case 1:
      unitPriceLimit = Currency::Int(10'000'000);
      break;
    case 2:
      unitPriceLimit = Currency::Int(1'000'000);
      break;
    default:
      break;
  }
  switch (line.NDfSketa) {
    case 0:
      quantityLimit = Currency::Int(10'000'000);
      break;
    case 1:
      quantityLimit = Currency::Int(1'000'000);
      break;
    case 2:
      quantityLimit = Currency::Int(100'000);
      break;
    case 3:
      quantityLimit = Currency::Int(10'000);
      break;
    default:
      break;
  }
}

bool SlipAmounts::ProductInRange(Currency a, Currency b, int16_t code, Currency& product) {
  if (com::FAILED(nuvtools::TryAmountOfQuantity(a, b, code, product)))
    return false;
  const Currency limit = Currency::Int(kAmountLimit);
  return product > -limit && product < limit;
}

int32_t SlipAmounts::CheckTotalsRange(const SalesSlip& slip, std::span<const int32_t> used) {
  const Currency limit = Currency::Int(kAmountLimit);
  const auto outside = [&](Currency value) { return value >= limit || value <= -limit; };
  const Currency amounts = SumRowAmounts(slip, used);
  if (outside(amounts) || outside(SumRowCosts(slip, used)) ||
      outside(amounts + slip.header.NDfhKingaku2))
    return 1805;
  return 0;
}

int32_t SlipAmounts::CheckLineAmounts(const SalesSlipLine& line) {
  const Currency limit = Currency::Int(kAmountLimit);
  const struct {
    Currency value;
    int32_t message;
  } amounts[] = {{line.NDfKingaku, 1802}, {line.NDfGenka, 1803},   {line.NDfBaika, 1804},
                 {line.NDfArari, 1802},   {line.NDfSotozei, 1802}, {line.NDfUchizei, 1802},
                 {line.NDfHasu, 1802}};
  for (const auto& a : amounts) {
    if (a.value >= limit || a.value <= -limit)
      return a.message;
  }
  return 0;
}

// The slip's cost over the used lines, a tax-including line's cost taken without the tax at the
// line's own rate.
Currency SlipAmounts::CostWithoutInnerTax(const SalesSlip& slip, std::span<const int32_t> used) {
  Currency cost;
  for (int n = 0; n < SalesSlip::kLines; ++n) {
    if (!IsUsed(used, n))
      continue;
    const SalesSlipLine& row = slip.lines[n];
    if (row.NDfKomi == 1 && slip.header.NDfhTax != 0)
      cost += RemoveInnerTax(row.NDfTaxRate, row.NDfGenka, slip.header.NDfhNTmsmHasu);
    else
      cost += row.NDfGenka;
  }
  return cost;
}

Currency SlipAmounts::TaxIncludedDiscount(const SalesSlip& slip, Currency target, int line) {
  const SalesSlipLine& row = slip.lines[line];
  const Currency x = target - ((slip.header.NDfhKingaku1 + slip.header.NDfhKingaku2) -
                               (row.NDfKingaku + row.NDfSotozei));
  if (slip.header.NDfhTax == 0 || row.NDfKomi != 0)
    return x;
  rememberedX_ = x;
  rememberedTax_ = RoundByCode(InnerTaxOf(x, row.NDfTaxRate), slip.header.NDfhNTmsmHasu);
  return x - rememberedTax_;
}

std::optional<Currency> SlipAmounts::CalcDiscountReverse(const SalesSlip& slip,
                                                         std::span<const int32_t> used, int kind,
                                                         Currency target, int line,
                                                         Currency grossTotal) {
  if (line < 0 || line >= SalesSlip::kLines)
    return std::nullopt;
  const SalesSlipHeader& header = slip.header;
  const SalesSlipLine& row = slip.lines[line];
  switch (kind) {
    case 0:
      return target - (header.NDfhKingaku1 - row.NDfKingaku);
    case 1:
      return TaxIncludedDiscount(slip, target, line);
    case 2:
      return target - (grossTotal - row.NDfArari);
    case 3: {
      // A profit rate of 100 % or more needs a sale no discount can make.
      if (target >= kHundred)
        return std::nullopt;
      Currency discounted;
      for (int n = 0; n < SalesSlip::kLines; ++n) {
        if (IsUsed(used, n) && slip.lines[n].NDfMkbn == 2)
          discounted += slip.lines[n].NDfKingaku - slip.lines[n].NDfUchizei;
      }
      const Currency sales = CostWithoutInnerTax(slip, used) / (kHundred - target) * kHundred;
      const Currency others =
          header.NDfhKingaku1 - header.NDfhKingaku3 - discounted - row.NDfKingaku;
      return nuvtools::RoundCurrency(sales - others, 0, nuvtools::kRoundHalfUp);
    }
    case 9: {
      const Currency value = rememberedX_ - rememberedTax_;
      const Currency total = header.NDfhKingaku1 + header.NDfhKingaku2;
      if (total == target)
        return value;
      return total > target ? value - kOne : value + kOne;
    }
    default:
      return target;
  }
}

}  // namespace j6360
