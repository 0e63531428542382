// Drawing the grid: header, body rows and footer, each cell with its colours, lines, frame,
// text or icon and reference button, the selected rows and the current cell.
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "platform/ui/controls/GridWidget.h"

namespace ui::detail {
namespace {

constexpr int32_t kPaintRefButtonWidth = 16;
constexpr int32_t kTextMargin = 2;

// Only the text BS_NON switches a line off; an empty or any other value lets PaintCell draw it.
bool IsNone(const com::Variant& border) {
  return border.vt() == com::VT_BSTR && border.bstr() == "BS_NON";
}

}  // namespace

// Drops the colours ColorOf has resolved, so that the next paint resolves them again. Without this
// call a changed user or system colour would not show for a keyword already used.
void GridWidget::RefreshColors() {
  colors_.clear();
}

// A number gives its low 24 bits as the colour. A keyword is resolved once and then kept in
// colors_. Empty text, "0" and values of other types give the caller's fallback.
QColor GridWidget::ColorOf(const com::Variant& attr, const QColor& fallback) const {
  if (attr.vt() == com::VT_I4)
    return ToQColor(static_cast<COLORREF>(attr.i4()) & 0xFFFFFF);
  if (attr.vt() != com::VT_BSTR || attr.bstr().empty() || attr.bstr() == "0")
    return fallback;
  const std::string& keyword = attr.bstr();
  if (const auto it = colors_.find(keyword); it != colors_.end())
    return it->second;
  const auto color = ColorOfKeyword(keyword);
  const QColor resolved = color ? ToQColor(*color) : fallback;
  colors_.emplace(keyword, resolved);
  return resolved;
}

void GridWidget::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  const QRect dirty = e->rect();
  p.fillRect(dirty, palette().color(QPalette::Base));
  if (model_.IsLoaded()) {
    const QRect body = BodyRect();
    const int32_t rowHeight = BodyRowHeight();
    // The body rows the repaint reaches (a moved cell repaints two rows, not the grid).
    const int32_t firstShown = model_.TopRow();
    const int32_t lastShown =
        std::min(model_.RowCount(), firstShown + GetVisibleRows() + 1);  // exclusive
    const QRect bodyDirty = dirty.intersected(body);
    // With both ends at lastShown the range is empty, so a repaint outside the body asks for no
    // rows and draws none.
    int32_t first = lastShown;
    int32_t last = lastShown;
    if (!bodyDirty.isEmpty()) {
      // rowHeight has to be positive here. With the body at y 20, rows of 16, top row 5 and a
      // dirty band from y 40 to 70, first is 5 + 20 / 16 = 6 and last is 5 + 50 / 16 + 1 = 9, so
      // rows 6, 7 and 8 are drawn.
      first = std::max(firstShown, firstShown + (bodyDirty.top() - body.top()) / rowHeight);
      last = std::min(lastShown, firstShown + (bodyDirty.bottom() - body.top()) / rowHeight + 1);
    }
    // The screen fills the rows it is asked for before they are drawn.
    if (Owner() != nullptr) {
      inGetData_ = true;
      // A handler that detaches the owner ends the loop, because Owner() is asked again before
      // each row.
      for (int32_t row = first; row < last && Owner() != nullptr; ++row)
        FireControlEvent<GridEvents::GetData>(*Owner(), static_cast<int32_t>(kAreaBody), row);
      inGetData_ = false;
    }
    if (const int32_t h = HeaderHeight(); h > 0 && dirty.top() < h)
      PaintArea(p, kAreaHeader, 0, h, 0, 1, QRect(0, 0, body.width(), h));
    if (last > first)
      PaintArea(p, kAreaBody, body.top() + (first - firstShown) * rowHeight, rowHeight, first,
                last - first, body.intersected(dirty));
    if (const int32_t h = FooterHeight(); h > 0 && dirty.bottom() > body.bottom())
      PaintArea(p, kAreaFooter, body.bottom() + 1, h, 0, 1,
                QRect(0, body.bottom() + 1, body.width(), h));
  }
  // PaintArea leaves the clip of its last cell on the painter; the outer frame would be cut to it.
  p.setClipping(false);
  p.setPen(palette().color(QPalette::Dark));
  p.setBrush(Qt::NoBrush);
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}

// Draws each row in three steps: the cells that stay in their column, the body cells that reach
// past it, then the current cell's frame. The order matters, as each step paints over the one
// before.
void GridWidget::PaintArea(QPainter& p, int32_t area, int32_t top, int32_t rowHeight,
                           int32_t firstRow, int32_t rows, const QRect& clip) {
  const auto spans = Spans(area);
  const int32_t locked = LockedWidth(spans);
  const int32_t lockedColumns = model_.table().lockedColumns;
  const auto cells = model_.Cells(area);
  for (int32_t i = 0; i < rows; ++i) {
    const int32_t row = firstRow + i;
    const int32_t rowTop = top + i * rowHeight;
    // A cell reaching past its column's right edge (a heading across the first columns) is
    // drawn over the cells it spans, after them, and only on a row where it shows a text:
    // elsewhere the spanned cells show their own.
    std::vector<GridCellRef> across;
    const auto paint = [&](const GridCellRef& ref, const CRect& inRow) {
      CRect cell = inRow;
      cell.OffsetRect(0, rowTop);
      if (!ToQRect(cell).intersects(clip))
        return;
      QRect area_clip = clip;
      // Cells outside the locked columns are cut at the locked width, so that they cannot paint
      // over the locked ones.
      if (ref.column >= lockedColumns)
        area_clip.setLeft(std::max(clip.left(), locked));
      p.setClipRect(area_clip);
      // The last argument tells whether the cell touches the row's lower edge: in a row from y 40
      // to 72, a cell ending at 56 does not, one ending at 72 does.
      PaintCell(p, ref, row, ToQRect(cell), BoxesOf(ref, row, cell, spans),
                cell.bottom >= rowTop + rowHeight);
    };
    for (const GridCellRef& ref : cells) {
      const GridColumnSpan& span = spans[static_cast<size_t>(ref.column)];
      if (!span.visible)
        continue;
      const CRect cell = model_.CellRectInRow(ref, row, Metrics(), spans);
      // Tested before the width below: an empty cell that reaches across has to be dropped here,
      // or it would land in `across` and cover the cells it spans.
      if (area == kAreaBody && YieldsToOther(ref, row, spans))
        continue;
      if (area == kAreaBody && cell.right > span.x + span.width) {
        across.push_back(ref);  // it shows a text: drawn over the cells it spans
        continue;
      }
      paint(ref, cell);
    }
    for (const GridCellRef& ref : across)
      paint(ref, model_.CellRectInRow(ref, row, Metrics(), spans));
    // The current cell.
    const auto& current = model_.Current();
    if (area == kAreaBody && current && current->row == row) {
      CRect cell = model_.CellRectInRow(current->ref, row, Metrics(), spans);
      cell.OffsetRect(0, rowTop);
      p.setClipRect(clip);
      QPen pen(focusWithin_ ? palette().color(QPalette::Highlight)
                            : palette().color(QPalette::Dark));
      // drawRect centres the 2 pixel pen on the outline; the inset of 1 below keeps the frame
      // inside the cell.
      pen.setWidth(2);
      if (!focusWithin_)
        pen.setStyle(Qt::DotLine);
      p.setPen(pen);
      p.setBrush(Qt::NoBrush);
      p.drawRect(ToQRect(cell).adjusted(1, 1, -1, -1));
    }
  }
}

// Splits a cell into the box for its text and, where it shows, the one for its reference button.
// `cell` already has the row's top added. A cell at x 100 to 180, y 20 to 36 gives the text x 102
// to 177; a button takes 163 to 179, and the text then ends at 161.
GridWidget::CellBoxes GridWidget::BoxesOf(const GridCellRef& ref, int32_t row, const CRect& cell,
                                          const std::vector<GridColumnSpan>& spans) const {
  CellBoxes boxes;
  CRect text{cell.left + kTextMargin, cell.top + 1, cell.right - kTextMargin - 1, cell.bottom - 1};
  // A later cell of the column that lies across the whole width of this one hides the band it
  // covers: the text keeps to the rest (the line number above the row kind cell).
  const CRect inRow = model_.CellRectInRow(ref, row, Metrics(), spans);
  // CellRectInRow answers relative to the row; dy moves the other cells' rectangles down to where
  // `cell` lies.
  const int32_t dy = cell.top - inRow.top;
  const int32_t cellsInColumn = static_cast<int32_t>(
      model_.table()
          .areas[static_cast<size_t>(ref.area)][static_cast<size_t>(ref.column)]
          .cells.size());
  for (int32_t i = ref.cell + 1; i < cellsInColumn; ++i) {
    CRect over = model_.CellRectInRow({ref.area, ref.column, i}, row, Metrics(), spans);
    over.OffsetRect(0, dy);
    // Skips cells that take nothing from the text: empty rectangles, those that leave part of the
    // width free, those above or below the text, and those PaintArea leaves out because they
    // yield.
    if (over.IsRectEmpty() || over.left > cell.left || over.right < cell.right ||
        over.bottom <= text.top || over.top >= text.bottom ||
        (ref.area == kAreaBody && YieldsToOther({ref.area, ref.column, i}, row, spans)))
      continue;
    // A band starting below the cell's top cuts the text from below, any other from above. In a
    // cell from 0 to 32, a later cell at 16 to 32 sets text.bottom to 16; one at 0 to 16 sets
    // text.top to 16.
    if (over.top > cell.top) {
      text.bottom = std::min(text.bottom, over.top);
    } else {
      text.top = std::max(text.top, over.bottom);
    }
  }
  if ((model_.Style(ref, row) & CS_REFBUTTON) != 0) {
    const int32_t w = std::min(kPaintRefButtonWidth, cell.Height());
    const CRect button{cell.right - 1 - w, cell.top + 1, cell.right - 1, cell.bottom - 1};
    const bool current = model_.Current() == Position{ref, row};
    // Beside a text that needs the room, the button shows only where the clerk is.
    const int32_t room = button.left - kTextMargin - text.left;
    const bool fits = fontMetrics().horizontalAdvance(ToQString(ShownText(ref, row))) <= room;
    if (current || fits) {
      boxes.button = button;
      text.right = button.left - kTextMargin;
    }
  }
  boxes.text = text;
  return boxes;
}

// True for an empty body cell whose ground would cover another cell's text: one reaching past its
// column, or one with exactly the rectangle of a cell that shows text. Where the cells sharing a
// rectangle are all empty, none yields on that account and the ground is still painted.
bool GridWidget::YieldsToOther(const GridCellRef& ref, int32_t row,
                               const std::vector<GridColumnSpan>& spans) const {
  if (ref.area != kAreaBody || !ShownText(ref, row).empty())
    return false;
  const CRect mine = model_.CellRectInRow(ref, row, Metrics(), spans);
  const GridColumnSpan& span = spans[static_cast<size_t>(ref.column)];
  if (mine.right > span.x + span.width)
    return true;  // an empty heading across the columns
  const auto& cells =
      model_.table().areas[static_cast<size_t>(ref.area)][static_cast<size_t>(ref.column)].cells;
  for (int32_t i = 0; i < static_cast<int32_t>(cells.size()); ++i) {
    const GridCellRef other{ref.area, ref.column, i};
    if (i != ref.cell && model_.CellRectInRow(other, row, Metrics(), spans) == mine &&
        !ShownText(other, row).empty())
      return true;
  }
  return false;
}

// PaintCell, BoxesOf and YieldsToOther all take a cell's text from here, so what is measured and
// tested is also what gets drawn.
std::string GridWidget::ShownText(const GridCellRef& ref, int32_t row) const {
  const uint32_t style = model_.Style(ref, row);
  const std::string fixed = model_.Text(ref, kAttrFixedText, row);
  // A body caption cell shows the caption the screen wrote into it ("TEL：" over the layout's
  // "TEL"), and its layout's own while it holds none.
  if (ref.area == kAreaBody && (style & CS_FIXTEXT) != 0 && !fixed.empty()) {
    const com::Variant value = model_.GetValue(ref, row);
    // An unwritten value never reaches the formatter here: whatever that made of it, the layout's
    // caption has to show.
    const std::string written =
        value.IsEmpty() ? std::string() : CellDisplayText(FormatOf(ref, row), value);
    return written.empty() ? fixed : written;
  }
  if (ref.area != kAreaBody && !fixed.empty()) {
    // A caption the screen sets at run time (a header cell without CS_FIXTEXT) shows in place of
    // the layout's while it holds one.
    if ((style & CS_FIXTEXT) == 0) {
      const com::Variant value = model_.GetValue(ref, row);
      if (const std::string written =
              value.IsEmpty() ? std::string() : CellDisplayText(FormatOf(ref, row), value);
          !written.empty())
        return written;
    }
    return fixed;
  }
  if (model_.Def(ref).type == GridCellType::kIcon || (style & CS_NOSHOW) != 0)
    return {};
  return CellDisplayText(FormatOf(ref, row), model_.GetValue(ref, row));
}

// Paints from back to front: ground, 3D frame, lines, button, then icon or text. The button comes
// before the editing test, so it is still drawn while the cell's editor is open.
void GridWidget::PaintCell(QPainter& p, const GridCellRef& ref, int32_t row, const QRect& rect,
                           const CellBoxes& boxes, bool atRowBottom) {
  if (rect.isEmpty())
    return;
  const uint32_t style = model_.Style(ref, row);
  const bool body = ref.area == kAreaBody;
  const bool second = body && model_.HasStyle(TS_ROWCOLORMARBLE) && row % 2 == 1;
  // The text, ground and line colours of a set must have consecutive attribute numbers, because
  // base + 1 and base + 2 stand for the last two. Set 2 serves the odd rows, counted from 0, of a
  // marbled body.
  const int32_t base = second ? kAttrTextColor2 : kAttrTextColor1;
  QColor text = ColorOf(model_.GetAttr(ref, base, row), palette().color(QPalette::WindowText));
  QColor back = ColorOf(model_.GetAttr(ref, base + 1, row),
                        palette().color(body ? QPalette::Base : QPalette::Button));
  const QColor line = ColorOf(model_.GetAttr(ref, base + 2, row), palette().color(QPalette::Mid));
  if (body && model_.Selection().count(row) != 0)
    back = ToQColor(ColorOfOle(selectColor_));
  if (!isEnabled())
    text = palette().color(QPalette::Disabled, QPalette::Text);

  p.fillRect(rect, back);
  const QColor light = palette().color(QPalette::Light);
  const QColor dark = palette().color(QPalette::Dark);
  if (style & (CS_3DFRAME | CS_3DCTRL)) {
    const bool raised = (style & CS_3DFRAME) != 0;
    p.setPen(raised ? light : dark);
    p.drawLine(rect.left(), rect.top(), rect.right() - 1, rect.top());
    p.drawLine(rect.left(), rect.top(), rect.left(), rect.bottom() - 1);
    p.setPen(raised ? dark : light);
    p.drawLine(rect.right(), rect.top(), rect.right(), rect.bottom());
    p.drawLine(rect.left(), rect.bottom(), rect.right(), rect.bottom());
  }
  // Both lines use the cell's last pixels, so they cover the right and bottom sides of a 3D frame
  // unless the border is BS_NON.
  p.setPen(line);
  if (!IsNone(model_.GetAttr(ref, kAttrRightBorder, row)))
    p.drawLine(rect.right(), rect.top(), rect.right(), rect.bottom());
  // TS_NOROWFRAME drops only the line at the row's lower edge; lines between cells stacked inside
  // a row stay, as do those of header and footer.
  const bool rowFrame = !(body && atRowBottom && model_.HasStyle(TS_NOROWFRAME));
  if (rowFrame && !IsNone(model_.GetAttr(ref, kAttrBottomBorder, row)))
    p.drawLine(rect.left(), rect.bottom(), rect.right(), rect.bottom());

  const QRect inner = ToQRect(boxes.text);
  if (boxes.button) {
    const QRect button = ToQRect(*boxes.button);
    p.fillRect(button, palette().color(QPalette::Button));
    p.setPen(light);
    p.drawLine(button.topLeft(), button.topRight());
    p.drawLine(button.topLeft(), button.bottomLeft());
    p.setPen(dark);
    p.drawLine(button.bottomLeft(), button.bottomRight());
    p.drawLine(button.topRight(), button.bottomRight());
    p.setPen(palette().color(QPalette::ButtonText));
    p.drawText(button, Qt::AlignCenter, QStringLiteral("…"));
  }
  if (editing_ && editing_->ref == ref && editing_->row == row)
    return;  // the editor stands over it

  const GridCellDef& def = model_.Def(ref);
  const com::Variant value = model_.GetValue(ref, row);
  if (def.type == GridCellType::kIcon) {
    com::Variant handle;
    if (!value.IsEmpty() && com::SUCCEEDED(value.ChangeType(com::VT_I4, handle))) {
      const QIcon icon = IconOf(static_cast<HICON>(static_cast<uintptr_t>(handle.i4())));
      // At most 16 pixels, less in a small box: 30 wide and 12 high gives 12.
      const int32_t side = std::min({16, inner.width(), inner.height()});
      if (!icon.isNull() && side > 0)
        icon.paint(&p,
                   QRect(inner.center().x() - side / 2, inner.center().y() - side / 2, side, side));
    }
    return;
  }
  const std::string shown = ShownText(ref, row);
  if (shown.empty())
    return;
  // CS_CENTER wins over CS_RIGHT when a cell has both.
  int flags = Qt::TextSingleLine;
  flags |= (style & CS_CENTER)  ? Qt::AlignHCenter
           : (style & CS_RIGHT) ? Qt::AlignRight
                                : Qt::AlignLeft;
  flags |= (style & CS_VCENTER) ? Qt::AlignVCenter : Qt::AlignTop;
  p.setPen(text);
  const QString s = ToQString(shown);
  // ElideNone adds no dots, so a long text keeps its characters and is cut off at the edge of the
  // box.
  p.drawText(inner, flags, p.fontMetrics().elidedText(s, Qt::ElideNone, inner.width()));
}

}  // namespace ui::detail
