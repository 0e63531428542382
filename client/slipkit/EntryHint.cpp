/*
 * Remembers the item hinted last, so focus returning to it leaves the pane alone.
 */
#include "client/slipkit/EntryHint.h"

#include <string>

#include "client/common/Utility.h"
#include "client/slipkit/PaneNotice.h"
#include "platform/ui/Frame.h"

namespace slipkit {

void EntryHint::Show(int32_t item, int32_t message) {
  ShowText(item, message == 0 ? std::string() : nuvclient::CUtility::LoadHintText(message));
}

void EntryHint::ShowText(int32_t item, std::string_view text) {
  // Recorded before the held test, so a suppressed hint still counts; empty text records -1, so
  // the item's next entry shows its hint.
  shownFor_ = text.empty() ? -1 : item;
  if (notice_.Held())
    return;
  if (ui::CFrameWnd* frame = form_.GetTopLevelFrame())
    frame->SetPaneText(0, text);
}

void EntryHint::ShowOnEntry(int32_t item, int32_t current, int32_t message) {
  if (current == item && shownFor_ == item)
    return;
  Show(item, message);
}

}  // namespace slipkit
