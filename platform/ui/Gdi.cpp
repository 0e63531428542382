/*
 * Keeps fonts, pens and brushes as plain descriptions and allocates the pixels of off-screen
 * bitmaps. Point sizes are stored as negative pixel heights at 96 dots per inch, and MakeQFont
 * later turns a description into a QFont, filling in defaults.
 */
#include "platform/ui/Gdi.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPaintDevice>

#include <algorithm>
#include <cmath>

#include "platform/ui/Dc.h"
#include "platform/ui/QtConvert.h"
#include "platform/ui/UiFont.h"

namespace ui {
namespace {

constexpr int32_t kScreenDpi = 96;
constexpr int32_t kDefaultPoints = 9;
// Larger bitmaps are refused rather than letting one allocation take gigabytes.
constexpr int32_t kMaxBitmapSide = 16384;

}  // namespace

namespace detail {

QFont MakeQFont(const LOGFONT& lf, const QPaintDevice* device) {
  const std::string& face = lf.lfFaceName.empty() ? UiFontFamily() : lf.lfFaceName;
  QFont font(ToQString(face));
  const int dpi = device != nullptr ? device->logicalDpiY() : kScreenDpi;
  if (lf.lfHeight < 0) {
    font.setPixelSize(std::max(1, -lf.lfHeight));
  } else if (lf.lfHeight > 0) {
    // A positive height is the whole cell (ascent and descent); the em is smaller by the
    // font's own ratio.
    QFont probe(font);
    // Measures the font's ratio at 100 pixels. If the cell is 125 there, a requested cell height
    // of 20 gives an em of 16.
    probe.setPixelSize(100);
    const double cell = QFontMetricsF(probe).height();
    const double em = cell > 0 ? lf.lfHeight * 100.0 / cell : lf.lfHeight;
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(em))));
  } else {
    // Only the default size depends on the device: 9 points are 12 pixels at 96 dpi and 75 at 600.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(kDefaultPoints * dpi / 72.0))));
  }
  // Zero must be mapped before the clamp, which would turn it into 100, a very thin weight.
  const int weight = lf.lfWeight == 0 ? FW_NORMAL : std::clamp(lf.lfWeight, 100, 900);
  font.setWeight(static_cast<QFont::Weight>(weight));
  font.setItalic(lf.lfItalic != 0);
  font.setUnderline(lf.lfUnderline != 0);
  font.setStrikeOut(lf.lfStrikeOut != 0);
  return font;
}

}  // namespace detail

bool CFont::CreateFontIndirect(const LOGFONT& lf) {
  lf_ = lf;
  return true;
}

bool CFont::CreatePointFont(int32_t pointSizeTenths, const std::string& faceName) {
  LOGFONT lf;
  // 720 is 72 points per inch times ten, so 90 tenths give -12. The negative sign selects
  // character height in MakeQFont.
  lf.lfHeight = -static_cast<int32_t>(std::lround(pointSizeTenths * kScreenDpi / 720.0));
  lf.lfFaceName = faceName;
  lf_ = lf;
  return true;
}

bool CFont::GetLogFont(LOGFONT* out) const {
  if (!lf_ || out == nullptr)
    return false;
  *out = *lf_;
  return true;
}

LOGFONT CFont::logFont() const {
  // This cannot recurse further, because the default font is built with a description.
  return lf_ ? *lf_ : GetDefaultGuiFont().logFont();
}

CFont GetDefaultGuiFont() {
  LOGFONT lf;
  lf.lfHeight = -static_cast<int32_t>(std::lround(kDefaultPoints * kScreenDpi / 72.0));
  lf.lfFaceName = UiFontFamily();
  return CFont(lf);
}

bool CPen::CreatePen(int32_t style, int32_t width, COLORREF color) {
  style_ = style;
  width_ = width;
  color_ = color;
  return true;
}

bool CBrush::CreateSolidBrush(COLORREF color) {
  color_ = color;
  return true;
}

CBrush CBrush::Hollow() {
  return CBrush();
}

CBitmap::CBitmap() = default;

CBitmap::~CBitmap() {
  // Runs while image_ still exists, as members are destroyed after this body.
  if (selectedInto_ != nullptr)
    selectedInto_->ReleaseBitmap();
}

bool CBitmap::CreateCompatibleBitmap(CDC*, int32_t width, int32_t height) {
  if (selectedInto_ != nullptr)  // a bitmap being drawn into keeps its pixels
    return false;
  if (width <= 0 || height <= 0 || width > kMaxBitmapSide || height > kMaxBitmapSide)
    return false;
  auto image = std::make_unique<QImage>(width, height, QImage::Format_ARGB32_Premultiplied);
  // QImage is null when its memory cannot be allocated. The previous image_ is replaced only after
  // this check, so a failure leaves it intact.
  if (image->isNull())
    return false;
  // A new QImage has uninitialised pixels.
  image->fill(Qt::white);
  image_ = std::move(image);
  return true;
}

CSize CBitmap::GetSize() const {
  if (!image_)
    return {};
  return {image_->width(), image_->height()};
}

}  // namespace ui
