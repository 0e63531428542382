// Device contexts: drawing and measuring over QPainter, on a window (while it paints), on an
// off-screen bitmap, or on a printed page (Printing.h).
//
// A context keeps the selected font, pen and brush, the text and background colours and the
// background mode, and applies them to each call, as a Windows device context does. Coordinates
// are device units (pixels, or printer dots on a page), origin top left, y down.
// Text is UTF-8. Used on the user-interface thread only, except a memory context over a bitmap
// of its own and a printing context (Printing.h), which any one thread may use: a worker prints
// the slip it has just registered.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/ui/Gdi.h"
#include "platform/ui/Types.h"

class QPainter;
class QPaintDevice;

namespace ui {

class CWnd;

// DrawText formats.
constexpr uint32_t DT_TOP = 0x0000;
constexpr uint32_t DT_LEFT = 0x0000;
constexpr uint32_t DT_CENTER = 0x0001;
constexpr uint32_t DT_RIGHT = 0x0002;
constexpr uint32_t DT_VCENTER = 0x0004;
constexpr uint32_t DT_BOTTOM = 0x0008;
constexpr uint32_t DT_WORDBREAK = 0x0010;
constexpr uint32_t DT_SINGLELINE = 0x0020;
constexpr uint32_t DT_EXPANDTABS = 0x0040;
constexpr uint32_t DT_NOCLIP = 0x0100;
constexpr uint32_t DT_CALCRECT = 0x0400;
constexpr uint32_t DT_NOPREFIX = 0x0800;
constexpr uint32_t DT_END_ELLIPSIS = 0x8000;

// TextOut alignment.
constexpr uint32_t TA_LEFT = 0;
constexpr uint32_t TA_RIGHT = 2;
constexpr uint32_t TA_CENTER = 6;
constexpr uint32_t TA_TOP = 0;
constexpr uint32_t TA_BOTTOM = 8;
constexpr uint32_t TA_BASELINE = 24;

// Background modes.
constexpr int32_t TRANSPARENT = 1;
constexpr int32_t OPAQUE = 2;

// GetDeviceCaps.
constexpr int32_t HORZSIZE = 4;  // millimetres
constexpr int32_t VERTSIZE = 6;
constexpr int32_t HORZRES = 8;  // device units of the drawable area
constexpr int32_t VERTRES = 10;
constexpr int32_t LOGPIXELSX = 88;
constexpr int32_t LOGPIXELSY = 90;
constexpr int32_t PHYSICALWIDTH = 110;  // the whole paper, device units
constexpr int32_t PHYSICALHEIGHT = 111;
constexpr int32_t PHYSICALOFFSETX = 112;  // the unprintable margin
constexpr int32_t PHYSICALOFFSETY = 113;

constexpr uint32_t SRCCOPY = 0x00CC0020;

// Region kinds answered by the clipping calls.
constexpr int32_t NULLREGION = 1;
constexpr int32_t SIMPLEREGION = 2;

struct TEXTMETRIC {
  int32_t tmHeight = 0;
  int32_t tmAscent = 0;
  int32_t tmDescent = 0;
  int32_t tmInternalLeading = 0;
  int32_t tmExternalLeading = 0;
  int32_t tmAveCharWidth = 0;
  int32_t tmMaxCharWidth = 0;
};

class CDC {
 public:
  CDC();
  virtual ~CDC();
  CDC(const CDC&) = delete;
  CDC& operator=(const CDC&) = delete;

  // A memory context like `dc` (or like the screen for null); it draws once a bitmap is selected.
  bool CreateCompatibleDC(CDC* dc);
  bool IsPrinting() const;

  // Selecting answers what was selected before, to select back afterwards.
  CFont SelectObject(const CFont& font);
  CPen SelectObject(const CPen& pen);
  CBrush SelectObject(const CBrush& brush);
  // Memory contexts: draw into `bitmap` (which must outlive the selection). False on other
  // contexts or for a bitmap that was not created.
  bool SelectObject(CBitmap& bitmap);
  const CFont& GetCurrentFont() const;

  COLORREF SetTextColor(COLORREF color);
  COLORREF GetTextColor() const;
  COLORREF SetBkColor(COLORREF color);
  COLORREF GetBkColor() const;
  int32_t SetBkMode(int32_t mode);
  int32_t GetBkMode() const;
  uint32_t SetTextAlign(uint32_t align);

  // Text at (x, y): by default (x, y) is the top left of the text's cell. A font with an
  // escapement draws the text turned by that angle around (x, y).
  bool TextOut(int32_t x, int32_t y, std::string_view text);
  // Text in `rect` by `format`; with DT_CALCRECT only measures, widening or heightening `rect`
  // to the text. Answers the text's height.
  int32_t DrawText(std::string_view text, CRect* rect, uint32_t format);
  CSize GetTextExtent(std::string_view text) const;
  bool GetTextMetrics(TEXTMETRIC* metrics) const;

  CPoint MoveTo(int32_t x, int32_t y);
  bool LineTo(int32_t x, int32_t y);
  // Outlined with the pen, filled with the brush.
  bool Rectangle(const CRect& rect);
  bool Ellipse(const CRect& rect);
  void FillSolidRect(const CRect& rect, COLORREF color);
  void FillRect(const CRect& rect, const CBrush& brush);
  void FrameRect(const CRect& rect, const CBrush& brush);
  // A 3-D frame one unit wide: top and left edges in `topLeft`, bottom and right in
  // `bottomRight` (raised when the first is the lighter).
  void Draw3dRect(const CRect& rect, COLORREF topLeft, COLORREF bottomRight);

  // Clipping narrows to the rectangle; SelectClipRgn(nullptr) removes it.
  int32_t IntersectClipRect(const CRect& rect);
  int32_t SelectClipRgn(std::nullptr_t);
  // The smallest rectangle around what may be drawn (the clipping, else the whole surface), in
  // logical coordinates; answers NULLREGION when it is empty.
  int32_t GetClipBox(CRect* rect) const;

  // The logical point shown at the surface's top left corner (MM_TEXT: one unit a pixel).
  CPoint SetWindowOrg(int32_t x, int32_t y);
  CPoint GetWindowOrg() const;
  // Saves colours, modes, selections and clipping; RestoreDC(-1) brings back the last saved.
  int32_t SaveDC();
  bool RestoreDC(int32_t saved);

  // Copies a w×h block of `source` (a memory context) at (sx, sy) to (x, y).
  bool BitBlt(int32_t x, int32_t y, int32_t w, int32_t h, CDC* source, int32_t sx, int32_t sy,
              uint32_t rop = SRCCOPY);
  bool StretchBlt(int32_t x, int32_t y, int32_t w, int32_t h, CDC* source, int32_t sx, int32_t sy,
                  int32_t sw, int32_t sh, uint32_t rop = SRCCOPY);

  // Copies the w×h block of `source` at (sx, sy) onto the parallelogram whose corners are
  // points[0] (the block's top left), points[1] (its top right) and points[2] (its bottom left):
  // a quarter turn maps pixels exactly. The source is a memory context, or a context drawing
  // into an image; false for any other.
  bool PlgBlt(const CPoint (&points)[3], CDC* source, int32_t sx, int32_t sy, int32_t w, int32_t h);

  int32_t GetDeviceCaps(int32_t index) const;

  // Pages (printing contexts; the others answer -1 / false).
  virtual int32_t StartDoc(std::string_view documentName);
  virtual int32_t StartPage();
  virtual int32_t EndPage();
  virtual int32_t EndDoc();
  virtual int32_t AbortDoc();

  QPainter* painter() const;

 protected:
  // Draws with `painter` on `device` (not owned). The painter must be active.
  void AttachPainter(QPainter* painter, QPaintDevice* device);
  void DetachPainter();

 private:
  friend class CBitmap;
  // Stops drawing into the selected bitmap (it is going away).
  void ReleaseBitmap();

  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The context a window paints with, given to its OnPaint while Qt paints it.
class CPaintDC : public CDC {
 public:
  CPaintDC(QPainter* painter, QPaintDevice* device);
  ~CPaintDC() override;
};

// A context for measuring in a window's font and resolution outside painting (as GetDC gives
// one): what it draws is not shown.
class CClientDC : public CDC {
 public:
  explicit CClientDC(CWnd* window);
  ~CClientDC() override;

 private:
  struct Scratch;
  std::unique_ptr<Scratch> scratch_;
};

}  // namespace ui
