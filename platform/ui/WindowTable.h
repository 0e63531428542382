// Inside the layer only: the table from window handles to windows. Handles count up from 1 and
// are never reused in a process.
#pragma once

#include "platform/ui/Types.h"

namespace ui {
class CWnd;
}

namespace ui::detail {

HWND RegisterWindow(CWnd* window);
void UnregisterWindow(HWND hwnd);
// The window of `hwnd`, or null. The answer stays valid only on the user-interface thread
// (windows are destroyed there).
CWnd* LookupWindow(HWND hwnd);

}  // namespace ui::detail
