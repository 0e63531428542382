// A detail line whose product has a sales expression: after the clerk changed one of the cells
// the expression reads (pieces per case, cases, quantity, unit price, the six items) the line's
// quantity is worked out again and priced. A line the expression cannot take gets the typed
// cell's old value back and the cursor is asked to return to it.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "client/slipkit/FormTypes.h"
#include "platform/com/Variant.h"

namespace j6360 {

class LineCalls;
class SalesSlipStore;
class LineArithmetic;
class LineEntry;
class RowCells;

class FormulaRows {
 public:
  struct Parts {
    SalesSlipStore& slip;
    LineCalls& calls;
    nuvclient::CNuvTbl2& grid;
    RowCells& cells;
    LineArithmetic& arithmetic;
    LineEntry& entry;
  };
  // The row shown again from the slip.
  std::function<void(int32_t row)> showRows;

  explicit FormulaRows(const Parts& parts) : p_(parts) {}

  // Whether `key` is a cell the expression of a line reads.
  static bool IsFormulaColumn(std::string_view key);

  // After cell `key` of `row` took its new value over `old`: true when nothing was to be done or
  // the line was worked out again; false when it was put back (the return request is set).
  bool Recalc(std::string_view key, int32_t row, const com::Variant& old);

 private:
  bool Refuse(std::string_view key, int32_t row, const com::Variant& old);
  void PutBack(std::string_view key, int32_t row, const com::Variant& old);

  Parts p_;
};

}  // namespace j6360
