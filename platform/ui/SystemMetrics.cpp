/*
 * Answers Windows size queries from Qt's screen, style and font data, and converts dialog units to
 * pixels. The metric functions check for an application object first, since style and screen come
 * from it. The dialog-unit functions all build on DialogBaseUnits, so the packed value and the
 * converted rectangles share one measure of the font.
 */
#include "platform/ui/SystemMetrics.h"

#include <QApplication>
#include <QCursor>
#include <QFontMetrics>
#include <QScreen>
#include <QStyle>

#include <cmath>

#include "platform/ui/QtConvert.h"

namespace ui {
namespace {

// The fallback serves only when there is no style object; a style's own answer is passed on
// unchanged.
int32_t StyleMetric(QStyle::PixelMetric metric, int32_t fallback) {
  const QStyle* style = QApplication::style();
  return style != nullptr ? style->pixelMetric(metric) : fallback;
}

}  // namespace

int32_t GetSystemMetrics(int32_t index) {
  // Without a widget application (a tool that only probes) there is no style to ask.
  if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr)
    return 0;
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QRect whole = screen ? screen->geometry() : QRect();
  const QRect usable = screen ? screen->availableGeometry() : QRect();
  switch (index) {
    case SM_CXSCREEN:
      return whole.width();
    case SM_CYSCREEN:
      return whole.height();
    case SM_CXFULLSCREEN:
      return usable.width();
    case SM_CYFULLSCREEN:
      // The work area still includes the caption of a maximized window, so the title bar height
      // comes off to leave the client height.
      return usable.height() - StyleMetric(QStyle::PM_TitleBarHeight, 22);
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
      return StyleMetric(QStyle::PM_ScrollBarExtent, 17);
    case SM_CYCAPTION:
      return StyleMetric(QStyle::PM_TitleBarHeight, 22);
    case SM_CXBORDER:
    case SM_CYBORDER:
      return 1;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME:
      return StyleMetric(QStyle::PM_DefaultFrameWidth, 3);
    case SM_CXFRAME:
    case SM_CYFRAME:
      return StyleMetric(QStyle::PM_MdiSubWindowFrameWidth, 4);
    case SM_CXEDGE:
    case SM_CYEDGE:
      return 2;
    case SM_CXICON:
    case SM_CYICON:
      return StyleMetric(QStyle::PM_LargeIconSize, 32);
    case SM_CXSMICON:
    case SM_CYSMICON:
      return StyleMetric(QStyle::PM_SmallIconSize, 16);
    case SM_CYMENU:
      // Taken from the application font rather than the style, so it grows with the font: a height
      // of 16 gives 24.
      return QFontMetrics(QApplication::font()).height() + 8;
    default:
      return 0;
  }
}

std::optional<ScreenCaps> PrimaryScreenCaps() {
  // A QGuiApplication is enough here, as no widget style is asked, unlike in GetSystemMetrics.
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
    return std::nullopt;
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr)
    return std::nullopt;
  ScreenCaps caps;
  caps.width = screen->geometry().width();
  caps.height = screen->geometry().height();
  // Qt reports a fractional density; rounding turns 95.6 into 96 where a plain cast would give 95.
  caps.logPixelsY = static_cast<int32_t>(std::lround(screen->logicalDotsPerInchY()));
  caps.bitsPerPixel = screen->depth();
  return caps;
}

bool GetCursorPos(CPoint* point) {
  if (point == nullptr || QCoreApplication::instance() == nullptr)
    return false;
  const QPoint p = QCursor::pos();
  *point = CPoint{p.x(), p.y()};
  return true;
}

CSize DialogBaseUnits(const CFont& font) {
  const QFontMetrics metrics(detail::MakeQFont(font.logFont(), nullptr));
  // Windows' measure: the average width of the letters, rounded.
  const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  // There are 52 letters, so dividing by 26 gives twice the average; adding 1 and halving rounds
  // it. A total of 390 gives 15, then 16 / 2 = 8, for an average of 7.5.
  const int width = (metrics.horizontalAdvance(letters) / 26 + 1) / 2;
  return CSize{width, metrics.height()};
}

int32_t GetDialogBaseUnits() {
  const CSize base = DialogBaseUnits(GetDefaultGuiFont());
  // A base of 7 by 16 packs to 16 * 65536 + 7 = 1048583.
  return static_cast<int32_t>(
      MAKELPARAM(static_cast<uint16_t>(base.cx), static_cast<uint16_t>(base.cy)));
}

void DialogUnitsToPixels(const CFont& font, CRect* rect) {
  if (rect == nullptr)
    return;
  const CSize base = DialogBaseUnits(font);
  // Multiplying first keeps the fraction until the end: with a base of 7, 10 units give 70 / 4 =
  // 17, while 10 / 4 * 7 would give 14. Each edge is converted by itself, so rectangles that share
  // an edge in units still share it in pixels.
  rect->left = rect->left * base.cx / 4;
  rect->right = rect->right * base.cx / 4;
  rect->top = rect->top * base.cy / 8;
  rect->bottom = rect->bottom * base.cy / 8;
}

}  // namespace ui
