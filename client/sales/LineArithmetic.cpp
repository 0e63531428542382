/*
 * Turns one typed unit price, cost unit price, amount or cost into the figures that depend on it,
 * and writes them to the grid cells and the document's row together. The entry methods first work
 * out and check the new amounts. A refusal ends in Refuse, which puts the edited cell back and
 * marks where the cursor returns. An acceptance ends in Accepted, which works out the gross profit
 * and is given only the row number, so the new figures must be in place before it is called.
 */
#include "client/sales/LineArithmetic.h"

#include "client/sales/SalesSlipStore.h"
#include "client/sales/SlipAmounts.h"
#include "client/sales/SlipFigures.h"
#include "client/slipkit/ScreenMessages.h"
#include "platform/ui/Interaction.h"

namespace j6360 {
namespace {

using com::Currency;

}  // namespace

// Without an old value the cell becomes empty, which is not the same as showing 0. Only the cell
// is put back, since the refused value has not reached the document's row when this is called.
LineArithmetic::Result LineArithmetic::Refuse(int32_t row, const char* column,
                                              std::optional<Currency> old) {
  if (old)
    cells_.SetNumber(row, column, *old);
  else
    cells_.SetEmpty(row, column);
  cellSteps.Mark(column, row);
  return Result::kRefused;
}

// Every change of a line's amount or cost works its gross profit out again, whichever road
// made it; the caller shows it.
LineArithmetic::Result LineArithmetic::Accepted(int32_t row) {
  figures_.CalcRowGrossProfit(row);
  return Result::kAccepted;
}

LineArithmetic::Result LineArithmetic::EnterUnitPrice(int32_t row, Currency price, Currency old) {
  SalesSlipLine& line = *slip_.GetRowPtr(row);
  Currency cost = cells_.Number(row, "GENTANKA");
  // A price of zero takes the cost unit price to zero with it and returns before any
  // multiplication, so the amount and cost cells keep what they held.
  if (price == Currency()) {
    cells_.SetNumber(row, "GENTANKA", Currency());
    line.NDfGentan = Currency();
    line.NDfTanka = price;
    line.NDfTankaFlag = 1;
    return Accepted(row);
  }
  // The cost unit price follows the sign of the price: a price of -120 against a cost of 80 makes
  // the cost -80. A zero on either side counts as no sign and changes nothing.
  if (OtherSigns(price, cost)) {
    cost = -cost;
    cells_.SetNumber(row, "GENTANKA", cost);
    line.NDfGentan = cost;
  }
  const Currency quantity = cells_.Number(row, "SURYO");
  Currency priceLimit, quantityLimit;
  SlipAmounts::GetRowLimits(line, priceLimit, quantityLimit);
  Currency amount, costAmount;
  // A 0 from either check means the product of quantity and price is out of range. A price equal
  // to the limit still passes; only one beyond it is refused.
  if (figures_.CheckAmountRange1(quantity, price, roundingCode_, amount) == 0 ||
      figures_.CheckAmountRange2(quantity, cost, roundingCode_, costAmount) == 0 ||
      price > priceLimit || price < -priceLimit)
    return Refuse(row, "TANKA", old);
  figures_.CalcRowAmount(amount, line.NDfTaxRate, row);
  line.NDfTanka = price;
  cells_.SetNumber(row, "TANKA", price);
  cells_.SetNumber(row, "URIAGE", amount);
  line.NDfKingaku = amount;
  cells_.SetNumber(row, "GENKA", costAmount);
  line.NDfGenka = costAmount;
  line.NDfTankaFlag = 1;
  return Accepted(row);
}

LineArithmetic::Result LineArithmetic::EnterCostUnitPrice(int32_t row, Currency cost,
                                                          std::optional<Currency> old) {
  SalesSlipLine& line = *slip_.GetRowPtr(row);
  const Currency price = cells_.Number(row, "TANKA");
  if (cost == Currency() && price != Currency())
    cells_.SetNumber(row, "GENKA", Currency());
  const Currency quantity = cells_.Number(row, "SURYO");
  // Starts from the stored amount because a line may have an amount but no unit price. Such a line
  // of 5000 with a quantity of 10 keeps its 5000 when a cost unit price of 30 is typed, while the
  // cost becomes 300.
  Currency amount = line.NDfKingaku;
  if (price != Currency() && !cells_.IsEmpty(row, "TANKA") &&
      figures_.CheckAmountRange1(quantity, price, roundingCode_, amount) == 0)
    return Refuse(row, "GENTANKA", old);
  Currency priceLimit, quantityLimit;
  SlipAmounts::GetRowLimits(line, priceLimit, quantityLimit);
  Currency costAmount;
  if (figures_.CheckAmountRange2(quantity, cost, roundingCode_, costAmount) == 0 ||
      cost > priceLimit || cost < -priceLimit)
    return Refuse(row, "GENTANKA", old);
  figures_.CalcRowAmount(amount, line.NDfTaxRate, row);
  cells_.SetNumber(row, "GENTANKA", cost);
  line.NDfGentan = cost;
  cells_.SetNumber(row, "URIAGE", amount);
  line.NDfKingaku = amount;
  cells_.SetNumber(row, "GENKA", costAmount);
  line.NDfGenka = costAmount;
  return Accepted(row);
}

LineArithmetic::Result LineArithmetic::AcceptAmount(int32_t row, Currency amount, bool signedCost) {
  SalesSlipLine& line = *slip_.GetRowPtr(row);
  // The cost is turned to the amount's side, not refused: an amount of -500 on a cost of 300 makes
  // the cost -300.
  if (signedCost && amount != Currency() && OtherSigns(amount, line.NDfGenka)) {
    line.NDfGenka = -line.NDfGenka;
    cells_.SetNumber(row, "GENKA", line.NDfGenka);
  }
  figures_.CalcRowAmount(amount, line.NDfTaxRate, row);
  line.NDfKingaku = amount;
  cells_.SetNumber(row, "URIAGE", amount);
  return Accepted(row);
}

LineArithmetic::Result LineArithmetic::EnterAmount(int32_t row, Currency amount, Currency old) {
  SalesSlipLine& line = *slip_.GetRowPtr(row);
  switch (line.NDfMkbn) {
    case 0:
      // A quantity of 5 with an amount of -100 is refused here, but zero on either side passes.
      if (line.NDfKu != 2 && line.NDfNSmsmZkbn == 0 && OtherSigns(line.NDfSuryo, amount)) {
        messages_.ShowMessage(1807, slipkit::kWarningBox);
        return Refuse(row, "URIAGE", old);
      }
      return AcceptAmount(row, amount, true);
    case 1:
      return AcceptAmount(row, amount, true);
    case 2:
      AcceptAmount(row, amount, false);
      return Result::kAcceptedNoProfit;
    case 3: {
      const Currency limit = Currency::Int(SlipAmounts::kAmountLimit);
      // Going over the limit is no refusal: the old amount takes the place of the typed one and
      // the rest runs with it, so the caller still gets kAcceptedNoProfit.
      if (amount > limit || amount < -limit) {
        messages_.ShowMessage(1802, slipkit::kWarningBox);
        amount = old;
        line.NDfKingaku = old;
      }
      AcceptAmount(row, amount, false);
      // Set after AcceptAmount, whose last step works out the gross profit in the general way.
      // With NDfKomi 1, an amount of 1100 holding 100 in NDfUchizei gives 1000.
      line.NDfArari = line.NDfKomi == 1 ? amount - line.NDfUchizei : amount;
      cells_.SetNumber(row, "ARARI", line.NDfArari);
      return Result::kAcceptedNoProfit;
    }
    default:
      return Result::kNothing;
  }
}

LineArithmetic::Result LineArithmetic::EnterCost(int32_t row, Currency cost, Currency old) {
  SalesSlipLine& line = *slip_.GetRowPtr(row);
  // A typed cost is refused when its sign opposes the amount, whereas a typed amount turns the
  // cost: -200 against an amount of 1000 brings message 1808.
  if (line.NDfNSmsmZkbn != 1 && OtherSigns(line.NDfKingaku, cost)) {
    messages_.ShowMessage(1808, slipkit::kWarningBox);
    return Refuse(row, "GENKA", old);
  }
  figures_.CalcRowAmount(line.NDfKingaku, line.NDfTaxRate, row);
  cells_.SetNumber(row, "GENKA", cost);
  line.NDfGenka = cost;
  return Accepted(row);
}

bool LineArithmetic::CheckQuantityLimit(int32_t row, Currency quantity) {
  Currency priceLimit, quantityLimit;
  SlipAmounts::GetRowLimits(*slip_.GetRowPtr(row), priceLimit, quantityLimit);
  // Both ends are excluded: with a limit of 1000, a quantity of 999 passes and 1000 does not.
  if (quantity > -quantityLimit && quantity < quantityLimit)
    return true;
  messages_.ShowMessage(1801, slipkit::kWarningBox);
  cellSteps.pending = true;
  cellSteps.row = row;
  return false;
}

}  // namespace j6360
