// Drawing objects: fonts, pens, brushes and off-screen bitmaps, as values a device context
// selects. A font is its description (LOGFONT); the Qt font is made from it where it is drawn,
// so one CFont serves the screen and the printer (heights are in the units of the context it is
// selected into: pixels on the screen, printer dots on a page).
// Plain values: any thread may make and use its own.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/ui/Types.h"

class QImage;

namespace ui {

constexpr int32_t FW_NORMAL = 400;
constexpr int32_t FW_BOLD = 700;

struct LOGFONT {
  int32_t lfHeight = 0;      // < 0: character height; > 0: cell height; 0: the default size
  int32_t lfWidth = 0;       // 0: the font's own width
  int32_t lfEscapement = 0;  // text angle in tenths of a degree, counter-clockwise
  int32_t lfOrientation = 0;
  int32_t lfWeight = FW_NORMAL;
  uint8_t lfItalic = 0;
  uint8_t lfUnderline = 0;
  uint8_t lfStrikeOut = 0;
  uint8_t lfCharSet = 0;
  uint8_t lfPitchAndFamily = 0;
  std::string lfFaceName;  // "" takes the default UI font's family
};

class CFont {
 public:
  CFont() = default;
  explicit CFont(const LOGFONT& lf) : lf_(lf) {}

  bool CreateFontIndirect(const LOGFONT& lf);
  // `pointSizeTenths` in tenths of a point, converted with the screen's 96 dots per inch (the
  // size a screen font of that many points has); for a printer font convert with the page's
  // resolution and use CreateFontIndirect.
  bool CreatePointFont(int32_t pointSizeTenths, const std::string& faceName);
  bool GetLogFont(LOGFONT* out) const;
  void DeleteObject() { lf_.reset(); }
  bool IsCreated() const { return lf_.has_value(); }
  // The description; the default UI font's when nothing was created.
  LOGFONT logFont() const;

 private:
  std::optional<LOGFONT> lf_;
};

// The system's default UI font (the stock DEFAULT_GUI_FONT): the Japanese UI font the
// application chose, 9 points.
CFont GetDefaultGuiFont();

constexpr int32_t PS_SOLID = 0;
constexpr int32_t PS_DASH = 1;
constexpr int32_t PS_DOT = 2;
constexpr int32_t PS_NULL = 5;

class CPen {
 public:
  CPen() = default;
  CPen(int32_t style, int32_t width, COLORREF color)
      : style_(style), width_(width), color_(color) {}
  bool CreatePen(int32_t style, int32_t width, COLORREF color);

  int32_t style() const { return style_; }
  int32_t width() const { return width_; }
  COLORREF color() const { return color_; }

 private:
  int32_t style_ = PS_SOLID;
  int32_t width_ = 1;
  COLORREF color_ = RGB(0, 0, 0);
};

class CBrush {
 public:
  CBrush() = default;
  explicit CBrush(COLORREF color) : color_(color) {}
  bool CreateSolidBrush(COLORREF color);
  // A hollow brush fills nothing.
  static CBrush Hollow();

  std::optional<COLORREF> color() const { return color_; }

 private:
  std::optional<COLORREF> color_;
};

class CDC;

// An off-screen bitmap: an image a memory device context draws into and BitBlt copies from.
class CBitmap {
 public:
  CBitmap();
  ~CBitmap();
  CBitmap(const CBitmap&) = delete;
  CBitmap& operator=(const CBitmap&) = delete;

  // A white bitmap of that size in pixels; false for an empty or absurd size.
  bool CreateCompatibleBitmap(CDC* dc, int32_t width, int32_t height);
  CSize GetSize() const;
  bool IsCreated() const { return image_ != nullptr; }
  // The pixels (the layer and tests); null before creation.
  QImage* image() const { return image_.get(); }

 private:
  friend class CDC;
  std::unique_ptr<QImage> image_;
  CDC* selectedInto_ = nullptr;  // the memory context drawing into it; it lets go when either dies
};

}  // namespace ui
