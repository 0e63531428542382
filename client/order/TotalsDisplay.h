// The totals at the foot of the order form: the line count, the amount total and, for orders
// received, the tax, the tax-included total, the cost, the gross profit and the profit rate,
// with the tax block; and the quantity limit of a line, whose refusal sends the input back to
// the cell.
#pragma once

#include <cstdint>
#include <string>

#include "client/order/FormPieces.h"
#include "platform/com/Currency.h"
#include "platform/com/Variant.h"

namespace j5240 {

class TaxTables;
class SlipArithmetic;
class OrderLookups;

class TotalsDisplay {
 public:
  // The amount total beyond which the form shows the cap text (exclusive: exactly 10^10 shows).
  static constexpr int64_t kTotalBound = 10'000'000'000;
  static constexpr char kCapText[] = "9,999,999,999";
  static constexpr char kNegativeCapText[] = "-9,999,999,999";

  TotalsDisplay(FormPieces pieces, TaxTables& tax, SlipArithmetic& arithmetic,
                OrderLookups& lookups)
      : p_(pieces), tax_(tax), arithmetic_(arithmetic), lookups_(lookups) {}

  // Every totals field from the document; an amount total beyond the bounds warns (1805) once.
  void ShowTotals();
  // The tax fields and the tax block; `slipLoaded` keeps a stored, unchanged slip's own totals.
  void ShowTaxTotals(bool slipLoaded);
  // The rate chosen in the tax block: the box shows that rate's tax.
  void OnTaxEntrySelChange();
  // The clerk typed the slip's tax (an empty box is 0): it becomes the chosen rate's tax, or the
  // slip's tax when the slip has no rates, and the totals show it.
  void OnSlipTaxChanged();
  // Line `row` marked used or not and the used-line count shown.
  void ShowLineCount(int32_t row);
  // 1 when `value` lies strictly inside line `row`'s quantity limit; else message 1801, the
  // input is to return to the row (the caller names the column), and 0.
  int CheckQuantityLimit(int32_t row, const com::Variant& value);

  // The money text of a total, capped strictly (`inclusive` false) or inclusively.
  static std::string CappedText(com::Currency value, bool inclusive);

 private:
  void SetText(int32_t id, const std::string& text);
  void DisableTaxBlock();
  // The tax entry chosen in the tax block (from 1), 0 when none.
  int ChosenTaxEntry() const;

  FormPieces p_;
  TaxTables& tax_;
  SlipArithmetic& arithmetic_;
  OrderLookups& lookups_;
};

}  // namespace j5240
