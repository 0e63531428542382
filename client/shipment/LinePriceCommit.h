// The price and amount cells of a detail line: unit price, unit cost, selling unit price,
// amount, cost amount, gross profit and profit rate. Each checks the value, works out what
// follows from it (amount, cost amount, tax, gross profit) as the shipment server prices a line,
// writes the cells and the line, and shows the totals; or refuses it, the line as it was, the
// old value back in the cell and the input sent back to it.
#pragma once

#include <cstdint>

#include "platform/com/Currency.h"
#include "platform/com/Variant.h"

namespace j9460 {

class LineEntry;

class LinePriceCommit {
 public:
  static constexpr int32_t kAmountRange = 1802, kCostRange = 1803, kSellingRange = 1804;
  static constexpr int32_t kNegativePrice = 1806, kQuantitySign = 1807, kCostSign = 1808;
  static constexpr int32_t kFullProfitRate = 1809;
  // A profit cannot be spread over a quantity of 0.
  static constexpr int32_t kZeroQuantity = 1800;

  explicit LinePriceCommit(LineEntry& entry) : e_(entry) {}

  // The checks of the detail cell commit before the unit price commit, and the selling unit
  // price, which has no commit of its own.
  void OnUnitPriceCell(int32_t row, const com::Variant& typed, const com::Variant& old);
  void OnSellingPriceCell(int32_t row, const com::Variant& typed, const com::Variant& old);

  // Each leaves a refusal as the pending return.
  void CommitUnitPrice(int32_t row, com::Currency price, const com::Variant& old);
  void CommitUnitCost(int32_t row, const com::Variant& typed, const com::Variant& old);
  void CommitAmount(int32_t row, com::Currency amount, const com::Variant& old);
  void CommitCostAmount(int32_t row, const com::Variant& typed, const com::Variant& old);
  // Mode 0 gross profit (ARARI), 1 profit rate in percent (RIEKIRITSU): the amount that gives
  // it, through the unit price or the amount.
  void CommitProfit(int mode, int32_t row, const com::Variant& typed, const com::Variant& old);

  // -limit < price < limit by the line's price decimals.
  bool PriceWithinLimit(int32_t row, com::Currency price) const;
  static bool AmountWithinRange(com::Currency amount);
  static bool OppositeSigns(com::Currency a, com::Currency b) {
    return (a > com::Currency() && b < com::Currency()) ||
           (a < com::Currency() && b > com::Currency());
  }

 private:
  LineEntry& e_;
};

}  // namespace j9460
