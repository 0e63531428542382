// The commands on whole detail lines of the shipment grid: select all, copy to the clipboard,
// paste from it into the empty lines from the first selected row, insert an empty line and
// delete the selected lines. A refused command changes no line.
#pragma once

#include <cstdint>
#include <functional>

#include "client/slipkit/FormTypes.h"
#include "platform/ui/Types.h"

namespace j9460 {

class CJ9460Doc;
struct FormState;

class LineCommands {
 public:
  struct Context {
    CJ9460Doc& doc;
    nuvclient::CNuvTbl2& grid;
    FormState& state;
    // Every line, the totals and the line count shown again from the slip.
    std::function<void()> showLines;
    // The slip tax row emptied and disabled (no line left to tax).
    std::function<void()> disableSlipTax;
    // The line's unit cost entered again as the clerk enters it: its cost and profit follow.
    std::function<void(int32_t row)> commitUnitCost;
  };

  explicit LineCommands(Context context) : c_(std::move(context)) {}
  using Binder = std::function<void(ui::UINT id, std::function<void()> handler)>;
  // Gives each command of this part its handler.
  void BindCommands(const Binder& bind);

  void OnSelectAll();
  void OnCopy();
  void OnPaste();
  void OnInsert();
  void OnDelete();

 private:
  // The selected rows, within the slip; false without a selection.
  bool SelectedRows(int32_t& first, int32_t& last) const;
  // The selected rows, the selection then dropped.
  bool TakeSelection(int32_t& first, int32_t& last);
  void ReturnCursor(int32_t row);

  Context c_;
};

}  // namespace j9460
