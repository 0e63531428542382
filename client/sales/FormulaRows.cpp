/*
 * Works a line's quantity out again from its product's expression after a cell was typed, then
 * prices the result through the same entry steps as typed input. Recalc drives it: the expression
 * runs first, and only a changed quantity goes on to the limit check and pricing. When either
 * stage fails, PutBack restores the typed cell, and the cellSteps shared with LineArithmetic name
 * the cell to return to.
 */
#include "client/sales/FormulaRows.h"

#include <string>

#include "client/common/NuvTbl2.h"
#include "client/common/ValueText.h"
#include "client/sales/ExtraItems.h"
#include "client/sales/InputOrder.h"
#include "client/sales/LineArithmetic.h"
#include "client/sales/LineCalls.h"
#include "client/sales/LineEntry.h"
#include "client/sales/RowCells.h"
#include "client/sales/SalesSlipStore.h"

namespace j6360 {
namespace {

using com::Currency;

using nuvclient::ValueMoney;

int32_t ItemOf(std::string_view key) {
  for (int32_t code = kItemFirstColumn; code <= kItemLastColumn; ++code)
    if (ColumnKey(code) == key)
      return code;
  return 0;
}

}  // namespace

bool FormulaRows::IsFormulaColumn(std::string_view key) {
  for (const char* k : {"IRISU", "HAKOSU", "SURYO", "TANKA"})
    if (key == k)
      return true;
  return IsExtraItemKey(key);
}

bool FormulaRows::Recalc(std::string_view key, int32_t row, const com::Variant& old) {
  // The row range is tested first, because GetRowPtr is dereferenced in the same condition.
  if (row < 0 || row >= SalesSlipStore::kLines || !IsFormulaColumn(key) ||
      p_.slip.GetRowPtr(row)->NDfHanExphID < 1)
    return true;
  const Currency before = p_.cells.Number(row, "SURYO");
  if (!p_.calls.CalcRowByExpression(row, key, false))
    return Refuse(key, row, old);
  if (showRows)
    showRows(row);
  const Currency after = p_.cells.Number(row, "SURYO");
  // An unchanged quantity needs no new pricing. If 10 becomes 12, the line is priced with 12 as
  // the new and 10 as the old quantity.
  if (after == before)
    return true;
  // The quantity the expression gave is priced as if typed; beyond its limits the typed cell
  // goes back and the line is worked out from it again.
  if (p_.arithmetic.CheckQuantityLimit(row, after))
    p_.entry.EnterQuantity(row, after, before);
  if (p_.arithmetic.cellSteps.pending) {
    PutBack(key, row, old);
    p_.calls.CalcRowByExpression(row, key, false);
    if (showRows)
      showRows(row);
    // The request is already pending; row and key point it at the cell the clerk typed, which need
    // not be the quantity.
    p_.arithmetic.cellSteps.row = row;
    p_.arithmetic.cellSteps.key = std::string(key);
    return false;
  }
  p_.cells.SetNumber(row, "SURYO", after);
  return true;
}

// The typed cell's old value back into the line, with what its entry already worked out.
void FormulaRows::PutBack(std::string_view key, int32_t row, const com::Variant& old) {
  SalesSlipLine& line = *p_.slip.GetRowPtr(row);
  if (key == "SURYO") {
    // The value now in the line is passed as the previous one, so the entry step runs in reverse.
    p_.entry.EnterQuantity(row, ValueMoney(old), line.NDfSuryo);
  } else if (key == "TANKA") {
    p_.arithmetic.EnterUnitPrice(row, ValueMoney(old), line.NDfTanka);
  } else {
    p_.slip.SetFieldValue(ItemOf(key), row, old);
  }
  p_.grid.SetCellValue(0, std::string(key), row, old);
}

bool FormulaRows::Refuse(std::string_view key, int32_t row, const com::Variant& old) {
  PutBack(key, row, old);
  p_.arithmetic.cellSteps.Mark(std::string(key), row);
  return false;
}

}  // namespace j6360
