// The figures of the sales slip on the form, worked out over its store: a line's amount, tax
// inclusion and gross profit, the used lines' sums, totals and tax lines, the range checks of a
// product of two amounts and the discount that reaches a target. The parts that only work out
// and check figures take this in place of the document.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "client/sales/SalesSlipRecords.h"
#include "client/sales/SalesSlipStore.h"
#include "platform/tools/TaxCodeRecord.h"

namespace slipkit {
class ScreenMessages;
}

namespace j6360 {

class SlipAmounts;

class SlipFigures {
 public:
  SlipFigures(SalesSlipStore& slip, SlipAmounts& amounts,
              const std::vector<nuvtools::TaxCodeRecord>& taxCodes,
              const slipkit::ScreenMessages& messages)
      : slip_(slip), amounts_(amounts), taxCodes_(taxCodes), messages_(messages) {}

  SlipAmounts& amounts() { return amounts_; }
  const std::vector<nuvtools::TaxCodeRecord>& taxCodes() const { return taxCodes_; }

  void CalcRowAmount(Currency amount, Currency rate, int n);
  // The line's tax inclusion by the customer's setting (1 included, 2 not), else by the product
  // code kept for the line; a line that keeps none keeps its own.
  void UpdateRowTaxFlag(int n);
  void RecalcAllRows();
  void PrepareRowDates();
  void CalcTaxLines();
  void CalcInnerTaxTotal();
  // The slip keeps no inner-tax total of its lines (its tax method is none of 1 to 3), so the
  // header's inner tax may differ from the lines' sum.
  bool InnerTaxMayDiffer() const;
  Currency SumRowAmounts() const;
  Currency SumRowCosts() const;
  Currency SumRowProfits() const;
  // The line's gross profit into NDfArari; its profit rate in per cent.
  Currency CalcRowGrossProfit(int n);
  // 1 when the product lies inside the range, else 0 after message 1802, 1803 or 1804.
  int CheckAmountRange1(Currency a, Currency b, int16_t code, Currency& result);
  int CheckAmountRange2(Currency a, Currency b, int16_t code, Currency& result);
  int CheckAmountRange3(Currency a, Currency b, int16_t code, Currency& result);
  int CheckTotalsRange(int32_t& message) const;
  // nullopt after a message when no discount reaches the target.
  std::optional<Currency> CalcDiscountReverse(int kind, Currency target, int n,
                                              Currency grossTotal);
  // Gives every tax line with a rate entry the product and tax code of a representative line:
  // the line with the largest tax of its rate and code (the most negative for a negative tax
  // line), else the largest amount, else the first line with a product.
  void AssignTaxLineProducts();
  // Numbers the lines as they go to the server: a detail line by its index, a tax line from
  // 10001.
  void NumberLines();

 private:
  int CheckProduct(int32_t message, Currency a, Currency b, int16_t code, Currency& result);

  SalesSlipStore& slip_;
  SlipAmounts& amounts_;
  const std::vector<nuvtools::TaxCodeRecord>& taxCodes_;
  const slipkit::ScreenMessages& messages_;
};

}  // namespace j6360
