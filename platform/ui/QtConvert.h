// Inside the layer only: conversions between the layer's values and Qt's.
#pragma once

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>

#include <string>
#include <string_view>

#include "platform/ui/Gdi.h"
#include "platform/ui/Types.h"

class QPaintDevice;

namespace ui::detail {

inline QString ToQString(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}
inline std::string FromQString(const QString& text) {
  return text.toStdString();
}
inline QColor ToQColor(COLORREF c) {
  return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}
inline COLORREF FromQColor(const QColor& c) {
  return RGB(static_cast<uint8_t>(c.red()), static_cast<uint8_t>(c.green()),
             static_cast<uint8_t>(c.blue()));
}
// A rectangle whose right and bottom are outside it, as Qt's width and height count.
inline QRect ToQRect(const CRect& r) {
  return QRect(r.left, r.top, r.Width(), r.Height());
}
inline CRect FromQRect(const QRect& r) {
  return CRect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}
inline QPoint ToQPoint(CPoint p) {
  return QPoint(p.x, p.y);
}
inline CPoint FromQPoint(const QPoint& p) {
  return CPoint{p.x(), p.y()};
}

// The Qt font a LOGFONT stands for on `device` (null: the screen): heights are device units,
// 0 is nine points at the device's resolution.
QFont MakeQFont(const LOGFONT& lf, const QPaintDevice* device);

}  // namespace ui::detail
