// Set products on the sales slip form (command 32790): the set-product dialog is told how many
// lines the slip can still take, and the component lines it hands back are written into the
// slip from the current row on, the rows below moving down. Nothing is ever pushed past the
// last row.
#pragma once

#include <cstdint>
#include <span>

#include "client/common/SetProductDlg.h"
#include "platform/ado/Recordset.h"

namespace j6360 {

class CJ6360Doc;
class CJ6360View;

class SetProductCommand {
 public:
  SetProductCommand(CJ6360View& view, CJ6360Doc& doc) : view_(view), doc_(doc) {}

  void OnInputSethin();
  // The rows without a product counted from the last row up to the first row that carries one,
  // never counting rows above `row`.
  int32_t FreeRows(int32_t row);
  // The components written into rows `row` on; false (nothing changed) when they do not fit.
  bool InsertSetRows(int32_t row, std::span<const nuvclient::SetComponentLine> lines);
  // The expansion conditions of the slip on the form.
  ado::RecordsetPtr ConditionRow() const;

 private:
  void FillRow(int32_t row, const nuvclient::SetComponentLine& line);
  bool EnterAmounts(int32_t row, int16_t cases);

  CJ6360View& view_;
  CJ6360Doc& doc_;
};

}  // namespace j6360
