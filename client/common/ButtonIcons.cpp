/*
 * Puts library icons on dialog buttons, or takes them off, depending on the clerk's design
 * setting.
 */
#include "client/common/ButtonIcons.h"

#include "client/common/NuvButton.h"
#include "platform/ui/controls/ResourceIcons.h"
#include "platform/win/Profile.h"

namespace nuvclient {

bool ButtonIcons::Shown() {
  // An absent key counts as 0, and any value other than 1 hides the icons.
  return win::GetPrivateProfileInt("DESIGN", "ShowIcon", 0, "NUVO.CFG") == 1;
}

void ButtonIcons::Set(std::initializer_list<std::pair<CNuvButton*, int32_t>> buttons) {
  // Read once, so all buttons of the list follow the same setting.
  const bool shown = Shown();
  for (const auto& [button, icon] : buttons)
    Set(*button, icon, shown);
}

void ButtonIcons::Set(CNuvButton& button, int32_t icon, bool shown) {
  button.SetIcon(shown ? ui::LoadResourceIcon(icon) : ui::HICON{});
  button.put_ShowIcon(shown);
}

void ButtonIcons::SetReference(CNuvButton& button) {
  Set(button, kReference, true);
}

}  // namespace nuvclient
