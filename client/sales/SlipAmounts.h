// What the sales slip screen computes while the clerk types: each line's consumption tax, the
// slip's consumption-tax lines per rate and tax code, the tax totals, sums over the used lines,
// the profit rate, the limits and range checks of amounts, and the discount that brings a slip
// figure to a target. Every amount is a Currency; the figures the slip screens share come from
// the kit's arithmetic (slipkit::SlipCalc), which rounds as the servers do, so the form shows
// the figures the server stores.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "client/sales/SalesSlipRecords.h"
#include "client/slipkit/DiscountMemory.h"
#include "platform/tools/TaxCodeRecord.h"

namespace j6360 {

class SlipAmounts {
 public:
  static constexpr int kMaxTaxEntries = 10;
  // Amounts, costs and totals must stay strictly inside ± this.
  static constexpr int64_t kAmountLimit = 10'000'000'000;

  // One distinct pair of tax rate and tax code kind among the slip's lines.
  struct TaxEntry {
    Currency rate;
    int16_t code = 0;
    bool reduced = false;  // the reduced rate of its period
  };

  // `value` rounded at `decimals` places by the fraction code as the server rounds it.
  static Currency RoundByCode(Currency value, int16_t code, int decimals = 0);

  // The line's outer tax, inner tax and remainder for amount `amount` at `rate`.
  void CalcRowAmount(SalesSlip& slip, Currency amount, Currency rate, int line) const;
  // CalcRowAmount for every used line with its own amount and rate.
  void RecalcAllRows(SalesSlip& slip, std::span<const int32_t> used) const;

  // The tax-line entries, tax values, the slip's tax lines and the outer-tax total NDfhKingaku2.
  void CalcTaxLines(SalesSlip& slip, std::span<const int32_t> used,
                    std::span<const nuvtools::TaxCodeRecord> taxCodes);
  // The inner-tax total NDfhKingaku3 over the entries.
  void CalcInnerTaxTotal(SalesSlip& slip, std::span<const int32_t> used,
                         std::span<const nuvtools::TaxCodeRecord> taxCodes) const;

  static Currency SumRowAmounts(const SalesSlip& slip, std::span<const int32_t> used);
  static Currency SumRowCosts(const SalesSlip& slip, std::span<const int32_t> used);
  static Currency SumRowProfits(const SalesSlip& slip, std::span<const int32_t> used);
  // Gross profit / amount in per cent at one decimal, held within ±999.9; 0 when either is 0.
  static Currency CalcProfitRate(Currency grossProfit, Currency amount);

  // `amount` without the tax it includes at `rate`, and with the tax at `rate` added: the tax
  // rounded as the server rounds a price's (slipkit::WithTaxRemoved, WithTaxAdded).
  static Currency RemoveInnerTax(Currency rate, Currency amount, int16_t code, int decimals = 0);
  static Currency AddOuterTax(Currency rate, Currency amount, int16_t code, int decimals = 0);

  // The largest unit price and quantity the line takes by its decimals; a limit stays as the
  // caller set it for decimals the table does not know.
  static void GetRowLimits(const SalesSlipLine& line, Currency& unitPriceLimit,
                           Currency& quantityLimit);
  // The product of the operands as an amount under the fraction code; false when it is not
  // strictly inside ±kAmountLimit (or leaves the currency range).
  static bool ProductInRange(Currency a, Currency b, int16_t code, Currency& product);
  // 0 when the totals stay inside the limits before registration, else the message number.
  static int32_t CheckTotalsRange(const SalesSlip& slip, std::span<const int32_t> used);
  // 0 when every amount of the line (amount, cost, selling amount, profit, taxes, remainder)
  // lies strictly inside ±kAmountLimit, as a typed line's do; else the message of the first
  // that does not (1803 the cost, 1804 the selling amount, 1802 any other).
  static int32_t CheckLineAmounts(const SalesSlipLine& line);

  // The amount of discount line `line` that brings a slip figure to `target`: kind 0 amount
  // total, 1 tax-included total, 2 gross profit (of `grossTotal`), 3 profit rate in per cent,
  // 9 the correction after kind 1; any other kind answers the target. nullopt for a profit
  // rate of 100 % or more, which no discount reaches.
  std::optional<Currency> CalcDiscountReverse(const SalesSlip& slip, std::span<const int32_t> used,
                                              int kind, Currency target, int line,
                                              Currency grossTotal);

  // The entries and their taxes; the entries are reset and pre-filled when the tax periods are
  // loaded, and CalcTaxLines only appends pairs not listed yet.
  std::span<const TaxEntry> entries() const { return {entries_.data(), entryCount_}; }
  const std::array<Currency, kMaxTaxEntries>& taxValues() const { return taxValues_; }
  void ResetEntries() { entryCount_ = 0; }
  bool AddEntry(TaxEntry entry);
  void ClearTaxValues() { taxValues_.fill(Currency()); }
  void SetTaxValues(const std::array<Currency, kMaxTaxEntries>& values) { taxValues_ = values; }
  // The clerk's tax of entry i (the slip's tax corrected by hand); an index past the table is
  // ignored.
  void SetTaxValue(size_t i, Currency value) {
    if (i < taxValues_.size())
      taxValues_[i] = value;
  }

  // The company's inner-remainder setting: 1 keeps the inner tax's remainder on the line.
  void set_innerRemainder(int16_t value) { innerRemainder_ = value; }

 private:
  int FindEntry(Currency rate, int16_t code) const;
  static int16_t LineTaxKind(const SalesSlipLine& line,
                             std::span<const nuvtools::TaxCodeRecord> taxCodes);

  std::array<TaxEntry, kMaxTaxEntries> entries_{};
  size_t entryCount_ = 0;
  std::array<Currency, kMaxTaxEntries> taxValues_{};
  int16_t innerRemainder_ = 0;
  // What kind 1 remembers for the correction of kind 9.
  slipkit::DiscountMemory discountMemory_;
};

}  // namespace j6360
