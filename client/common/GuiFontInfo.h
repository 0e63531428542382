// The font information a maker's dialog lays itself out by when a screen opens it in the
// default GUI font: its template, the control that shows its hints and how Enter moves.
#pragma once

#include <cstdint>

#include "platform/ui/NuvoDialog.h"

namespace nuvclient {

// Dialog `dialogId` in the default GUI font, its hints in control `statusId` (0 for none);
// `enterAsTab`: Enter on its edit fields and combo boxes moves on as Tab does.
ui::CDlgFontInfo GuiFontInfo(ui::UINT dialogId, int32_t statusId = 0, bool enterAsTab = false);

}  // namespace nuvclient
