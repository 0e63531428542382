// What the form does as the clerk enters a detail cell (the grid's event 15): the column's hint
// in the status bar, the stock inquiry opened by itself on the cases and quantity cells when the
// clerk's setting asks for it, and the edit of a code cell ended at once where the clerk wants
// the master's list as soon as the cell is entered (the grid then asks for the list).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "client/slipkit/FormTypes.h"

namespace j6360 {

class InputOrder;
class RowToolCommands;
struct FormFlags;

class SalesSlipStore;

class CellGuidance {
 public:
  // What the part uses of the form: the window, the state it reads and the parts and view
  // functions it calls (the view binds them; a part made later is reached through its owner).
  struct Context {
    // The form window: its controls, messages and frame.
    ui::CWnd& form;
    // The clerk's item order.
    InputOrder& order;
    // The form's flags.
    FormFlags& flags;
    // The detail grid.
    nuvclient::CNuvTbl2* grid;
    const std::unique_ptr<RowToolCommands>& rowTools;
  };

  // The row the guidance acted for last: none.
  static constexpr int16_t kNoRow = 300;

  CellGuidance(Context context, SalesSlipStore& slip) : c_(std::move(context)), slip_(slip) {}

  // Cell `key` of `row` was entered.
  void OnGridCellEntered(int32_t area, const std::string& key, int32_t row);
  // The grid took the keyboard or the program moved its current cell (the input came over from
  // the header, or back from a window): the pane shows the current cell's hint, or nothing for
  // a column without one, so that no hint of a header item stays behind.
  void ShowCurrentCellHint();
  // The hint of column `key` on a line of kind `kind`; "" for a column without one.
  static std::string HintOf(const std::string& key, int16_t kind, bool fromShipment);

  int16_t guideRow = kNoRow;

 private:
  void OpenStockByItself(int32_t item, int32_t row);
  void EndCodeEdit(int32_t item, int32_t row);

  Context c_;
  SalesSlipStore& slip_;
};

}  // namespace j6360
