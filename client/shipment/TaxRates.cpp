/*
 * Reads the tax-rate table into two parallel lists, periods and rates, and answers the screen's
 * questions from the rates. Load replaces both lists and the count together; Append then adds
 * entries behind them, and the lookups and the tax-line fill go no further than the count.
 */
#include "client/shipment/TaxRates.h"

#include <cstdio>

#include "platform/com/ErrorInfo.h"
#include "platform/rs/CWrapRs.h"

namespace j9460 {
namespace {

using com::Currency;

// Rates above 8 % belong to the new scheme's tax codes (kind 2), 8 % and below to the old (1).
const Currency kOldSchemeCeiling = Currency::Text("0.08");

}  // namespace

void TaxRates::Load(nuvrs::CWrapRs& rows) {
  std::array<TaxPeriod, kPlaces> periods{};
  std::array<SlipTaxRate, kPlaces> rates{};
  int count = 0;
  // Both lists take their index through this check, so a table that is too long empties the
  // members before it throws.
  const auto place = [&](int k) {
    if (k >= kPlaces) {
      periods_ = {};
      rates_ = {};
      count_ = 0;
      throw TooManyTaxRates(kTooManyRatesText);
    }
    return static_cast<size_t>(k);
  };
  int k = 0;
  if (rows.is_record_exist())
    rows.first();
  // Rows of 3 %, 5 %, 8 % and 10 % with a reduced 8 % run so: slot 0 is a period only, slots 1 to
  // 3 give rate entries 0 to 2, and the reduced rate moves k to 4 and becomes entry 3. The count
  // is then 4 and a further row would take slot 5.
  for (; !rows.is_eof(); rows.next(), ++k) {
    TaxPeriod& p = periods[place(k)];
    p = slipkit::ReadTaxPeriod(rows);
    if (k == 0)
      continue;
    // Exactly 8 % is not above the ceiling and gets kind 1.
    rates[place(k - 1)] = {0, static_cast<int16_t>(p.NTaxRateRate > kOldSchemeCeiling ? 2 : 1),
                           p.NTaxRateRate};
    ++count;
    if (p.NTaxRateReducedTaxFlg == 1) {
      ++k;
      // The slot passed over holds no period: it stays empty (this load started from none).
      rates[place(k - 1)] = {1, 2, p.NTaxRateReducedTaxRate};
      ++count;
    }
  }
  periods_ = periods;
  rates_ = rates;
  count_ = count;
}

int TaxRates::Find(Currency rate, int16_t taxCodeKbn) const {
  // Both values must match, which keeps a normal 8 % of kind 1 apart from a reduced 8 % of kind 2.
  for (int t = 0; t < count_; ++t)
    if (rates_[static_cast<size_t>(t)].Rate == rate &&
        rates_[static_cast<size_t>(t)].TaxCodeKbn == taxCodeKbn)
      return t;
  return -1;
}

bool TaxRates::Append(const SlipTaxRate& entry) {
  if (count_ >= kPlaces)
    return false;
  rates_[static_cast<size_t>(count_++)] = entry;
  return true;
}

void TaxRates::FillTaxLineRates(ShipmentSlipBlock& block) const {
  // Tax lines from the count on keep what they hold.
  for (int j = 0; j < count_; ++j) {
    block.taxLines[j].NSykdTaxRate = rates_[static_cast<size_t>(j)].Rate;
    block.taxLines[j].NSykdTaxCodeKbn = rates_[static_cast<size_t>(j)].TaxCodeKbn;
  }
}

std::vector<std::string> TaxRates::ListTexts() const {
  std::vector<std::string> texts;
  for (const SlipTaxRate& entry : rates_) {
    // Stopping, not skipping, keeps the position of a text in the list equal to the index of its
    // entry.
    if (entry.Rate <= Currency())
      break;
    // Whole percent, any fraction cut off: 0.08 gives 8.
    const int64_t percent = (entry.Rate * Currency::Int(100)).raw() / Currency::kScale;
    char text[16];
    std::snprintf(text, sizeof text, percent < 10 ? "   %d%%" : "  %d%%",
                  static_cast<int>(percent));
    texts.push_back(std::string(text) + (entry.RateKind != 0 ? "※" : ""));
  }
  return texts;
}

}  // namespace j9460
