#include "client/common/GuiFontInfo.h"

#include "platform/ui/Gdi.h"

namespace nuvclient {

ui::CDlgFontInfo GuiFontInfo(ui::UINT dialogId, int32_t statusId) {
  ui::CDlgFontInfo info;
  info.dialogId = dialogId;
  info.font = ui::GetDefaultGuiFont();
  info.statusId = statusId;
  return info;
}

}  // namespace nuvclient
