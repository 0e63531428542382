// Set products on the sales slip form (command 32790): the set-product dialog is told how many
// lines the slip can still take, and the component lines it hands back are written into the
// slip from the current row on, the rows below moving down. Nothing is ever pushed past the
// last row.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <utility>

#include "client/common/SetProductDlg.h"
#include "client/slipkit/FormTypes.h"
#include "client/slipkit/SlipPieces.h"
#include "platform/ado/Recordset.h"

namespace j6360 {

class InputItemCommand;
class LineArithmetic;
class LineEntry;
class LineTaxCode;
class RowDisplay;

class LineCalls;
class SalesSlipStore;
class SlipFigures;

class SetProductCommand {
 public:
  // What the part uses of the form: the window, the state it reads and the parts and view
  // functions it calls (the view binds them; a part made later is reached through its owner).
  struct Context {
    // The form window: its controls, messages and frame.
    ui::CWnd& form;
    // The detail grid.
    nuvclient::CNuvTbl2* grid;
    const std::unique_ptr<InputItemCommand>& inputItems;
    const std::unique_ptr<RowDisplay>& rows;
    const std::unique_ptr<LineTaxCode>& taxCode;
    const std::unique_ptr<LineArithmetic>& arithmetic;
    const std::unique_ptr<LineEntry>& lineEntry;
    // The document's rows into the grid (-1: all) and the totals below it.
    std::function<void(int32_t row)> showRows;
    std::function<void()> showTotals;
  };

  // The pieces of the document it uses: the slip, its figures, the boxes and the line calls.
  struct Slip : slipkit::SlipPieces<SalesSlipStore> {
    SlipFigures& figures;
    LineCalls& calls;
  };
  SetProductCommand(Context context, Slip slip)
      : c_(std::move(context)),
        slip_(slip.slip),
        figures_(slip.figures),
        messages_(slip.messages),
        calls_(slip.calls) {}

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

  Context c_;
  SalesSlipStore& slip_;
  SlipFigures& figures_;
  const slipkit::ScreenMessages& messages_;
  LineCalls& calls_;
};

}  // namespace j6360
