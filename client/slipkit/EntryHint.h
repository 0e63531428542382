// The status pane's hint of the header item the input enters. The focus comes back to the item
// that has the input also when a window over the form closes (a question, a dialog): the pane
// then keeps what it says, which may be a notice given meanwhile (where a print went) that the
// clerk is to read, rather than the item's hint again.
#pragma once

#include <cstdint>

namespace ui {
class CWnd;
}

namespace slipkit {

class EntryHint {
 public:
  explicit EntryHint(ui::CWnd& form) : form_(form) {}

  // Hint `message` of the message library in the status pane of the form's top frame, as the
  // hint of `item`; 0 empties the pane.
  void Show(int32_t item, int32_t message);
  // `item`'s hint as the focus enters it, unless the input is on `item` already (`current`)
  // and the pane was given `item`'s hint last.
  void ShowOnEntry(int32_t item, int32_t current, int32_t message);

 private:
  ui::CWnd& form_;
  int32_t shownFor_ = -1;  // the item whose hint the pane was given last; -1 none
};

}  // namespace slipkit
