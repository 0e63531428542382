// The screen's measures, as GetSystemMetrics and a screen device context give them: the primary
// screen's size, its logical pixel density and colour depth, and the height of a window caption.
// User-interface thread; without a window system (no application, no screen) nothing answers.
#pragma once

#include <cstdint>
#include <optional>

namespace ui {

constexpr int32_t SM_CXSCREEN = 0;
constexpr int32_t SM_CYSCREEN = 1;
constexpr int32_t SM_CYCAPTION = 4;

// The measure, or 0 when it is not known.
int32_t GetSystemMetrics(int32_t index);

struct ScreenCaps {
  int32_t width = 0;
  int32_t height = 0;
  int32_t logPixelsY = 96;    // LOGPIXELSY
  int32_t bitsPerPixel = 32;  // BITSPIXEL
};

// The primary screen; nullopt without one.
std::optional<ScreenCaps> PrimaryScreenCaps();

}  // namespace ui
