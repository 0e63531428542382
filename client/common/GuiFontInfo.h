// The font information a maker's dialog lays itself out by when a screen opens it in the
// default GUI font: its template and the control that shows its hints.
#pragma once

#include <cstdint>

#include "platform/ui/NuvoDialog.h"

namespace nuvclient {

// Dialog `dialogId` in the default GUI font, its hints in control `statusId` (0 for none).
ui::CDlgFontInfo GuiFontInfo(ui::UINT dialogId, int32_t statusId);

}  // namespace nuvclient
