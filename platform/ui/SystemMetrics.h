// What the screens ask of the system about sizes and the mouse: metrics of the screen and of
// window parts (GetSystemMetrics), the mouse position (GetCursorPos), and dialog units, the
// unit dialog templates give their sizes in (a quarter of the average character width and an
// eighth of the character height of the dialog's font).
//
// User-interface thread only.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/ui/Gdi.h"
#include "platform/ui/Types.h"

namespace ui {

constexpr int32_t SM_CXSCREEN = 0;
constexpr int32_t SM_CYSCREEN = 1;
constexpr int32_t SM_CXVSCROLL = 2;
constexpr int32_t SM_CYHSCROLL = 3;
constexpr int32_t SM_CYCAPTION = 4;
constexpr int32_t SM_CXBORDER = 5;
constexpr int32_t SM_CYBORDER = 6;
constexpr int32_t SM_CXDLGFRAME = 7;
constexpr int32_t SM_CYDLGFRAME = 8;
constexpr int32_t SM_CXFIXEDFRAME = SM_CXDLGFRAME;
constexpr int32_t SM_CYFIXEDFRAME = SM_CYDLGFRAME;
constexpr int32_t SM_CXICON = 11;
constexpr int32_t SM_CYICON = 12;
constexpr int32_t SM_CYMENU = 15;
constexpr int32_t SM_CXFULLSCREEN = 16;
constexpr int32_t SM_CYFULLSCREEN = 17;
constexpr int32_t SM_CXFRAME = 32;
constexpr int32_t SM_CYFRAME = 33;
constexpr int32_t SM_CXSIZEFRAME = SM_CXFRAME;
constexpr int32_t SM_CYSIZEFRAME = SM_CYFRAME;
constexpr int32_t SM_CXEDGE = 45;
constexpr int32_t SM_CYEDGE = 46;
constexpr int32_t SM_CXSMICON = 49;
constexpr int32_t SM_CYSMICON = 50;

// The metric in pixels; 0 for an index the layer does not know, and without a window system
// (no application, no screen).
int32_t GetSystemMetrics(int32_t index);

// What a screen device context tells of the primary screen.
struct ScreenCaps {
  int32_t width = 0;
  int32_t height = 0;
  int32_t logPixelsY = 96;    // LOGPIXELSY
  int32_t bitsPerPixel = 32;  // BITSPIXEL
};

// The primary screen; nullopt without one.
std::optional<ScreenCaps> PrimaryScreenCaps();

// The mouse position in screen coordinates; false without an application.
bool GetCursorPos(CPoint* point);

// The dialog base units of `font` (the default GUI font when not created): x the average
// character width, y the character height, in pixels.
CSize DialogBaseUnits(const CFont& font = CFont());
// The dialog base units of the default GUI font packed as Windows answers them: low word x,
// high word y.
int32_t GetDialogBaseUnits();
// `rect` from dialog units of `font` into pixels.
void DialogUnitsToPixels(const CFont& font, CRect* rect);

}  // namespace ui
