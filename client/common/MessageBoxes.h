// The message boxes of the screens: a text under a screen's caption, owned by the window the
// focus goes back to when the box closes (none: unowned).
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/ui/Types.h"

namespace nuvclient {

// `text` in a box of `type`; the button pressed.
int32_t ShowTextBox(ui::HWND owner, std::string_view caption, std::string_view text, uint32_t type);
// An OK box with the warning sign.
void ShowWarningBox(ui::HWND owner, std::string_view caption, std::string_view text);
// A yes/no question; true when the clerk answers yes.
bool AskYesNo(ui::HWND owner, std::string_view caption, std::string_view text);

}  // namespace nuvclient
