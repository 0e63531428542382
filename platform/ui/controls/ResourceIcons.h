// Icons by number from the message text library's module, as the screens give them to buttons
// and grid cells: 143 reference, 144 cancel, 148 OK, 149 close, 151 register, 181 user select,
// 182 page setup, 1400 sticky note. An icon handle is an opaque number, like a window handle;
// icons live as long as the process (the library's icons are shared, never destroyed).
#pragma once

#include <cstdint>
#include <string>

namespace ui {

enum class HICON : uintptr_t {};

// The icon of `number`; HICON{} for a number the library has no icon for. User-interface thread.
HICON LoadResourceIcon(int32_t number);
// The icon the desktop shows for the file at `path` (its type's icon); HICON{} when there is none.
// User-interface thread.
HICON LoadFileIcon(const std::string& path);

}  // namespace ui
