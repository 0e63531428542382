// The user profile the screens read (the maker's profile library): the logged-in user, the
// folder of the maker's libraries, the user's screen font and colours.
//
//   login user    set by the host when the session starts; until then the account the process
//                 runs under
//   library       registry HKEY_LOCAL_MACHINE SOFTWARE\Nuv\NUVO\CLIENT "LibraryFolder"; default
//                 the folder of the window layer's own library
//   screen font   NUVO.CFG [DESIGN] "FontFace" (default: the Japanese UI font), "FontHeight"
//                 (LOGFONT height, default -12: nine points on a 96-dpi screen), "FontWeight"
//                 (default 400)
//   colours       NUVO.CFG [DESIGN] "Color<n>" as six hex digits RRGGBB; defaults below
//   help          one file a topic, "<topic>.html" (else ".pdf", else ".txt"), in the folder of
//                 registry HKEY_LOCAL_MACHINE SOFTWARE\Nuv\NUVO\CLIENT "HelpFolder"; default
//                 the home's "Help" folder. It is shown in the desktop's viewer.
//
// Thread-safe.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ui/Gdi.h"
#include "platform/ui/Types.h"

namespace ui {

class UserProfile {
 public:
  // Ordinal 1 of the profile library: the logged-in user's id.
  static std::string LoginUserId();
  static void SetLoginUserId(std::string userId);
  // Ordinal 2: the folder of the maker's libraries.
  static std::string LibraryFolder();
  // Ordinal 3: the user's screen font.
  static LOGFONT ScreenFont();
  // Ordinal 4: colour `colorId` of the user's scheme. Known ids: 0 window text, 1 window, 2
  // input text, 3 input background, 4 caption text, 9 caption background, 10 read-only
  // background, 11 error text, 12 selection background, 15 the approval stamp's ink (a seal's
  // red), 20, 21 and 22 the text of first-level, second-level and grand totals in the lists;
  // others are black.
  static COLORREF Color(int32_t colorId);
  // Ordinal 13: shows help topic `topic` for the window `owner`. A site without that topic's
  // file is told so in a message box, so the clerk never waits on a help that does not come.
  static void OpenHelp(HWND owner, int32_t topic);
  // The file that holds `topic`; empty when the help folder has none.
  static std::string HelpFile(int32_t topic);
};

}  // namespace ui
