// A key that moves the focus away from a dialog's control, as the dialog is told of it first
// (NUVM_KEYNAVIGATE, platform/ui/NuvoDialog.h): which control, which key, and which way it goes.
#pragma once

#include <cstdint>

#include "platform/ui/Wnd.h"

namespace nuvclient {

struct KeyNavigation {
  int32_t controlId = 0;  // 0 when the window is none of the dialog's
  uint32_t key = 0;
  bool forward = false;   // Tab or Enter without Shift, Right, Down
  bool backward = false;  // Tab or Enter with Shift, Left, Up
};

KeyNavigation ReadKeyNavigation(ui::WPARAM window, ui::LPARAM keys);

}  // namespace nuvclient
