// Icons by number from the message text library's module, as the screens give them to buttons
// and grid cells: 128 the system information tool, 142 the sticky-note mark of a grid line, 143
// reference, 144 cancel, 147 modify, 148 OK, 149 close, 150 execute, 151 register, 181 user
// select, 182 page setup, 185 end of search, 214 log, 215 import, 1002 version information,
// 1400 sticky note. (The library's cursor, 172, is Cursor.h's.) An icon handle is an opaque number,
// like a window handle; icons live as long as the process (the library's icons are shared, never
// destroyed).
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
