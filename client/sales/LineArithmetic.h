// The arithmetic of a detail line when the clerk types a unit price, a cost unit price, an
// amount or a cost: the grid's cells and the document's row are kept equal. Amounts of a
// quantity at a price are rounded as the sales slip server rounds them (the company's fraction
// setting), so the form shows what will be stored.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "client/sales/RowCells.h"
#include "client/slipkit/CellCommitSteps.h"
#include "platform/com/Currency.h"

namespace slipkit {
class ScreenMessages;
}

namespace j6360 {

class SalesSlipStore;
class SlipFigures;

class LineArithmetic {
 public:
  enum class Result {
    kAccepted,          // the line changed: profit cells and totals are shown again
    kAcceptedNoProfit,  // the line changed; it shows no profit (totals only)
    kRefused,           // the cell has its old value back; the cursor returns to it
    kNothing,           // a line kind that takes no entry
  };

  // Whether one of the two is above zero and the other below.
  static bool OtherSigns(com::Currency a, com::Currency b) {
    return (a > com::Currency() && b < com::Currency()) ||
           (a < com::Currency() && b > com::Currency());
  }

  LineArithmetic(SalesSlipStore& slip, SlipFigures& figures,
                 const slipkit::ScreenMessages& messages, RowCells& cells)
      : slip_(slip), figures_(figures), messages_(messages), cells_(cells) {}

  // The company's fraction setting of amounts (0 down, 1 up, 2 halves away from zero).
  void set_roundingCode(int16_t code) { roundingCode_ = code; }
  int16_t roundingCode() const { return roundingCode_; }

  Result EnterUnitPrice(int32_t row, com::Currency price, com::Currency old);
  // `old` is what a refusal gives the cell back: nullopt for the empty text (the paste's
  // re-entry of a pasted line's cost passes no previous value).
  Result EnterCostUnitPrice(int32_t row, com::Currency cost, std::optional<com::Currency> old);
  Result EnterAmount(int32_t row, com::Currency amount, com::Currency old);
  Result EnterCost(int32_t row, com::Currency cost, com::Currency old);
  // True when the quantity lies strictly inside the row's quantity limit; else message 1801 and
  // the cursor is to return to the row (the caller names the column and restores its cell).
  bool CheckQuantityLimit(int32_t row, com::Currency quantity);

  // Where a refused entry sends the cursor back, and the steps of a refusal and its return.
  slipkit::CellCommitSteps cellSteps;

 private:
  Result Refuse(int32_t row, const char* column, std::optional<com::Currency> old);
  Result AcceptAmount(int32_t row, com::Currency amount, bool signedCost);
  Result Accepted(int32_t row);

  SalesSlipStore& slip_;
  SlipFigures& figures_;
  const slipkit::ScreenMessages& messages_;
  RowCells& cells_;
  int16_t roundingCode_ = 0;
};

}  // namespace j6360
