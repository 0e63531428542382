/*
 * Gives GDI-style device contexts over QPainter. A context keeps its font, pen, brush, colours,
 * text alignment, position and window origin in Impl::State; text, lines and shapes set what they
 * need on the painter between save() and restore(). The clip and the translation for the window
 * origin live in the painter itself, so SaveDC and RestoreDC work on both stacks together. The
 * painter is borrowed in CPaintDC, belongs to a scratch image in CClientDC, and is made by
 * SelectObject(CBitmap&) in memory contexts. Without an active one nothing is drawn, but text can
 * still be measured.
 */
#include "platform/ui/Dc.h"

#include <QFontMetrics>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QWidget>

#include <algorithm>
#include <vector>

#include "platform/ui/QtConvert.h"
#include "platform/ui/Wnd.h"

namespace ui {

using detail::MakeQFont;
using detail::ToQColor;
using detail::ToQRect;
using detail::ToQString;

namespace {}  // namespace

struct CDC::Impl {
  // What SaveDC copies and RestoreDC brings back. The selected bitmap is outside it, so RestoreDC
  // leaves the current bitmap in place.
  struct State {
    CFont font;
    CPen pen;
    CBrush brush;
    COLORREF textColor;
    COLORREF bkColor;
    int32_t bkMode;
    uint32_t textAlign;
    CPoint position;
    CPoint windowOrg;
  };

  QPainter* painter = nullptr;
  QPaintDevice* device = nullptr;
  std::unique_ptr<QPainter> ownPainter;  // memory contexts
  bool memory = false;
  CBitmap* bitmap = nullptr;

  State state{CFont(LOGFONT{}),
              CPen(),
              CBrush(RGB(255, 255, 255)),
              RGB(0, 0, 0),
              RGB(255, 255, 255),
              OPAQUE,
              TA_LEFT | TA_TOP,
              CPoint{},
              CPoint{}};
  std::vector<State> saved;

  QFont Font() const { return MakeQFont(state.font.logFont(), device); }
  QFontMetrics Metrics() const { return QFontMetrics(Font(), device); }
  QPen Pen() const {
    if (state.pen.style() == PS_NULL)
      return QPen(Qt::NoPen);
    QPen pen(ToQColor(state.pen.color()));
    // Width 0 is a cosmetic pen in Qt, which stays one pixel wide under any scaling; raising it to
    // 1 gives a pen that scales with the painter.
    pen.setWidth(std::max(1, state.pen.width()));
    if (state.pen.style() == PS_DASH)
      pen.setStyle(Qt::DashLine);
    if (state.pen.style() == PS_DOT)
      pen.setStyle(Qt::DotLine);
    return pen;
  }
  QBrush Brush() const {
    if (!state.brush.color())
      return QBrush(Qt::NoBrush);
    return QBrush(ToQColor(*state.brush.color()));
  }
  bool CanDraw() const { return painter != nullptr && painter->isActive(); }
};

CDC::CDC() : impl_(std::make_unique<Impl>()) {}

CDC::~CDC() {
  ReleaseBitmap();
}

void CDC::ReleaseBitmap() {
  // The painter ends first because an image takes one active painter at a time; without this,
  // selecting the same bitmap again could not begin a new one. Clearing selectedInto_ lets another
  // context take the bitmap. A context that has no bitmap keeps its painter attached.
  if (impl_->ownPainter && impl_->ownPainter->isActive())
    impl_->ownPainter->end();
  if (impl_->bitmap != nullptr) {
    impl_->bitmap->selectedInto_ = nullptr;
    impl_->bitmap = nullptr;
    DetachPainter();
  }
}

void CDC::AttachPainter(QPainter* painter, QPaintDevice* device) {
  impl_->painter = painter;
  impl_->device = device;
}

void CDC::DetachPainter() {
  impl_->painter = nullptr;
  impl_->device = nullptr;
}

QPainter* CDC::painter() const {
  return impl_->painter;
}

// Ignores its argument and only allows bitmaps to be selected; there is nothing to draw on until
// one is.
bool CDC::CreateCompatibleDC(CDC*) {
  impl_->memory = true;
  return true;
}

bool CDC::IsPrinting() const {
  return impl_->device != nullptr && impl_->device->devType() == QInternal::Printer;
}

CFont CDC::SelectObject(const CFont& font) {
  return std::exchange(impl_->state.font, font);
}

CPen CDC::SelectObject(const CPen& pen) {
  return std::exchange(impl_->state.pen, pen);
}

CBrush CDC::SelectObject(const CBrush& brush) {
  return std::exchange(impl_->state.brush, brush);
}

bool CDC::SelectObject(CBitmap& bitmap) {
  // The bitmap may be in use by this context already, in which case it gets a new painter, but not
  // by another one.
  if (!impl_->memory || !bitmap.IsCreated() ||
      (bitmap.selectedInto_ != nullptr && bitmap.selectedInto_ != this))
    return false;
  ReleaseBitmap();
  impl_->ownPainter = std::make_unique<QPainter>(bitmap.image());
  impl_->bitmap = &bitmap;
  bitmap.selectedInto_ = this;
  AttachPainter(impl_->ownPainter.get(), bitmap.image());
  // The new painter starts untranslated, so a window origin set earlier is applied here: with
  // origin (10, 20), logical (10, 20) falls on pixel (0, 0).
  const CPoint org = impl_->state.windowOrg;
  impl_->ownPainter->translate(-org.x, -org.y);
  return true;
}

const CFont& CDC::GetCurrentFont() const {
  return impl_->state.font;
}

COLORREF CDC::SetTextColor(COLORREF color) {
  return std::exchange(impl_->state.textColor, color);
}
COLORREF CDC::GetTextColor() const {
  return impl_->state.textColor;
}
COLORREF CDC::SetBkColor(COLORREF color) {
  return std::exchange(impl_->state.bkColor, color);
}
COLORREF CDC::GetBkColor() const {
  return impl_->state.bkColor;
}
int32_t CDC::SetBkMode(int32_t mode) {
  return std::exchange(impl_->state.bkMode, mode);
}
int32_t CDC::GetBkMode() const {
  return impl_->state.bkMode;
}
uint32_t CDC::SetTextAlign(uint32_t align) {
  return std::exchange(impl_->state.textAlign, align);
}

bool CDC::TextOut(int32_t x, int32_t y, std::string_view text) {
  if (!impl_->CanDraw())
    return false;
  QPainter& p = *impl_->painter;
  const QString s = ToQString(text);
  const QFont font = impl_->Font();
  const QFontMetrics fm(font, impl_->device);
  const int width = fm.horizontalAdvance(s);
  const uint32_t align = impl_->state.textAlign;
  int ox = 0;
  // On Windows TA_CENTER (6) contains the TA_RIGHT bit (2), and TA_BASELINE (24) the TA_BOTTOM bit
  // (8), so whole masks are compared and the wider one is tested first. In the other order centred
  // text would come out right-aligned.
  if ((align & TA_CENTER) == TA_CENTER) {
    ox = -width / 2;
  } else if ((align & TA_RIGHT) == TA_RIGHT) {
    ox = -width;
  }
  // The distance from y down to the baseline. With ascent 12 and descent 3 it is 12 for top
  // alignment, 0 for baseline and -3 for bottom, which puts the lower edge of the text box on y.
  int baseline = fm.ascent();
  if ((align & TA_BASELINE) == TA_BASELINE) {
    baseline = 0;
  } else if ((align & TA_BOTTOM) == TA_BOTTOM) {
    baseline = -fm.descent();
  }
  p.save();
  // Moving the origin to (x, y) first makes the rotation turn about the reference point.
  // lfEscapement counts tenths of a degree anticlockwise while Qt turns clockwise, so 900 becomes
  // rotate(-90). The background is filled after this and turns with the text.
  p.translate(x, y);
  if (const int32_t escapement = impl_->state.font.logFont().lfEscapement; escapement != 0)
    p.rotate(-escapement / 10.0);
  if (impl_->state.bkMode == OPAQUE)
    p.fillRect(QRect(ox, baseline - fm.ascent(), width, fm.height()),
               ToQColor(impl_->state.bkColor));
  p.setFont(font);
  p.setPen(ToQColor(impl_->state.textColor));
  p.drawText(ox, baseline, s);
  p.restore();
  return true;
}

int32_t CDC::DrawText(std::string_view text, CRect* rect, uint32_t format) {
  if (rect == nullptr)
    return 0;
  QString s = ToQString(text);
  const QFont font = impl_->Font();
  const QFontMetrics fm(font, impl_->device);
  int flags = 0;
  if (format & DT_CENTER) {
    flags |= Qt::AlignHCenter;
  } else if (format & DT_RIGHT) {
    flags |= Qt::AlignRight;
  } else {
    flags |= Qt::AlignLeft;
  }
  // Vertical alignment counts only for single-line text; other text starts at the top whatever
  // DT_VCENTER or DT_BOTTOM say.
  if (format & DT_SINGLELINE) {
    flags |= Qt::TextSingleLine;
    if (format & DT_VCENTER) {
      flags |= Qt::AlignVCenter;
    } else if (format & DT_BOTTOM) {
      flags |= Qt::AlignBottom;
    } else {
      flags |= Qt::AlignTop;
    }
  } else {
    flags |= Qt::AlignTop;
  }
  if (format & DT_WORDBREAK)
    flags |= Qt::TextWordWrap;
  if (format & DT_EXPANDTABS)
    flags |= Qt::TextExpandTabs;
  if (format & DT_NOCLIP)
    flags |= Qt::TextDontClip;
  flags |= (format & DT_NOPREFIX) ? Qt::TextHideMnemonic : Qt::TextShowMnemonic;
  // The text is shortened before it is measured, so the height, the background and the DT_CALCRECT
  // result are those of the elided text.
  if ((format & DT_END_ELLIPSIS) && (format & DT_SINGLELINE))
    s = fm.elidedText(s, Qt::ElideRight, rect->Width());

  // Measures and draws nothing. Without DT_WORDBREAK the width is 1 << 20, practically unbounded,
  // and rect->right is set to fit; with it the rectangle's own width, at least 1, wraps the text
  // and is kept. The bottom edge is set in both cases. Centring and right alignment are taken out
  // so that the text is measured from the left edge.
  if (format & DT_CALCRECT) {
    const int wrapWidth = (format & DT_WORDBREAK) ? std::max(1, rect->Width()) : 1 << 20;
    const QRect bound = fm.boundingRect(QRect(rect->left, rect->top, wrapWidth, 1 << 20),
                                        flags & ~(Qt::AlignHCenter | Qt::AlignRight), s);
    if ((format & DT_WORDBREAK) == 0)
      rect->right = rect->left + bound.width();
    rect->bottom = rect->top + bound.height();
    return bound.height();
  }
  const QRect target = ToQRect(*rect);
  const QRect bound = fm.boundingRect(target, flags, s);
  // The height is answered even when there is nothing to draw on.
  if (!impl_->CanDraw())
    return bound.height();
  QPainter& p = *impl_->painter;
  p.save();
  if (impl_->state.bkMode == OPAQUE)
    p.fillRect((format & DT_NOCLIP) ? bound : bound.intersected(target),
               ToQColor(impl_->state.bkColor));
  p.setFont(font);
  p.setPen(ToQColor(impl_->state.textColor));
  p.drawText(target, flags, s);
  p.restore();
  return bound.height();
}

CSize CDC::GetTextExtent(std::string_view text) const {
  const QFontMetrics fm = impl_->Metrics();
  return {fm.horizontalAdvance(ToQString(text)), fm.height()};
}

bool CDC::GetTextMetrics(TEXTMETRIC* metrics) const {
  if (metrics == nullptr)
    return false;
  const QFont font = impl_->Font();
  const QFontMetrics fm(font, impl_->device);
  metrics->tmHeight = fm.height();
  metrics->tmAscent = fm.ascent();
  metrics->tmDescent = fm.descent();
  metrics->tmInternalLeading = std::max(0, fm.height() - font.pixelSize());
  metrics->tmExternalLeading = std::max(0, fm.leading());
  metrics->tmAveCharWidth = fm.averageCharWidth();
  metrics->tmMaxCharWidth = fm.maxWidth();
  return true;
}

CPoint CDC::MoveTo(int32_t x, int32_t y) {
  return std::exchange(impl_->state.position, CPoint{x, y});
}

bool CDC::LineTo(int32_t x, int32_t y) {
  // The position moves even when nothing can be drawn, so the next LineTo starts from the right
  // point.
  const CPoint from = std::exchange(impl_->state.position, CPoint{x, y});
  if (!impl_->CanDraw())
    return false;
  QPainter& p = *impl_->painter;
  p.save();
  p.setPen(impl_->Pen());
  p.drawLine(from.x, from.y, x, y);
  p.restore();
  return true;
}

namespace {

// A shape drawn with the pen and filled with the brush inside `rect`, whose right and bottom
// edges are outside it; false when there is nothing to draw on or the rectangle is empty.
template <class Impl, class Draw>
bool DrawShape(Impl& impl, const CRect& rect, Draw draw) {
  if (!impl.CanDraw() || rect.IsRectEmpty())
    return false;
  QPainter& p = *impl.painter;
  p.save();
  p.setPen(impl.Pen());
  p.setBrush(impl.Brush());
  draw(p, QRect(QPoint(rect.left, rect.top), QPoint(rect.right - 1, rect.bottom - 1)));
  p.restore();
  return true;
}

}  // namespace

bool CDC::Rectangle(const CRect& rect) {
  return DrawShape(*impl_, rect, [](QPainter& p, const QRect& inside) { p.drawRect(inside); });
}

bool CDC::Ellipse(const CRect& rect) {
  return DrawShape(*impl_, rect, [](QPainter& p, const QRect& inside) { p.drawEllipse(inside); });
}

void CDC::FillSolidRect(const CRect& rect, COLORREF color) {
  // As on Windows, the colour stays the context's background colour.
  impl_->state.bkColor = color;
  if (impl_->CanDraw())
    impl_->painter->fillRect(ToQRect(rect), ToQColor(color));
}

void CDC::FillRect(const CRect& rect, const CBrush& brush) {
  if (impl_->CanDraw() && brush.color())
    impl_->painter->fillRect(ToQRect(rect), ToQColor(*brush.color()));
}

void CDC::FrameRect(const CRect& rect, const CBrush& brush) {
  if (!impl_->CanDraw() || !brush.color() || rect.IsRectEmpty())
    return;
  const QColor c = ToQColor(*brush.color());
  QPainter& p = *impl_->painter;
  // Four strips one unit thick, all inside the rectangle: for x from 0 to 10 the right strip lies
  // at 9. The selected pen plays no part.
  p.fillRect(QRect(rect.left, rect.top, rect.Width(), 1), c);
  p.fillRect(QRect(rect.left, rect.bottom - 1, rect.Width(), 1), c);
  p.fillRect(QRect(rect.left, rect.top, 1, rect.Height()), c);
  p.fillRect(QRect(rect.right - 1, rect.top, 1, rect.Height()), c);
}

void CDC::Draw3dRect(const CRect& rect, COLORREF topLeft, COLORREF bottomRight) {
  if (!impl_->CanDraw() || rect.IsRectEmpty())
    return;
  QPainter& p = *impl_->painter;
  const QColor light = ToQColor(topLeft);
  const QColor dark = ToQColor(bottomRight);
  // The light strips stop one unit short and the dark ones run the full length, so the top-right
  // and bottom-left corners are dark. In a 10 by 10 rectangle at (0, 0) the top strip covers x 0
  // to 8 and the right strip fills x 9.
  p.fillRect(QRect(rect.left, rect.top, rect.Width() - 1, 1), light);
  p.fillRect(QRect(rect.left, rect.top, 1, rect.Height() - 1), light);
  p.fillRect(QRect(rect.right - 1, rect.top, 1, rect.Height()), dark);
  p.fillRect(QRect(rect.left, rect.bottom - 1, rect.Width(), 1), dark);
}

int32_t CDC::IntersectClipRect(const CRect& rect) {
  if (!impl_->CanDraw())
    return 0;
  QPainter& p = *impl_->painter;
  // While clipping is off the rectangle becomes the clip, so one switched off by SelectClipRgn
  // does not come back; otherwise it narrows the clip in force.
  p.setClipRect(ToQRect(rect), p.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
  return rect.IsRectEmpty() ? NULLREGION : SIMPLEREGION;
}

int32_t CDC::SelectClipRgn(std::nullptr_t) {
  if (!impl_->CanDraw())
    return 0;
  impl_->painter->setClipping(false);
  return SIMPLEREGION;
}

int32_t CDC::GetClipBox(CRect* rect) const {
  if (rect == nullptr)
    return 0;
  *rect = CRect{};
  if (!impl_->CanDraw())
    return NULLREGION;
  const QPainter& p = *impl_->painter;
  QRect box;
  // Both branches answer in logical coordinates. Unclipped, the box starts at the window origin:
  // with origin (10, 20) on a 100 by 50 device it runs from (10, 20) to (110, 70).
  if (p.hasClipping()) {
    box = p.clipBoundingRect().toAlignedRect();
  } else {
    const CPoint org = impl_->state.windowOrg;
    box = QRect(org.x, org.y, impl_->device->width(), impl_->device->height());
  }
  *rect = detail::FromQRect(box);
  return rect->IsRectEmpty() ? NULLREGION : SIMPLEREGION;
}

CPoint CDC::SetWindowOrg(int32_t x, int32_t y) {
  const CPoint old = std::exchange(impl_->state.windowOrg, CPoint{x, y});
  // Translating by old minus new turns the present offset into the new one: going from (0, 0) to
  // (10, 20) moves by (-10, -20). Without a painter only the state changes, and
  // SelectObject(CBitmap&) applies it later.
  if (impl_->CanDraw())
    impl_->painter->translate(old.x - x, old.y - y);
  return old;
}

CPoint CDC::GetWindowOrg() const {
  return impl_->state.windowOrg;
}

int32_t CDC::SaveDC() {
  impl_->saved.push_back(impl_->state);
  if (impl_->CanDraw())
    impl_->painter->save();
  return static_cast<int32_t>(impl_->saved.size());
}

bool CDC::RestoreDC(int32_t saved) {
  const auto depth = static_cast<int32_t>(impl_->saved.size());
  // A negative number counts back from the newest level and a positive one names the level SaveDC
  // answered. At depth 3, -1 gives target 2 and undoes one save, while 1 gives target 0 and undoes
  // all three. Zero gives -1 and is refused, as is a level that does not exist.
  const int32_t target = saved < 0 ? depth + saved : saved - 1;
  if (depth == 0 || target < 0 || target >= depth)
    return false;
  while (static_cast<int32_t>(impl_->saved.size()) > target) {
    impl_->state = impl_->saved.back();
    impl_->saved.pop_back();
    if (impl_->CanDraw())
      impl_->painter->restore();
  }
  return true;
}

bool CDC::BitBlt(int32_t x, int32_t y, int32_t w, int32_t h, CDC* source, int32_t sx, int32_t sy,
                 uint32_t rop) {
  return StretchBlt(x, y, w, h, source, sx, sy, w, h, rop);
}

bool CDC::StretchBlt(int32_t x, int32_t y, int32_t w, int32_t h, CDC* source, int32_t sx,
                     int32_t sy, int32_t sw, int32_t sh, uint32_t rop) {
  if (rop != SRCCOPY || source == nullptr || source->impl_->bitmap == nullptr || !impl_->CanDraw())
    return false;
  // The source position is logical but drawImage reads pixels, so the source's window origin is
  // taken off: x 15 with origin 10 reads from column 5.
  const CPoint origin = source->impl_->state.windowOrg;
  impl_->painter->drawImage(QRect(x, y, w, h), *source->impl_->bitmap->image(),
                            QRect(sx - origin.x, sy - origin.y, sw, sh));
  return true;
}

bool CDC::PlgBlt(const CPoint (&points)[3], CDC* source, int32_t sx, int32_t sy, int32_t w,
                 int32_t h) {
  if (source == nullptr || w <= 0 || h <= 0 || !impl_->CanDraw())
    return false;
  const QImage* image = nullptr;
  // Unlike StretchBlt, this also accepts a source that draws on an image without a selected
  // bitmap, such as a CClientDC.
  if (source->impl_->bitmap != nullptr) {
    image = source->impl_->bitmap->image();
  } else if (source->impl_->device != nullptr &&
             source->impl_->device->devType() == QInternal::Image) {
    image = static_cast<const QImage*>(source->impl_->device);
  }
  if (image == nullptr)
    return false;
  // The source block in the source's logical coordinates is read from its pixels.
  const CPoint origin = source->impl_->state.windowOrg;
  const QRect from(sx - origin.x, sy - origin.y, w, h);
  const QImage block = image->copy(from);
  // The affine map of the block's corners (0,0), (w,0), (0,h) onto the three points.
  const double m11 = (points[1].x - points[0].x) / static_cast<double>(w);
  const double m12 = (points[1].y - points[0].y) / static_cast<double>(w);
  const double m21 = (points[2].x - points[0].x) / static_cast<double>(h);
  const double m22 = (points[2].y - points[0].y) / static_cast<double>(h);
  QPainter& p = *impl_->painter;
  p.save();
  p.setRenderHint(QPainter::SmoothPixmapTransform, false);
  // Qt maps (x, y) to (m11 x + m21 y + dx, m12 x + m22 y + dy). A 10 by 20 block with points (20,
  // 0), (20, 10), (0, 0) gives the factors 0, 1, -1, 0: a quarter turn clockwise that sends the
  // far corner (10, 20) to (0, 10). The argument true combines this with the window-origin
  // translation instead of replacing it.
  p.setTransform(QTransform(m11, m12, m21, m22, points[0].x, points[0].y), true);
  p.drawImage(QPoint(0, 0), block);
  p.restore();
  return true;
}

int32_t CDC::GetDeviceCaps(int32_t index) const {
  const QPaintDevice* d = impl_->device;
  // With no device attached, 96 dots per inch is reported as the resolution, and 0 for every other
  // index.
  if (d == nullptr)
    return (index == LOGPIXELSX || index == LOGPIXELSY) ? 96 : 0;
  const auto* printer =
      d->devType() == QInternal::Printer ? static_cast<const QPrinter*>(d) : nullptr;
  switch (index) {
    case LOGPIXELSX:
      return d->logicalDpiX();
    case LOGPIXELSY:
      return d->logicalDpiY();
    case HORZRES:
      return d->width();
    case VERTRES:
      return d->height();
    case HORZSIZE:
      return d->widthMM();
    case VERTSIZE:
      return d->heightMM();
    case PHYSICALWIDTH:
      // On a printer the physical size is the whole sheet, and the offsets below are where the
      // page area starts on it, in device pixels.
      return printer ? printer->paperRect(QPrinter::DevicePixel).toRect().width() : d->width();
    case PHYSICALHEIGHT:
      return printer ? printer->paperRect(QPrinter::DevicePixel).toRect().height() : d->height();
    case PHYSICALOFFSETX:
      return printer ? printer->pageRect(QPrinter::DevicePixel).toRect().left() : 0;
    case PHYSICALOFFSETY:
      return printer ? printer->pageRect(QPrinter::DevicePixel).toRect().top() : 0;
    default:
      return 0;
  }
}

// This class runs no print job: the calls from StartDoc to AbortDoc change nothing and answer -1.
int32_t CDC::StartDoc(std::string_view) {
  return -1;
}
int32_t CDC::StartPage() {
  return -1;
}
int32_t CDC::EndPage() {
  return -1;
}
int32_t CDC::EndDoc() {
  return -1;
}
int32_t CDC::AbortDoc() {
  return -1;
}

// Borrows the painter, which must stay valid while this object uses it; the destructor lets go of
// it without ending it.
CPaintDC::CPaintDC(QPainter* painter, QPaintDevice* device) {
  AttachPainter(painter, device);
}

CPaintDC::~CPaintDC() {
  DetachPainter();
}

// The painter is declared after the image so that it is destroyed first; it must not outlive the
// image it paints on.
struct CClientDC::Scratch {
  QImage image;
  QPainter painter;
};

CClientDC::CClientDC(CWnd* window) : scratch_(std::make_unique<Scratch>()) {
  CRect client;
  if (window != nullptr)
    window->GetClientRect(&client);
  // An image with a side of 0 is null and no painter can begin on it, so each side is at least 1,
  // also when there is no window.
  scratch_->image = QImage(std::max(1, client.Width()), std::max(1, client.Height()),
                           QImage::Format_ARGB32_Premultiplied);
  if (window != nullptr && window->widget() != nullptr) {
    // Measure in the window's resolution.
    const QWidget* w = window->widget();
    // One inch is 0.0254 m, so 96 dots per inch becomes 3779 dots per metre.
    scratch_->image.setDotsPerMeterX(static_cast<int>(w->logicalDpiX() / 0.0254));
    scratch_->image.setDotsPerMeterY(static_cast<int>(w->logicalDpiY() / 0.0254));
  }
  scratch_->painter.begin(&scratch_->image);
  AttachPainter(&scratch_->painter, &scratch_->image);
}

CClientDC::~CClientDC() {
  DetachPainter();
  scratch_->painter.end();
}

}  // namespace ui
