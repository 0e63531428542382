// The consumption-tax area below the grid as the clerk works in it: the tax-rate box and the
// tax editor each become the current item when they take the focus (the item left is checked
// again), a rate chosen in the box shows its tax in the editor, and a tax typed into the editor
// corrects the slip's tax of that rate.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "client/slipkit/FormTypes.h"

namespace j6360 {

class HeaderEditors;
class HeaderNavigation;
class InputOrder;

class SlipTotals;

class TaxBoxEntry {
 public:
  // What the part uses of the form: the window, the state it reads and the parts and view
  // functions it calls (the view binds them; a part made later is reached through its owner).
  struct Context {
    // The form window: its controls, messages and frame.
    ui::CWnd& form;
    // The clerk's item order.
    InputOrder& order;
    const std::unique_ptr<HeaderEditors>& headerEditors;
    const std::unique_ptr<HeaderNavigation>& headerNavigation;
  };

  TaxBoxEntry(Context context, SlipTotals& totals) : c_(std::move(context)), totals_(totals) {}

  // The box's selection changed by the clerk.
  void OnSelChange();
  // The box or the editor took the focus.
  void OnBoxFocus();
  void OnEditorFocus();
  // The editor's input ended.
  void OnEditorCommit();

 private:
  void Enter(int32_t item, int32_t hint);
  int32_t Selected() const;

  Context c_;
  SlipTotals& totals_;
};

}  // namespace j6360
