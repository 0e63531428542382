// The one way a slip screen shows a failed call: a warning box with the error's description, or,
// when the error has none, the system's text of its code, under the screen's caption.
#pragma once

#include <string>
#include <string_view>

#include "platform/com/HResult.h"
#include "platform/ui/Types.h"

namespace slipkit {

// The text a failed call is shown with.
std::string ComErrorText(const com::ComError& error);

// The warning box (OK) owned by `owner` (none: unowned).
void ShowComErrorBox(ui::HWND owner, std::string_view caption, const com::ComError& error);

}  // namespace slipkit
