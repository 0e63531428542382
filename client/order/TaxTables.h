// The consumption-tax tables of the order screen: the periods of the tax-rate table (slot 0 is
// loaded and never searched) and the tax-code table the slip totals run over (entries numbered
// from 1: the rates of the periods, a reduced rate as an entry of its own, and the rates met on
// lines), with the tax of each entry from the last totals run. The tax summary records of a
// slip carry the entries' rates and kinds.
#pragma once

#include <array>
#include <cstdint>

#include "client/order/OrderSlipBlock.h"
#include "client/slipkit/TaxPeriods.h"
#include "platform/com/Currency.h"
#include "platform/rs/CWrapRs.h"

namespace j5240 {

using slipkit::TaxPeriod;

struct TaxCodeEntry {
  int32_t reduced = 0;
  int16_t kind = 0;  // NJucdTaxCodeKbn: 1 standard, 2 above 8 % or reduced
  com::Currency rate;
};

class TaxTables {
 public:
  static constexpr int kPeriods = 10;
  static constexpr int kEntries = 10;

  // The start of a screen whose tax-rate table has more periods or rates than it holds.
  static constexpr char kTooManyRatesText[] =
      "消費税率の設定が多すぎるため、この画面では扱えません。\r\n"
      "税率の期間は10件まで（軽減税率を含む）にしてください。";

  // Both tables from the front's tax-rate rows, each cleared first. Rows that do not fit throw
  // com::ComError with kTooManyRatesText; what was read before them stays.
  void Load(nuvrs::CWrapRs& rows);

  // Slot k-1 of the periods: the first period from slot 1 holding `date`; unchanged when none.
  void SelectTaxPeriod(int32_t date) { slipkit::SelectTaxPeriod(periods_, date, selected_); }
  int selectedPeriod() const { return selected_; }
  // Whether the two dates lie in the same period (the first holding each; none is a period too).
  bool IsSameTaxPeriod(int32_t date1, int32_t date2) const;
  // The rate of `date`: 0 when not taxable or no period holds the date; the reduced rate when
  // asked and the period has one.
  com::Currency GetTaxRateForDate(int16_t taxable, int32_t date, int16_t reduced) const;

  const std::array<TaxPeriod, kPeriods>& periods() const { return periods_; }
  std::array<TaxPeriod, kPeriods>& periods() { return periods_; }

  // Entry k, k from 1 to count().
  const TaxCodeEntry& entry(int k) const { return entries_.at(static_cast<size_t>(k - 1)); }
  int count() const { return count_; }
  // The entry of a line's rate and kind, appended when the table has none and room (1 on);
  // 0 when the table is full.
  int FindOrAppend(const TaxCodeEntry& line);
  void ClearEntries();

  // The tax of entry k (from 1) of the last totals run and its rounding remainder.
  com::Currency& entryTax(int k) { return taxes_.at(static_cast<size_t>(k - 1)); }
  void ClearEntryTaxes() { taxes_.fill({}); }

  // Summary record k gets entry k+1's rate and kind; the records past the entries none.
  void CopyTaxCodesToSummary(OrderSlipBlock& block) const;

 private:
  bool Append(const TaxCodeEntry& entry);

  std::array<TaxPeriod, kPeriods> periods_{};
  int selected_ = 0;
  std::array<TaxCodeEntry, kEntries> entries_{};
  int count_ = 0;
  std::array<com::Currency, kEntries> taxes_{};
};

}  // namespace j5240
