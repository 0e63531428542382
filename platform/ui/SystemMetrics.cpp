#include "platform/ui/SystemMetrics.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>

#include <cmath>

namespace ui {

int32_t GetSystemMetrics(int32_t index) {
  if (index == SM_CYCAPTION) {
    QStyle* style = qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr
                        ? QApplication::style()
                        : nullptr;
    return style != nullptr ? style->pixelMetric(QStyle::PM_TitleBarHeight) : 0;
  }
  const std::optional<ScreenCaps> screen = PrimaryScreenCaps();
  if (!screen)
    return 0;
  if (index == SM_CXSCREEN)
    return screen->width;
  if (index == SM_CYSCREEN)
    return screen->height;
  return 0;
}

std::optional<ScreenCaps> PrimaryScreenCaps() {
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
    return std::nullopt;
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr)
    return std::nullopt;
  ScreenCaps caps;
  caps.width = screen->geometry().width();
  caps.height = screen->geometry().height();
  caps.logPixelsY = static_cast<int32_t>(std::lround(screen->logicalDotsPerInchY()));
  caps.bitsPerPixel = screen->depth();
  return caps;
}

}  // namespace ui
