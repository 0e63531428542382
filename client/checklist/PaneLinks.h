// What the checklist's two panes ask of each other, so that neither includes the other: the
// list pane reads the slip pane's condition controls and has it show or clear the slip; the slip
// pane hands the host's messages and its changed conditions to the list pane. Both reach the
// other through the frame's splitter (pane 0 the list, pane 1 the slip).
#pragma once

#include <cstdint>

#include "client/common/PeriodRange.h"
#include "platform/ui/Types.h"

namespace ui {
class CSplitterWnd;
}

namespace j6361 {

// The search period and slip-number range the slip pane shows.
using ConditionRanges = nuvclient::PeriodRange;

class SlipPane {
 public:
  virtual ~SlipPane() = default;
  // The ranges for a search: a slip-number bound below 1 becomes 1 and crossed bounds are
  // exchanged, in the control too.
  virtual ConditionRanges GetConditions() = 0;
  virtual void SetConditions(const ConditionRanges& ranges) = 0;
  // Shows the document's slip (`lines` of it; 0 or less an empty slip).
  virtual void ShowSlip(int32_t lines) = 0;
  virtual void ClearSlip() = 0;
  // The keyboard into the pane: the period when the list is empty.
  virtual void TakeFocus() = 0;
  // The sticky-note command of the shown slip's detail lines.
  virtual void OnRemFusen() = 0;
};

class ListPane {
 public:
  virtual ~ListPane() = default;
  virtual int32_t ListRowCount() const = 0;
  // Reads the list again when the conditions changed, else shows it again.
  virtual void ReloadIfChanged() = 0;
  // The host's messages, answered as the list pane answers them.
  virtual ui::LRESULT HostMessage(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) = 0;
  virtual void TakeFocus() = 0;
  // Opens the current slip at detail line `line` in its entry screen.
  virtual bool OpenSlip(int32_t line) = 0;
  // The list row of the shown slip, and that row drawn again from the document.
  virtual int32_t CurrentRow() const = 0;
  virtual void RefreshRow(int32_t row) = 0;
};

SlipPane* SlipPaneOf(ui::CSplitterWnd* splitter);
ListPane* ListPaneOf(ui::CSplitterWnd* splitter);

}  // namespace j6361
