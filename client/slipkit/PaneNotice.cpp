/*
 * Puts a text in the top frame's first pane and keeps a flag that the next key or button press
 * clears.
 */
#include "client/slipkit/PaneNotice.h"

#include "platform/ui/Frame.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Types.h"

namespace slipkit {

void PaneNotice::Give(std::string_view text) {
  ui::CFrameWnd* frame = form_.GetTopLevelFrame();
  // With no frame nothing is shown, so held_ keeps its earlier value.
  if (frame == nullptr)
    return;
  frame->SetPaneText(0, text);
  held_ = true;
}

void PaneNotice::OnInput(const ui::MSG& msg) {
  switch (msg.message) {
    case ui::WM_KEYDOWN:
    case ui::WM_SYSKEYDOWN:
    case ui::WM_LBUTTONDOWN:
    case ui::WM_LBUTTONDBLCLK:
    case ui::WM_RBUTTONDOWN:
      held_ = false;
      break;
    default:
      break;
  }
}

}  // namespace slipkit
