// The icons of the message library on the buttons of the screens' dialogs: OK, cancel and the
// like show theirs only when the clerk's design asks for icons (NUVO.CFG [DESIGN] "ShowIcon" 1);
// a reference button, which carries no text of its own to tell it by, always shows its icon.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <utility>

namespace nuvclient {

class CNuvButton;

class ButtonIcons {
 public:
  static constexpr int32_t kOk = 148;
  static constexpr int32_t kCancel = 144;
  static constexpr int32_t kEdit = 147;
  static constexpr int32_t kRegister = 151;
  static constexpr int32_t kReference = 143;

  // Whether the clerk's design shows icons on the dialogs' buttons.
  static bool Shown();
  // Each button with its icon when the design shows icons, with none otherwise.
  static void Set(std::initializer_list<std::pair<CNuvButton*, int32_t>> buttons);
  // `icon` on `button` when `shown`, no icon otherwise.
  static void Set(CNuvButton& button, int32_t icon, bool shown);
  // The reference icon on `button`, whatever the design.
  static void SetReference(CNuvButton& button);
};

}  // namespace nuvclient
