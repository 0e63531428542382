// The consumption-tax area below the grid as the clerk works in it: the tax-rate box and the
// tax editor each become the current item when they take the focus (the item left is checked
// again), a rate chosen in the box shows its tax in the editor, and a tax typed into the editor
// corrects the slip's tax of that rate.
#pragma once

#include <cstdint>

namespace j6360 {

class CJ6360View;
class SlipTotals;

class TaxBoxEntry {
 public:
  TaxBoxEntry(CJ6360View& view, SlipTotals& totals) : view_(view), totals_(totals) {}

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

  CJ6360View& view_;
  SlipTotals& totals_;
};

}  // namespace j6360
