// The periods of the tax-rate table as a slip screen keeps them: slot k holds the k-th row of the
// table (k from 0). The date searches consult slots 1 on, never slot 0, and a row with a reduced
// rate leaves the slot after it empty (an empty slot holds no date), as the screens' loaders
// fill them. A period holds the dates from its start date up to, not including, its end date.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/com/Currency.h"

namespace nuvrs {
class CWrapRs;
}

namespace slipkit {

struct TaxPeriod {
  int16_t NTaxRateKbn = 0;
  com::Currency NTaxRateRate;
  std::u16string NTaxRateMei;
  int32_t NTaxRateStartDate = 0;
  int32_t NTaxRateEndDate = 0;
  double NTaxRateUpdateTime = 0;
  int16_t NTaxRateReducedTaxFlg = 0;
  com::Currency NTaxRateReducedTaxRate;
};

// The current row of the tax-rate table (a null update time read as 0).
TaxPeriod ReadTaxPeriod(const nuvrs::CWrapRs& rows);

// `current` becomes the first slot from 1 holding `date`, less one (the index of the period's
// normal rate in the tax-rate box); unchanged when no period holds the date.
void SelectTaxPeriod(std::span<const TaxPeriod> periods, int32_t date, int& current);

// The rate of the first slot from 1 holding `date`: its reduced rate when `reduced` and the
// period has one, else its rate; 0 when `useRates` is 0 or no period holds the date.
com::Currency TaxRateOfDate(std::span<const TaxPeriod> periods, int32_t date, bool useRates,
                            bool reduced);

// The first slot from 1 holding `date`; 0 when no period holds it.
int TaxPeriodOfDate(std::span<const TaxPeriod> periods, int32_t date);

// Whether the two dates fall in one period: for each the last slot from 1 holding it (0 when
// none), so two dates no period holds count as one period.
bool IsSameTaxPeriod(std::span<const TaxPeriod> periods, int32_t date1, int32_t date2);

}  // namespace slipkit
