// The totals block below the detail grid: amount total, consumption tax, tax-included total,
// cost total, gross profit and profit rate, worked out again from the slip after every change;
// and whether the slip's tax kind and tax amount can be typed. Totals beyond ±10,000,000,000
// show the clamped texts, the amount total with message 1805, and are not stored.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "client/slipkit/SlipPieces.h"
#include "platform/com/Currency.h"

namespace j9460 {

class ShipmentSlip;
class SlipArithmetic;
class TaxRates;
struct FormControls;
struct FormState;

class SlipTotals {
 public:
  static constexpr int32_t kTotalsRange = 1805;
  static constexpr char kTopText[] = "9,999,999,999";
  static constexpr char kBottomText[] = "-9,999,999,999";

  struct Context : slipkit::SlipPieces<ShipmentSlip> {
    SlipArithmetic& arithmetic;
    TaxRates& taxRates;
    FormControls& controls;
    FormState& state;
    // 1 when the clerk sees costs and gross profit.
    std::function<int16_t()> grossProfitRight;
  };

  explicit SlipTotals(Context context) : c_(std::move(context)) {}

  void ShowTotals();
  void ShowTaxTotals(bool onlyWhenModified);
  // After an order or estimate was taken over: the tax period of the source slip's date.
  void ReselectTaxPeriod();
  // The next run of ShowTaxTotals keeps the loaded tax (a slip just read from the database).
  void SetRefreshing(bool on) { refreshing_ = on; }
  bool slipTaxEntry() const { return slipTaxEntry_; }
  // The tax kind box's choice `index`: the tax period the tax amount edit speaks of; the edit
  // shows that period's tax.
  void OnTaxPeriodChosen(int index);
  // The slip's tax typed in the tax amount edit (empty is 0): the tax of the chosen period when
  // the slip lists rates, else the slip's whole tax; the tax and tax-included totals shown.
  // False, with message 1805 and nothing changed (the edit shows the tax as it was), when the
  // text is no amount or the tax or the tax-included total would not lie within ±10^10.
  bool CommitTaxAmount(const std::string& typed);

  // The text of a total: clamped beyond the bounds, else grouped by thousands ("" for 0).
  static std::string TotalText(com::Currency total, bool& clamped);

 private:
  Context c_;
  bool refreshing_ = false;
  bool slipTaxEntry_ = false;
};

}  // namespace j9460
