/*
 * Unpacks the two message parameters: the low word of `keys` holds the Shift state, the high word
 * the virtual key.
 */
#include "client/common/KeyNavigation.h"

#include "platform/ui/Messages.h"

namespace nuvclient {

KeyNavigation ReadKeyNavigation(ui::WPARAM window, ui::LPARAM keys) {
  const ui::CWnd* control = ui::CWnd::FromHandle(ui::HwndFromParam(window));
  const bool shift = ui::LOWORD(static_cast<uintptr_t>(keys)) != 0;
  const uint32_t key = ui::HIWORD(static_cast<uintptr_t>(keys));
  // Shift reverses only Tab and Enter; arrows ignore it, and another key sets neither direction.
  const bool moving = key == ui::VK_TAB || key == ui::VK_RETURN;
  return {.controlId = control != nullptr ? control->GetDlgCtrlID() : 0,
          .key = key,
          .forward = (moving && !shift) || key == ui::VK_RIGHT || key == ui::VK_DOWN,
          .backward = (moving && shift) || key == ui::VK_LEFT || key == ui::VK_UP};
}

}  // namespace nuvclient
