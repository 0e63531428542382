// The arithmetic of an order slip: tax added to or taken out of an amount, the taxes of a line,
// the slip's per-rate taxes and totals, gross profit and profit rate, the discount worked back,
// the range checks with their warnings, the limits a line's decimal digits give, and the display
// texts of amounts and quantities. Amounts stay in currency throughout and are rounded with the
// party's rounding code as the order server rounds them (framework::RoundByFraction), so the
// form shows what will be stored.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "client/order/OrderSlip.h"
#include "client/order/PartyTaxRules.h"
#include "client/slipkit/DiscountMemory.h"
#include "platform/com/Currency.h"
#include "platform/com/Variant.h"
#include "platform/tools/TaxCodeRecord.h"

namespace slipkit {
template <class H, class L>
class SlipCalc;
}

namespace j5240 {

class TaxTables;
struct TaxCodeEntry;

class SlipArithmetic {
 public:
  struct Context {
    OrderSlip& slip;
    TaxTables& tax;
    const PartyTaxRules& party;
    // The company's tax-rate code list, for the kind and reduced test of a line's tax code.
    std::function<std::span<const nuvtools::TaxCodeRecord>()> taxRateCodes;
    std::function<bool()> isOrderReceivedMode;
    // Shows message `number` of the message library with the warning icon.
    std::function<void(int32_t number)> showMessage;
  };

  // The bounds of an amount (exclusive) the slip and its lines may reach.
  static constexpr int64_t kAmountBound = 10'000'000'000;

  explicit SlipArithmetic(Context context) : c_(std::move(context)) {}

  // A value rounded to `decimals` by the slip's rounding code as the server rounds it.
  com::Currency RoundByCode(com::Currency value, int decimals) const;

  // A price's tax added or taken out as the server converts a price (slipkit::WithTaxAdded,
  // WithTaxRemoved), which rounds under any code.

  void AddTax(com::Currency rate, com::Currency& value) const { AddTaxDigits(rate, value, 0); }
  void AddTaxDigits(com::Currency rate, com::Currency& value, int decimals) const;
  void RemoveIncludedTax(com::Currency rate, com::Currency& value) const {
    RemoveIncludedTaxDigits(rate, value, 0);
  }
  void RemoveIncludedTaxDigits(com::Currency rate, com::Currency& value, int decimals) const;

  com::Currency SumLineAmounts() const;
  com::Currency SumLineCostAmounts() const;
  com::Currency SumLineGrossProfits() const;

  // The unit-price and quantity limits of line n's decimals; unknown decimals leave them.
  void GetLineValueLimits(int n, double& unitPriceLimit, double& quantityLimit) const;
  // 1 when `quantity` does not fall below what line n has already processed, else 0.
  int CheckProcessedQuantity(com::Currency quantity, int n) const;

  // Line n's excluded tax, included tax and tax remainder for amount `amount` at `rate`.
  void RecalcLineTax(com::Currency amount, com::Currency rate, int n);
  // Line n's tax-included flag from the party's rule or the product.
  void SetLineTaxIncluded(int n);

  // The tax-code table with the rates met on lines, each entry's tax and remainder into the tax
  // summary records, and the slip's tax total (NJuchKingaku2). A line whose rate finds no room in
  // the full table is left out of the per-rate totals.
  void CalcTotals();
  // The slip's included-tax total (NJuchKingaku3).
  void CalcTaxTotals();

  // The product of two factors at the amount rounding code, into `product` as currency; 1 when
  // it lies inside the bounds, else the message (1802, 1803, 1804) and 0. A product beyond the
  // currency's range is refused the same way.
  int CheckLineAmountRange(com::Currency f1, com::Currency f2, int32_t rounding,
                           com::Variant& product) const;
  int CheckCostAmountRange(com::Currency f1, com::Currency f2, int32_t rounding,
                           com::Variant& product) const;
  int CheckSellingAmountRange(com::Currency f1, com::Currency f2, int32_t rounding,
                              com::Variant& product) const;
  // 1 when the slip's totals lie inside the bounds; else 0 and message 1805 in `message`.
  int CheckTotalsRange(int32_t& message) const;

  // The profit rate in percent to one decimal, within -999.9 and 999.9; 0 without profit or sales.
  static com::Currency CalcProfitRate(com::Currency profit, com::Currency sales);
  // Line n's profit rate; stores the line's gross profit.
  com::Currency CalcLineProfit(int n);
  // The value line n must take for the slip to reach `target` (kinds 0 to 3 and 9).
  com::Currency CalcDiscountBack(com::Currency target, int16_t kind, int n, com::Currency second);

  // The amount as the form shows it; "" for zero.
  static std::string FormatAmountText(com::Currency amount);
  // value1 + value2 with at least `decimals` decimals shown.
  static std::string FormatQuantityText(com::Currency value1, com::Currency value2,
                                        int16_t decimals);

 private:
  int CheckRange(com::Currency f1, com::Currency f2, int32_t rounding, com::Variant& product,
                 int32_t message) const;
  int ProductUnchecked(com::Currency f1, com::Currency f2, int32_t rounding, com::Variant& product,
                       int32_t message) const;
  int16_t TaxKindOf(const OrderSlipLine& line) const;
  bool Matches(const OrderSlipLine& line, const TaxCodeEntry& entry) const;
  using Calc = slipkit::SlipCalc<OrderSlipHeaderColumns, OrderSlipLineColumns>;
  Calc calc() const;
  std::function<bool(int)> used() const;
  const OrderSlipHeader& header() const { return c_.slip.working().header; }
  OrderSlipLine& line(int n) { return *c_.slip.GetLineRecord(n); }

  Context c_;
  // The last kind-1 back-calculation, which kind 9 corrects.
  slipkit::DiscountMemory discountMemory_;
};

}  // namespace j5240
