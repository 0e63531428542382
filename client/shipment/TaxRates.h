// The shipment screen's tax rates: the periods of the tax-rate table and the rates a slip uses
// (`SlipTaxRates`), 20 places each, filled by one counter as the table is read: slot k of the
// periods holds the k-th row (a row with a reduced rate takes the slot after it too, which stays
// empty), and the normal rate of period slot k is rate entry k - 1 (the first row is a period
// but never a rate). The slip totals append the rates lines use that the list lacks. Tax line j
// of a slip carries entry j's rate and tax-code kind.
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "client/shipment/ScreenConstants.h"
#include "client/shipment/ShipmentSlipBlock.h"
#include "client/slipkit/TaxPeriods.h"
#include "platform/com/Currency.h"

namespace nuvrs {
class CWrapRs;
}

namespace j9460 {

using slipkit::TaxPeriod;

// One rate the slip uses: 0 normal or 1 reduced, the tax-code kind (NSykdTaxCodeKbn), the rate.
struct SlipTaxRate {
  int32_t RateKind = 0;
  int16_t TaxCodeKbn = 0;
  com::Currency Rate;

  friend bool operator==(const SlipTaxRate&, const SlipTaxRate&) = default;
};

// A tax-rate table of more periods and reduced rates than the screen's places.
class TooManyTaxRates : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class TaxRates {
 public:
  static constexpr int kPlaces = kTaxRatePlaces;

  // A table with more periods and reduced rates than the 20 places.
  static constexpr char kTooManyRatesText[] =
      "消費税率の設定が多すぎるため、この画面では扱えません。\r\n"
      "税率の期間は20件まで（軽減税率を含む）にしてください。";

  // Both tables from the tax-rate rows (ordered by kind, then start date), each cleared first.
  // Nothing of an earlier load stays: an empty answer leaves both empty. A table that does not
  // fit throws TooManyTaxRates (kTooManyRatesText) and leaves both empty.
  void Load(nuvrs::CWrapRs& rows);

  const std::array<TaxPeriod, kPlaces>& periods() const { return periods_; }
  const std::array<SlipTaxRate, kPlaces>& rates() const { return rates_; }
  int count() const { return count_; }
  int currentTaxPeriod() const { return current_; }
  void SetCurrentTaxPeriod(int index) { current_ = index; }

  // The entry of `rate` with the tax-code kind, -1 when the list has none.
  int Find(com::Currency rate, int16_t taxCodeKbn) const;
  // Appends an entry; false when the 20 places are taken.
  bool Append(const SlipTaxRate& entry);

  com::Currency GetTaxRateForDate(int16_t enabled, int32_t date, int16_t reduced) const {
    return slipkit::TaxRateOfDate(periods_, date, enabled != 0, reduced != 0);
  }
  void SelectTaxPeriod(int32_t date) { slipkit::SelectTaxPeriod(periods_, date, current_); }
  bool IsSameTaxPeriod(int32_t date1, int32_t date2) const {
    return slipkit::IsSameTaxPeriod(periods_, date1, date2);
  }

  // Tax line j of `block` takes entry j's rate and tax-code kind, for each entry listed.
  void FillTaxLineRates(ShipmentSlipBlock& block) const;
  // The rate box's entries while their rate is above 0: "   8%", "  10%", a reduced one ending
  // in "※".
  std::vector<std::string> ListTexts() const;

 private:
  std::array<TaxPeriod, kPlaces> periods_{};
  std::array<SlipTaxRate, kPlaces> rates_{};
  int count_ = 0;
  int current_ = 0;
};

}  // namespace j9460
