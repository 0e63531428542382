// The status pane's hint of the header item the input enters. The focus comes back to the item
// that has the input also when a window over the form closes (a question, a dialog): the pane
// then keeps what it says, which may be a notice given meanwhile (where a print went) that the
// clerk is to read, rather than the item's hint again. Nor does a hint replace a notice that is
// still held (PaneNotice): the form that moved on by itself put the input where it is.
#pragma once

#include <cstdint>
#include <string_view>

namespace ui {
class CWnd;
}

namespace slipkit {

class PaneNotice;

class EntryHint {
 public:
  // `notice` outlives the hint.
  EntryHint(ui::CWnd& form, const PaneNotice& notice) : form_(form), notice_(notice) {}

  // Hint `message` of the message library in the status pane of the form's top frame, as the
  // hint of `item`; 0 empties the pane. While a notice is held the pane keeps it, `item`
  // counting as shown.
  void Show(int32_t item, int32_t message);
  // The same with the hint's text; "" empties the pane.
  void ShowText(int32_t item, std::string_view text);
  // `item`'s hint as the focus enters it, unless the input is on `item` already (`current`)
  // and the pane was given `item`'s hint last.
  void ShowOnEntry(int32_t item, int32_t current, int32_t message);

 private:
  ui::CWnd& form_;
  const PaneNotice& notice_;
  int32_t shownFor_ = -1;  // the item whose hint the pane was given last; -1 none
};

}  // namespace slipkit
