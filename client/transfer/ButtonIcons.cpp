/*
 * Puts a resource icon on a button and switches its display on; the button stays untouched when
 * the setting withholds icons or none can be loaded.
 */
#include "client/transfer/ButtonIcons.h"

#include "client/common/NuvButton.h"
#include "platform/ui/controls/ResourceIcons.h"
#include "platform/win/Profile.h"

namespace transfer {

void GiveButtonIcon(nuvclient::CNuvButton& button, int32_t icon, bool always) {
  if (!always && win::GetPrivateProfileInt("DESIGN", "ShowIcon", 0, "NUVO.CFG") != 1)
    return;
  const ui::HICON handle = ui::LoadResourceIcon(icon);
  if (handle == ui::HICON{})
    return;
  button.SetIcon(handle);
  button.put_ShowIcon(true);
}

}  // namespace transfer
