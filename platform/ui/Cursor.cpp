/*
 * Hands out cursors as numeric handles and puts them on widgets. LoadCursor and LoadResourceCursor
 * make a cursor on its first request and keep it in one process-wide table, so asking again gives
 * the same handle. SetCursor turns a handle back into a cursor, shows it on the widget and leaves
 * the handle there as a property; HasSetCursor, ClearSetCursor and the next SetCursor work from
 * that mark.
 */
#include "platform/ui/Cursor.h"

#include <QApplication>
#include <QCursor>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include <map>
#include <vector>

#include "platform/ui/CursorTarget.h"
#include "platform/ui/Wnd.h"

namespace ui {
namespace {

constexpr int32_t kStickyNoteCursor = 172;
constexpr char kSetCursorProperty[] = "nuvoSetCursor";

struct CursorTable {
  std::map<int32_t, HCURSOR> system;
  std::map<int32_t, HCURSOR> resource;
  std::vector<QCursor> cursors;  // handle n is cursors[n - 1]
};

CursorTable& Cursors() {
  static CursorTable table;
  return table;
}

// Handles count from 1 because 0 (HCURSOR{}) means no cursor: the first cursor kept gets handle 1
// and lies at cursors[0]. The vector may only grow; removing or reordering entries would make
// handles already given out show other cursors.
HCURSOR Keep(std::map<int32_t, HCURSOR>& index, int32_t number, QCursor cursor) {
  CursorTable& table = Cursors();
  table.cursors.push_back(std::move(cursor));
  const auto handle = static_cast<HCURSOR>(table.cursors.size());
  index[number] = handle;
  return handle;
}

// The sticky-note cursor: an arrow with a yellow note at its tail.
QCursor StickyNoteCursor() {
  QPixmap pixmap(32, 32);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  const QPolygon arrow({QPoint(0, 0), QPoint(0, 16), QPoint(4, 12), QPoint(7, 19), QPoint(9, 18),
                        QPoint(6, 11), QPoint(11, 11)});
  p.setPen(Qt::black);
  p.setBrush(Qt::white);
  p.drawPolygon(arrow);
  p.setPen(QColor(150, 120, 20));
  p.setBrush(QColor(250, 220, 60));
  p.drawRect(13, 14, 15, 13);
  p.setPen(QColor(150, 120, 20));
  for (int y = 18; y <= 24; y += 3)
    p.drawLine(16, y, 25, y);
  // The hot spot (0, 0) is the tip of the arrow, the polygon's first point.
  return QCursor(pixmap, 0, 0);
}

}  // namespace

HCURSOR LoadCursor(int32_t idc) {
  CursorTable& table = Cursors();
  if (const auto it = table.system.find(idc); it != table.system.end())
    return it->second;
  Qt::CursorShape shape;
  switch (idc) {
    case IDC_ARROW:
      shape = Qt::ArrowCursor;
      break;
    case IDC_IBEAM:
      shape = Qt::IBeamCursor;
      break;
    case IDC_WAIT:
      shape = Qt::WaitCursor;
      break;
    case IDC_CROSS:
      shape = Qt::CrossCursor;
      break;
    case IDC_SIZEALL:
      shape = Qt::SizeAllCursor;
      break;
    case IDC_SIZEWE:
      shape = Qt::SizeHorCursor;
      break;
    case IDC_SIZENS:
      shape = Qt::SizeVerCursor;
      break;
    case IDC_NO:
      shape = Qt::ForbiddenCursor;
      break;
    case IDC_HAND:
      shape = Qt::PointingHandCursor;
      break;
    default:
      return HCURSOR{};
  }
  return Keep(table.system, idc, QCursor(shape));
}

HCURSOR LoadResourceCursor(int32_t number) {
  CursorTable& table = Cursors();
  if (const auto it = table.resource.find(number); it != table.resource.end())
    return it->second;
  if (number != kStickyNoteCursor)
    return HCURSOR{};
  return Keep(table.resource, number, StickyNoteCursor());
}

HCURSOR SetCursor(HCURSOR cursor) {
  QWidget* widget = nullptr;
  if (CWnd* asked = detail::CursorTarget())
    widget = asked->widget();
  // Outside WM_SETCURSOR the widget under the mouse is used; it is null when the mouse is over
  // none of the program's windows.
  if (widget == nullptr)
    widget = QApplication::widgetAt(QCursor::pos());
  if (widget == nullptr)
    return HCURSOR{};
  // A widget without the mark gives an invalid QVariant, which converts to 0, the handle for no
  // cursor.
  const auto before = static_cast<HCURSOR>(widget->property(kSetCursorProperty).toULongLong());
  const auto index = static_cast<uintptr_t>(cursor);
  const CursorTable& table = Cursors();
  // Zero or an unknown handle takes the widget's own cursor off, and the mark goes with it so that
  // HasSetCursor answers false afterwards.
  if (index == 0 || index > table.cursors.size()) {
    widget->unsetCursor();
    widget->setProperty(kSetCursorProperty, QVariant());
    return before;
  }
  widget->setCursor(table.cursors[index - 1]);
  widget->setProperty(kSetCursorProperty, QVariant::fromValue<qulonglong>(index));
  return before;
}

namespace detail {

bool HasSetCursor(const QWidget& widget) {
  return widget.property(kSetCursorProperty).isValid();
}

// Removes the mark alone; the cursor the widget shows does not change.
void ClearSetCursor(QWidget& widget) {
  widget.setProperty(kSetCursorProperty, QVariant());
}

QCursor CursorOf(HCURSOR cursor) {
  const auto index = static_cast<uintptr_t>(cursor);
  const CursorTable& table = Cursors();
  if (index == 0 || index > table.cursors.size())
    return QCursor(Qt::ArrowCursor);
  return table.cursors[index - 1];
}

}  // namespace detail
}  // namespace ui
