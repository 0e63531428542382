// The plain values of the window layer: handles, message parameters, geometry and colours.
//
// Message parameters are pointer-sized (WPARAM unsigned, LPARAM and LRESULT signed), so a pointer
// always fits where a screen passes one in a message. A window handle is an opaque number looked up
// in the layer's window table, never a pointer; numbers are not reused within a process, so a
// handle kept after its window died finds nothing.
#pragma once

#include <algorithm>
#include <cstdint>

namespace ui {

using UINT = uint32_t;
using WPARAM = uintptr_t;
using LPARAM = intptr_t;
using LRESULT = intptr_t;

// A window handle. HWND{} (0) is no window.
enum class HWND : uintptr_t {};

constexpr bool IsNull(HWND hwnd) {
  return hwnd == HWND{};
}
constexpr WPARAM ToWParam(HWND hwnd) {
  return static_cast<WPARAM>(hwnd);
}
constexpr LPARAM ToLParam(HWND hwnd) {
  return static_cast<LPARAM>(hwnd);
}
constexpr HWND HwndFromParam(uintptr_t value) {
  return static_cast<HWND>(value);
}

// The 16-bit halves of a message parameter, as window messages pack two values into one.
constexpr uint16_t LOWORD(uintptr_t value) {
  return static_cast<uint16_t>(value & 0xFFFF);
}
constexpr uint16_t HIWORD(uintptr_t value) {
  return static_cast<uint16_t>((value >> 16) & 0xFFFF);
}
constexpr WPARAM MAKEWPARAM(uint16_t low, uint16_t high) {
  return static_cast<WPARAM>(static_cast<uint32_t>(low) | (static_cast<uint32_t>(high) << 16));
}
constexpr LPARAM MAKELPARAM(uint16_t low, uint16_t high) {
  return static_cast<LPARAM>(
      static_cast<int32_t>(static_cast<uint32_t>(low) | (static_cast<uint32_t>(high) << 16)));
}
// A point packed into an LPARAM (signed 16-bit coordinates, as mouse messages carry them).
constexpr int32_t GET_X_LPARAM(LPARAM value) {
  return static_cast<int16_t>(LOWORD(static_cast<uintptr_t>(value)));
}
constexpr int32_t GET_Y_LPARAM(LPARAM value) {
  return static_cast<int16_t>(HIWORD(static_cast<uintptr_t>(value)));
}

// 0x00BBGGRR.
using COLORREF = uint32_t;
constexpr COLORREF RGB(uint8_t r, uint8_t g, uint8_t b) {
  return static_cast<COLORREF>(r) | (static_cast<COLORREF>(g) << 8) |
         (static_cast<COLORREF>(b) << 16);
}
constexpr uint8_t GetRValue(COLORREF c) {
  return static_cast<uint8_t>(c & 0xFF);
}
constexpr uint8_t GetGValue(COLORREF c) {
  return static_cast<uint8_t>((c >> 8) & 0xFF);
}
constexpr uint8_t GetBValue(COLORREF c) {
  return static_cast<uint8_t>((c >> 16) & 0xFF);
}

// Two 32-bit values, laid out as the records of the host messages expect (x then y).
struct CPoint {
  int32_t x = 0;
  int32_t y = 0;
  friend bool operator==(const CPoint&, const CPoint&) = default;
};

struct CSize {
  int32_t cx = 0;
  int32_t cy = 0;
  friend bool operator==(const CSize&, const CSize&) = default;
};

// A rectangle whose right and bottom edges are outside it.
struct CRect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;

  int32_t Width() const { return right - left; }
  int32_t Height() const { return bottom - top; }
  bool IsRectEmpty() const { return right <= left || bottom <= top; }
  bool PtInRect(CPoint p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
  CPoint TopLeft() const { return {left, top}; }
  CPoint BottomRight() const { return {right, bottom}; }
  void OffsetRect(int32_t dx, int32_t dy) {
    left += dx;
    right += dx;
    top += dy;
    bottom += dy;
  }
  void DeflateRect(int32_t dx, int32_t dy) {
    left += dx;
    right -= dx;
    top += dy;
    bottom -= dy;
  }
  void InflateRect(int32_t dx, int32_t dy) { DeflateRect(-dx, -dy); }
  friend bool operator==(const CRect&, const CRect&) = default;
};

// One message as the pre-translation of key and mouse input sees it.
struct MSG {
  HWND hwnd{};
  UINT message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
};

}  // namespace ui
