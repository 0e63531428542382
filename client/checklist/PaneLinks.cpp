/*
 * Finds each pane through the frame's splitter and asks for its interface; a pane of another class
 * gives null.
 */
#include "client/checklist/PaneLinks.h"

#include "platform/ui/Splitter.h"

namespace j6361 {

SlipPane* SlipPaneOf(ui::CSplitterWnd* splitter) {
  return splitter == nullptr ? nullptr : dynamic_cast<SlipPane*>(splitter->GetPane(1, 0));
}

ListPane* ListPaneOf(ui::CSplitterWnd* splitter) {
  return splitter == nullptr ? nullptr : dynamic_cast<ListPane*>(splitter->GetPane(0, 0));
}

}  // namespace j6361
