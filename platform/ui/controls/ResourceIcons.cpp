/*
 * Turns icon numbers and file paths into opaque handles, and handles back into Qt icons for the
 * controls. Both loaders append to one process-wide table, and a handle is a position in it
 * counted from 1, which leaves 0 for "no icon". Icons fetched by number are remembered and loaded
 * once. The table has no lock, so everything here belongs on the user-interface thread.
 */
#include "platform/ui/controls/ResourceIcons.h"

#include <QApplication>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QStyle>

#include <map>
#include <vector>

#include "platform/ui/controls/ControlWidgets.h"

namespace ui {
namespace {

// Ties an icon number to the Qt style's picture for it. SP_CustomBase means there is no such
// picture and the sticky note is drawn instead.
struct IconEntry {
  int32_t number;
  QStyle::StandardPixmap standard;
  QColor mark;  // drawn when the style has no icon of its own
};

constexpr int32_t kStickyNote = 1400;

const IconEntry kIcons[] = {
    {128, QStyle::SP_ComputerIcon, QColor(60, 100, 160)},
    {142, QStyle::SP_CustomBase, QColor(250, 220, 60)},
    {143, QStyle::SP_FileDialogContentsView, QColor(40, 90, 170)},
    {144, QStyle::SP_DialogCancelButton, QColor(190, 40, 40)},
    {147, QStyle::SP_FileDialogDetailedView, QColor(200, 120, 30)},
    {148, QStyle::SP_DialogOkButton, QColor(40, 140, 60)},
    {149, QStyle::SP_DialogCloseButton, QColor(120, 120, 120)},
    {150, QStyle::SP_MediaPlay, QColor(40, 140, 60)},
    {151, QStyle::SP_DialogSaveButton, QColor(40, 90, 170)},
    {181, QStyle::SP_DirHomeIcon, QColor(150, 110, 40)},
    {182, QStyle::SP_FileDialogDetailedView, QColor(90, 90, 90)},
    {185, QStyle::SP_BrowserStop, QColor(190, 40, 40)},
    {214, QStyle::SP_FileDialogInfoView, QColor(90, 90, 90)},
    {215, QStyle::SP_ArrowDown, QColor(40, 90, 170)},
    {1002, QStyle::SP_MessageBoxInformation, QColor(40, 90, 170)},
    {kStickyNote, QStyle::SP_CustomBase, QColor(250, 220, 60)},
};

// A 16 by 16 icon of `color` with an edge `edgeDarkness` darker, drawn by `draw` on a clear
// ground.
template <class Draw>
QIcon DrawnIcon(const QColor& color, int edgeDarkness, Draw draw) {
  QPixmap pixmap(16, 16);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setPen(color.darker(edgeDarkness));
  p.setBrush(color);
  draw(p);
  return QIcon(pixmap);
}

// The sticky-note mark: a yellow note with lines of writing and a turned corner.
QIcon NoteIcon(const QColor& color) {
  // The outline runs from (14, 10) to (10, 14), which cuts off the lower right corner. The writing
  // lines lie at y = 4, 7 and 10 in the edge colour.
  return DrawnIcon(color, 170, [](QPainter& p) {
    p.drawPolygon(
        QPolygon({QPoint(1, 1), QPoint(14, 1), QPoint(14, 10), QPoint(10, 14), QPoint(1, 14)}));
    for (int y = 4; y <= 10; y += 3)
      p.drawLine(3, y, 11, y);
  });
}

// A plain mark of the icon's colour: a square with a darker edge.
QIcon MarkIcon(const QColor& color) {
  // With the one-pixel pen the square covers pixels 2 to 13, leaving a margin of two on each side
  // of the 16.
  return DrawnIcon(color, 160, [](QPainter& p) { p.drawRect(2, 2, 11, 11); });
}

// The vector may only grow at its end: removing or reordering icons would make handles already
// given out point to other pictures.
struct IconTable {
  std::map<int32_t, HICON> byNumber;
  std::vector<QIcon> icons;  // handle n is icons[n - 1]
};

IconTable& Icons() {
  static IconTable table;
  return table;
}

}  // namespace

HICON LoadResourceIcon(int32_t number) {
  IconTable& table = Icons();
  // A repeated number gets its first handle back, so the picture stays the one taken from the
  // style in force at the first request.
  if (const auto it = table.byNumber.find(number); it != table.byNumber.end())
    return it->second;
  for (const IconEntry& entry : kIcons) {
    if (entry.number != number)
      continue;
    QIcon icon;
    if (entry.standard != QStyle::SP_CustomBase && QApplication::style() != nullptr)
      icon = QApplication::style()->standardIcon(entry.standard);
    // Reached for the sticky notes, which skip the style, and for a standard picture the style
    // cannot supply, which becomes a plain square in the entry's colour.
    if (icon.isNull())
      icon = entry.standard == QStyle::SP_CustomBase ? NoteIcon(entry.mark) : MarkIcon(entry.mark);
    table.icons.push_back(icon);
    // Taken after the push, so the first icon gets handle 1.
    const auto handle = static_cast<HICON>(table.icons.size());
    table.byNumber[number] = handle;
    return handle;
  }
  return HICON{};
}

HICON LoadFileIcon(const std::string& path) {
  // The icon provider needs a running QApplication; under a plain QCoreApplication, or with none,
  // the answer is no icon.
  if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr)
    return HICON{};
  const QIcon icon = QFileIconProvider().icon(QFileInfo(QString::fromStdString(path)));
  if (icon.isNull())
    return HICON{};
  IconTable& table = Icons();
  table.icons.push_back(icon);
  return static_cast<HICON>(table.icons.size());
}

namespace detail {

QIcon IconOf(HICON icon) {
  const auto index = static_cast<uintptr_t>(icon);
  const IconTable& table = Icons();
  // 0 must be ruled out first, since index - 1 would wrap around to a huge position. An unknown
  // handle gives a null QIcon.
  if (index == 0 || index > table.icons.size())
    return QIcon();
  return table.icons[index - 1];
}

}  // namespace detail
}  // namespace ui
