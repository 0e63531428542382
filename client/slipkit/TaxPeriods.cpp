/*
 * Reads tax-rate rows into TaxPeriod values and searches them by date. The searches rest on two
 * scans, one stopping at the first match and one keeping the last. Both start at slot 1, which
 * leaves 0 free to mean that no period matched.
 */
#include "client/slipkit/TaxPeriods.h"

#include "platform/com/Text.h"
#include "platform/rs/CWrapRs.h"
#include "platform/tools/NumericValues.h"

namespace slipkit {

namespace {

bool HoldsDate(const TaxPeriod& period, int32_t date) {
  // With periods 100 to 200 and 200 to 300, date 200 belongs to the second alone. An empty slot
  // has both bounds 0, and no date is both at least 0 and below 0.
  return period.NTaxRateStartDate <= date && date < period.NTaxRateEndDate;
}

int FirstHolding(std::span<const TaxPeriod> periods, int32_t date) {
  for (size_t i = 1; i < periods.size(); ++i)
    if (HoldsDate(periods[i], date))
      return static_cast<int>(i);
  return 0;
}

int LastHolding(std::span<const TaxPeriod> periods, int32_t date) {
  int found = 0;
  for (size_t i = 1; i < periods.size(); ++i)
    if (HoldsDate(periods[i], date))
      found = static_cast<int>(i);
  return found;
}

}  // namespace

TaxPeriod ReadTaxPeriod(const nuvrs::CWrapRs& rows) {
  TaxPeriod period;
  period.NTaxRateKbn = nuvtools::ShortValue(rows.get_value("NTaxRateKbn"));
  period.NTaxRateRate = nuvtools::AmountValue(rows.get_value("NTaxRateRate"));
  period.NTaxRateMei = com::text::ToUtf16(rows.get_trimmedstr("NTaxRateMei"));
  period.NTaxRateStartDate = nuvtools::LongValue(rows.get_value("NTaxRateStartDate"));
  period.NTaxRateEndDate = nuvtools::LongValue(rows.get_value("NTaxRateEndDate"));
  const com::Variant updated = rows.get_value("NTaxRateUpdateTime");
  // Null and empty are caught before the conversion to a number.
  period.NTaxRateUpdateTime = updated.IsNull() || updated.IsEmpty() ? 0 : updated.ToR8();
  period.NTaxRateReducedTaxFlg = nuvtools::ShortValue(rows.get_value("NTaxRateReducedTaxFlg"));
  period.NTaxRateReducedTaxRate = nuvtools::AmountValue(rows.get_value("NTaxRateReducedTaxRate"));
  return period;
}

void SelectTaxPeriod(std::span<const TaxPeriod> periods, int32_t date, int& current) {
  if (const int slot = FirstHolding(periods, date); slot != 0)
    current = slot - 1;
}

com::Currency TaxRateOfDate(std::span<const TaxPeriod> periods, int32_t date, bool useRates,
                            bool reduced) {
  if (!useRates)
    return {};
  const int slot = FirstHolding(periods, date);
  if (slot == 0)
    return {};
  const TaxPeriod& period = periods[static_cast<size_t>(slot)];
  // Both the period's flag and the caller's request are needed; a reduced request in a period
  // without the flag gets the normal rate.
  return period.NTaxRateReducedTaxFlg == 1 && reduced ? period.NTaxRateReducedTaxRate
                                                      : period.NTaxRateRate;
}

int TaxPeriodOfDate(std::span<const TaxPeriod> periods, int32_t date) {
  return FirstHolding(periods, date);
}

bool IsSameTaxPeriod(std::span<const TaxPeriod> periods, int32_t date1, int32_t date2) {
  // When slots 1 and 3 both hold a date, this compares slot 3, whereas TaxPeriodOfDate answers 1.
  return LastHolding(periods, date1) == LastHolding(periods, date2);
}

}  // namespace slipkit
