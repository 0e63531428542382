/*
 * Works out the taxes, totals and limits of a sales slip, leaving the shared arithmetic to the
 * slip kit and choosing which lines and settings go into it. Callers pass the used-line flags with
 * the slip, and lines not flagged are left out of the taxes and sums. CalcTaxLines lists the
 * distinct pairs of rate and tax code kind, and the entry table, the tax values and the slip's tax
 * lines share one index. CalcInnerTaxTotal and CheckTotalsRange read what it leaves behind, so it
 * has to run before them.
 */
#include "client/sales/SlipAmounts.h"

#include "client/slipkit/PriceTax.h"
#include "client/slipkit/SlipCalc.h"
#include "platform/tools/Rounding.h"
#include "platform/tools/TaxCodes.h"

namespace j6360 {
namespace {

using Calc = slipkit::SlipCalc<SalesSlipHeaderColumns, SalesSlipLineColumns>;

// A line outside the span counts as unused, so a short or empty span is accepted. Only the value 1
// marks a used line.
bool IsUsedLine(std::span<const int32_t> used, int line) {
  return line >= 0 && static_cast<size_t>(line) < used.size() && used[line] == 1;
}

// The kit's arithmetic over the slip's detail lines: a tax-included line keeps its remainder by
// the company's setting, and the profit-rate discount takes each line's own rate out of its cost.
Calc CalcOf(const SalesSlip& slip, int16_t innerRemainder) {
  return Calc(slip.header, std::span(slip.lines),
              {.keepInnerRemainder = innerRemainder == 1, .costTaxAtOwnRate = true});
}

// The predicate copies the span, not the flags, so the caller's flag array must outlive it.
auto UsedOf(std::span<const int32_t> used) {
  return [used](int n) { return IsUsedLine(used, n); };
}

}  // namespace

Currency SlipAmounts::RoundByCode(Currency value, int16_t code, int decimals) {
  return slipkit::RoundedTax(value, code, decimals);
}

// `line` is not checked here and must be a valid detail index. The amount and rate are the
// caller's and need not equal those stored on the line.
void SlipAmounts::CalcRowAmount(SalesSlip& slip, Currency amount, Currency rate, int line) const {
  CalcOf(slip, innerRemainder_).LineTax(slip.lines[line], amount, rate);
}

// Lines not in use are passed over and keep the tax figures they had.
void SlipAmounts::RecalcAllRows(SalesSlip& slip, std::span<const int32_t> used) const {
  for (int n = 0; n < SalesSlip::kLines; ++n) {
    if (IsUsedLine(used, n))
      CalcRowAmount(slip, slip.lines[n].NDfKingaku, slip.lines[n].NDfTaxRate, n);
  }
}

// A tax code on the line wins over its stored kind: the kind is then looked up in the table, and
// the stored one serves only when the code is empty.
int16_t SlipAmounts::LineTaxKind(const SalesSlipLine& line,
                                 std::span<const nuvtools::TaxCodeRecord> taxCodes) {
  if (line.NDfTaxCode.empty())
    return line.NDfTaxCodeKbn;
  return nuvtools::TaxCodeKind(taxCodes, line.NDfTaxCode.Utf8());
}

// Both rate and code must match exactly; the reduced flag is not compared.
int SlipAmounts::FindEntry(Currency rate, int16_t code) const {
  for (size_t i = 0; i < entryCount_; ++i) {
    if (entries_[i].rate == rate && entries_[i].code == code)
      return static_cast<int>(i);
  }
  return -1;
}

// Does not look for duplicates, so the caller tries FindEntry first. With ten pairs listed it
// answers false and the table stays as it was.
bool SlipAmounts::AddEntry(TaxEntry entry) {
  if (entryCount_ >= entries_.size())
    return false;
  entries_[entryCount_++] = entry;
  return true;
}

void SlipAmounts::CalcTaxLines(SalesSlip& slip, std::span<const int32_t> used,
                               std::span<const nuvtools::TaxCodeRecord> taxCodes) {
  // Taxes set by hand through SetTaxValue are dropped here, so a correction has to be applied
  // after this calculation.
  ClearTaxValues();
  for (int n = 0; n < SalesSlip::kLines; ++n) {
    const SalesSlipLine& row = slip.lines[n];
    // A line at rate zero adds no entry of its own.
    if (!IsUsedLine(used, n) || row.NDfTaxRate == Currency())
      continue;
    const int16_t kind = LineTaxKind(row, taxCodes);
    if (FindEntry(row.NDfTaxRate, kind) < 0)
      AddEntry({row.NDfTaxRate, kind});
  }
  const int16_t method = slip.header.NDfhTax;
  Currency total;
  const Calc calc = CalcOf(slip, innerRemainder_);
  // Runs over every listed pair, including those listed earlier that no line has now, so each
  // entry keeps its tax line's position.
  for (size_t i = 0; i < entryCount_; ++i) {
    const TaxEntry entry = entries_[i];
    const slipkit::RateTax tax =
        calc.TaxOfRate(entry.rate, UsedOf(used), [&](const SalesSlipLine& row) {
          // Comparing the kind as well keeps one rate under two tax codes apart: rate 8 with kinds
          // 1 and 2 fills two tax lines.
          return row.NDfTaxRate == entry.rate && LineTaxKind(row, taxCodes) == entry.code;
        });
    SalesSlipLine& taxLine = slip.taxLines[i];
    taxLine.NDfTaxRate = entry.rate;
    taxLine.NDfTaxCodeKbn = entry.code;
    // Only methods 1 to 3 charge the tax to the slip. With taxes of 800 and 160, method 2 gives a
    // total of 960; method 0 gives 0, though the tax lines below still receive 800 and 160.
    taxValues_[i] = method >= 1 && method <= 3 ? tax.tax : Currency();
    taxLine.NDfSotozei = tax.tax;
    taxLine.NDfHasu = tax.remainder;
    total += taxValues_[i];
  }
  slip.header.NDfhKingaku2 = total;
}

void SlipAmounts::CalcInnerTaxTotal(SalesSlip& slip, std::span<const int32_t> used,
                                    std::span<const nuvtools::TaxCodeRecord> taxCodes) const {
  slip.header.NDfhKingaku3 =
      CalcOf(slip, innerRemainder_).InnerTaxTotal(UsedOf(used), [&](const SalesSlipLine& row) {
        // A line whose pair is not in the entry table is left out of the total; this method adds
        // no entries itself.
        return FindEntry(row.NDfTaxRate, LineTaxKind(row, taxCodes)) >= 0;
      });
}

Currency SlipAmounts::SumRowAmounts(const SalesSlip& slip, std::span<const int32_t> used) {
  // The sums add figures already stored on the lines, so the lines must be calculated beforehand;
  // they pass 0 for the remainder setting.
  return CalcOf(slip, 0).Sum(UsedOf(used), &SalesSlipLine::NDfKingaku);
}

Currency SlipAmounts::SumRowCosts(const SalesSlip& slip, std::span<const int32_t> used) {
  return CalcOf(slip, 0).Sum(UsedOf(used), &SalesSlipLine::NDfGenka);
}

Currency SlipAmounts::SumRowProfits(const SalesSlip& slip, std::span<const int32_t> used) {
  return CalcOf(slip, 0).Sum(UsedOf(used), &SalesSlipLine::NDfArari);
}

Currency SlipAmounts::CalcProfitRate(Currency grossProfit, Currency amount) {
  return slipkit::ProfitRate(grossProfit, amount);
}

// At ten per cent, 1100 becomes 1000 here, and AddOuterTax turns 1000 into 1100.
Currency SlipAmounts::RemoveInnerTax(Currency rate, Currency amount, int16_t code, int decimals) {
  return slipkit::WithTaxRemoved(rate, amount, code, decimals);
}

Currency SlipAmounts::AddOuterTax(Currency rate, Currency amount, int16_t code, int decimals) {
  return slipkit::WithTaxAdded(rate, amount, code, decimals);
}

void SlipAmounts::GetRowLimits(const SalesSlipLine& line, Currency& unitPriceLimit,
                               Currency& quantityLimit) {
  // The two tables are independent: a price with 2 decimals and a quantity with none give
  // 1,000,000 and 10,000,000. Quantity limits fall tenfold per decimal, but the first price step
  // is a hundredfold.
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
  return slipkit::AmountInBounds(a, b, code, product);
}

int32_t SlipAmounts::CheckTotalsRange(const SalesSlip& slip, std::span<const int32_t> used) {
  // The sums are taken afresh from the lines, while the tax is the header total as last written.
  return slipkit::TotalsInBounds(SumRowAmounts(slip, used), SumRowCosts(slip, used),
                                 slip.header.NDfhKingaku2, true)
             ? 0
             : slipkit::kTotalsOutOfBounds;
}

int32_t SlipAmounts::CheckLineAmounts(const SalesSlipLine& line) {
  const Currency limit = Currency::Int(kAmountLimit);
  const struct {
    Currency value;
    int32_t message;
  } amounts[] = {{line.NDfKingaku, slipkit::kAmountOutOfBounds},
                 {line.NDfGenka, slipkit::kCostOutOfBounds},
                 {line.NDfBaika, slipkit::kSellingAmountOutOfBounds},
                 {line.NDfArari, slipkit::kAmountOutOfBounds},
                 {line.NDfSotozei, slipkit::kAmountOutOfBounds},
                 {line.NDfUchizei, slipkit::kAmountOutOfBounds},
                 {line.NDfHasu, slipkit::kAmountOutOfBounds}};
  // The order of the table decides the message: with cost and profit both too large, the cost is
  // reported. An amount of 9,999,999,999 passes and 10,000,000,000 is refused, and the same holds
  // below zero.
  for (const auto& a : amounts) {
    if (a.value >= limit || a.value <= -limit)
      return a.message;
  }
  return 0;
}

std::optional<Currency> SlipAmounts::CalcDiscountReverse(const SalesSlip& slip,
                                                         std::span<const int32_t> used, int kind,
                                                         Currency target, int line,
                                                         Currency grossTotal) {
  if (line < 0 || line >= SalesSlip::kLines)
    return std::nullopt;
  // The discount memory is handed over for change, which is why this method is not const: a kind 9
  // call relies on the kind 1 call made before it on the same object.
  return CalcOf(slip, innerRemainder_)
      .DiscountBack(UsedOf(used), kind, target, line, grossTotal, discountMemory_);
}

}  // namespace j6360
