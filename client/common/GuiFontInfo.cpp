/*
 * Bundles the default GUI font with the caller's dialog settings, turning the Enter switch into 1
 * or 0.
 */
#include "client/common/GuiFontInfo.h"

#include "platform/ui/Gdi.h"

namespace nuvclient {

ui::CDlgFontInfo GuiFontInfo(ui::UINT dialogId, int32_t statusId, bool enterAsTab) {
  ui::CDlgFontInfo info;
  info.dialogId = dialogId;
  info.font = ui::GetDefaultGuiFont();
  info.statusId = statusId;
  info.enterAsTab = enterAsTab ? 1 : 0;
  return info;
}

}  // namespace nuvclient
