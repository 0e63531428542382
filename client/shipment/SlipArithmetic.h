// The shipment slip's arithmetic: each line's consumption tax, the tax per rate and the slip's
// tax totals, the line gross profit, profit rates, the discount that brings a total to a target,
// the range checks of line figures and totals, and the texts of amounts.
//
// Money, quantities and rates are currency values (a rate of 8 % is 0.08) and every sum, product
// and comparison is made in currency, never in doubles, so a half unit is never lost. Taxes and
// the tax conversions of prices round to whole units (or the given decimals) by the customer's
// fraction setting of the slip (NSykhNTmsmHasu: 0 down, 1 up, 2 halves away from zero), through
// framework::RoundByFraction as the shipment server rounds them; a setting the servers do not
// know rounds halves away from zero there and here alike.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "client/shipment/ScreenConstants.h"
#include "client/shipment/ShipmentSlip.h"
#include "client/slipkit/DiscountMemory.h"
#include "platform/com/Currency.h"
#include "platform/tools/TaxCodeRecord.h"

namespace slipkit {
template <class H, class L>
class SlipCalc;
}

namespace j9460 {

class TaxRates;

class SlipArithmetic {
 public:
  // Every line figure and total lies strictly between -10^10 and 10^10.
  static constexpr int64_t kAmountBound = 10'000'000'000;
  // A line that would need a rate and tax-code kind beyond the slip's 20.
  static constexpr char kTooManySlipRatesText[] =
      "この伝票では、これ以上の税率を使うことはできません。\r\n"
      "税率と税区分の組み合わせは20件までです。";

  struct Context {
    ShipmentSlip& slip;
    TaxRates& rates;
    // The company's tax code list, which gives a line's tax code its kind.
    std::function<std::span<const nuvtools::TaxCodeRecord>()> taxCodes;
    // 1 when tax-included lines keep their rounding remainder (InnerTaxRemainderSetting).
    std::function<int16_t()> innerTaxRemainderSetting;
    std::function<void(int32_t message)> showWarning;
    std::function<void(std::string_view text)> showWarningText;
  };

  explicit SlipArithmetic(Context context) : c_(std::move(context)) {}

  // `value` rounded to `decimals` by the slip's fraction setting.
  com::Currency Round(com::Currency value, int decimals) const;

  // NSykdSotozei, NSykdUchizei and NSykdHasu of line i from `amount` at `rate`.
  void RecalcLineTax(com::Currency amount, com::Currency rate, int i);
  void RecalcAllLineTaxes();
  // A tax-excluded value made tax-included (value + round(value × rate)) and back
  // (value − round(value × rate ÷ (1 + rate))), as slipkit::WithTaxAdded and WithTaxRemoved.
  void AddTax(com::Currency rate, com::Currency& value, int decimals) const;
  void RemoveIncludedTax(com::Currency rate, com::Currency& value, int decimals) const;

  // Lists the rates the used lines take, the tax per rate, the tax lines' tax and NSykhKingaku2.
  // A line whose rate and kind would be a 21st entry refuses the whole run: the warning is shown,
  // false, and nothing changes.
  bool CalcTotals();
  // NSykhKingaku3: the included tax of the lines of the listed rates.
  void CalcTaxTotals();
  // False (the warning shown) when line i's rate and tax-code kind are new to a full list.
  bool AdmitLineRate(int i);
  com::Currency rateTaxAmount(int t) const { return rateTax_.at(static_cast<size_t>(t)); }
  void ClearRateTaxAmounts() { rateTax_.fill({}); }
  // The tax the clerk typed for the rate entry t: its tax line takes it without remainder and
  // NSykhKingaku2 becomes the sum over the listed rates.
  void SetRateTaxAmount(int t, com::Currency amount);
  // A slip just read: the tax per rate is what its tax lines hold.
  void TakeRateTaxesFromTaxLines();

  com::Currency SumLineAmounts() const;
  com::Currency SumLineCosts() const;
  com::Currency SumLineProfits() const;

  // profit ÷ amount × 100 to one decimal (halves away from zero), held to ±999.9; 0 when either
  // is 0.
  static com::Currency CalcProfitRate(com::Currency profit, com::Currency amount);
  // The value line i must take so that the total of `mode` reaches `target` (0 amounts, 1
  // amounts with outer tax, 2 gross profit, 3 a profit rate, 9 the correction after 1).
  com::Currency CalcDiscountBack(com::Currency target, int mode, int i, com::Currency profitTotal);
  // Line i's gross profit into NSykdArari; the line's profit rate.
  com::Currency CalcLineProfit(int i);

  // quantity × price under the fraction setting `rounding` (the partners' coding), as the
  // shipment server prices a line; into `out`. False with message 1802, 1803 or 1804 shown when
  // the figure is not strictly within ±10^10.
  bool CheckLineAmountRange(com::Currency quantity, com::Currency price, int16_t rounding,
                            com::Currency& out) const;
  bool CheckLineCostRange(com::Currency quantity, com::Currency price, int16_t rounding,
                          com::Currency& out) const;
  bool CheckLineBaikaRange(com::Currency quantity, com::Currency price, int16_t rounding,
                           com::Currency& out) const;
  // False with message 1805 in `message` when the amounts, the costs or the amounts with their
  // outer tax leave ±10^10.
  bool CheckTotalsRange(int32_t& message) const;

  // An amount grouped by thousands; "" for 0.
  static std::string FormatAmountText(com::Currency amount);
  // A code filled with zeros to `digits` characters; "" for "0".
  static std::string FormatNumberText(std::string_view text, int digits);
  static bool IsZeroText(std::u16string_view text);

  com::Currency discountGross() const { return discount_.gross; }
  com::Currency discountTax() const { return discount_.tax; }

 private:
  using Calc = slipkit::SlipCalc<ShipmentSlipHeaderColumns, ShipmentSlipLineColumns>;
  Calc calc() const;
  std::function<bool(int)> used() const;
  const ShipmentSlipHeader& header() const { return c_.slip.header(); }
  int16_t LineCodeKind(const ShipmentSlipLine& line) const;
  bool CheckRange(com::Currency quantity, com::Currency price, int16_t rounding, int32_t message,
                  com::Currency& out) const;

  Context c_;
  std::array<com::Currency, kTaxRatePlaces> rateTax_{};
  // The last amounts-with-tax back-calculation, which mode 9 corrects.
  slipkit::DiscountMemory discount_;
};

}  // namespace j9460
