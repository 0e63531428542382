// The system colours the screens paint with (GetSysColor), taken from the application's palette,
// so a screen follows a change of the desktop's colours at its next paint.
#pragma once

#include <cstdint>

#include "platform/ui/Types.h"

namespace ui {

constexpr int32_t COLOR_WINDOW = 5;
constexpr int32_t COLOR_WINDOWTEXT = 8;
constexpr int32_t COLOR_HIGHLIGHT = 13;
constexpr int32_t COLOR_HIGHLIGHTTEXT = 14;
constexpr int32_t COLOR_BTNFACE = 15;
constexpr int32_t COLOR_3DFACE = COLOR_BTNFACE;
constexpr int32_t COLOR_BTNSHADOW = 16;
constexpr int32_t COLOR_3DSHADOW = COLOR_BTNSHADOW;
constexpr int32_t COLOR_GRAYTEXT = 17;
constexpr int32_t COLOR_BTNTEXT = 18;
constexpr int32_t COLOR_BTNHIGHLIGHT = 20;
constexpr int32_t COLOR_3DHILIGHT = COLOR_BTNHIGHLIGHT;
constexpr int32_t COLOR_3DDKSHADOW = 21;
constexpr int32_t COLOR_3DLIGHT = 22;

// The colour of `index` in the current palette; black for an index the layer does not know.
COLORREF GetSysColor(int32_t index);

}  // namespace ui
