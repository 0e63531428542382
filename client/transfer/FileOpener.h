// How the import screen hands a file or folder to the desktop (the error list, the log folder):
// through Qt's desktop services unless a test put its own opener in.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace transfer {

// Opens the path for the user; false when it cannot.
using FileOpener = std::function<bool(const std::string& path)>;

// The message shown, with the path, when the opener cannot open it.
inline constexpr int32_t kMsgCannotOpenLog = 1633;

// The desktop's opener: only an existing file or folder is opened.
FileOpener DesktopOpener();

}  // namespace transfer
