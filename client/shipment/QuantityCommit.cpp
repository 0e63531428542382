#include "client/shipment/QuantityCommit.h"

#include "client/shipment/LineEntry.h"
#include "client/shipment/LinePriceCommit.h"
#include "client/shipment/ShipmentSlip.h"
#include "client/shipment/SlipArithmetic.h"
#include "platform/com/ErrorInfo.h"
#include "server/framework/FractionRounding.h"

namespace j9460 {
namespace {

using com::Currency;
using com::Variant;

// The fraction setting that rounds a percentage line's discount down, as the server does.
constexpr int16_t kRoundDown = 0;

bool Negative(Currency value) {
  return value < Currency();
}

}  // namespace

bool QuantityCommit::CommitQuantity(int32_t row, Currency quantity, const Variant& old) {
  ShipmentSlipLine& line = e_.line(row);
  const Currency price = e_.CellMoney("TANKA", row);
  const Currency cost = e_.CellMoney("GENTANKA", row);
  const Currency selling = e_.CellMoney("BAITANKA", row);
  Currency oldQuantity;
  LineEntry::ToNumber(old, oldQuantity);
  // A line shipped from an order keeps the sign the order gave it.
  if (line.NSykdNJucdID != 0 && line.NSykdMkbn == 0 &&
      Negative(quantity) != Negative(oldQuantity)) {
    e_.RefuseWith(kOrderQuantitySign, "SURYO", row, old);
    return false;
  }
  SlipArithmetic& arithmetic = e_.arithmetic();
  const int16_t rounding = e_.amountRounding();
  Currency amount, costAmount, sellingAmount;
  if (!arithmetic.CheckLineAmountRange(quantity, price, rounding, amount) ||
      !arithmetic.CheckLineCostRange(quantity, cost, rounding, costAmount) ||
      !arithmetic.CheckLineBaikaRange(quantity, selling, rounding, sellingAmount)) {
    e_.Refuse("SURYO", row, old);
    return false;
  }
  e_.Store(40, row, Variant(quantity));
  e_.PutAmounts(row, amount, costAmount);
  e_.Put("BAIKA", 47, row, Variant(sellingAmount));
  e_.ShowLineProfit(row);
  e_.LineTaken(row);
  return true;
}

void QuantityCommit::CommitDiscountPercent(int32_t row, Currency percent, const Variant& old) {
  ShipmentSlipLine& line = e_.line(row);
  if (percent == Currency()) {
    line.NSykdSuryo = Currency();
    line.NSykdTani.Assign(u"");
    return;
  }
  Currency amount;
  try {
    Currency base;
    for (int32_t i = 0; i < row; ++i) {
      const ShipmentSlipLine& above = e_.line(i);
      // A line of the order left unshipped is not part of the slip.
      if (above.NSykdNJucdID != 0 && above.NsykdSiji == 9)
        continue;
      base += above.NSykdKingaku;
    }
    // Multiplied before it is divided, so that no fraction of the percentage is lost.
    amount = -base * percent / Currency::Int(100);
  } catch (const com::ComError&) {
    amount = Currency::Int(SlipArithmetic::kAmountBound);
  }
  if (!LinePriceCommit::AmountWithinRange(amount)) {
    e_.RefuseWith(LinePriceCommit::kAmountRange, "SURYO", row, old);
    return;
  }
  amount = framework::RoundByFraction(amount, 0, kRoundDown);
  prices_.CommitAmount(row, amount, Variant(line.NSykdKingaku));
  if (e_.pending()) {
    e_.Refuse("SURYO", row, old);
    return;
  }
  line.NSykdSuryo = percent;
  line.NSykdTani.AssignUtf8(kPercentUnit);
  // The line counts from its percentage on, in the line count and the totals alike.
  e_.LineTaken(row);
}

bool QuantityCommit::CheckLineQuantityLimit(int32_t row, Currency quantity) {
  double priceLimit = 0;
  double quantityLimit = 0;
  e_.slip().GetLineValueLimits(row, priceLimit, quantityLimit);
  const Currency limit = Currency::Double(quantityLimit);
  if (-limit < quantity && quantity < limit)
    return true;
  e_.Warn(kQuantityRange);
  e_.pendingCell().Mark(e_.pendingCell().key, row);
  return false;
}

}  // namespace j9460
