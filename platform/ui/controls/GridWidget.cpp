/*
 * Runs a table control: it maps points to cells and back, scrolls, moves the current cell, and
 * edits one cell at a time in a single line editor laid over the grid. The model holds rows,
 * values, styles, the current cell and the top row; the horizontal offset lives in its scroll bar
 * alone. A key or click becomes a target position, and then the open edit is committed, the owner
 * is asked, the move is shown and the editor opens on the new cell. Events run owner code that may
 * move, reload or detach the grid, so state is read again after them; committing_ and generation_
 * let a commit notice this.
 */
#include "platform/ui/controls/GridWidget.h"

#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QSignalBlocker>
#include <QValidator>
#include <QWheelEvent>

#include <algorithm>
#include <utility>

#include "platform/com/ErrorInfo.h"
#include "platform/com/Text.h"
#include "platform/ui/KeyMap.h"
#include "platform/ui/controls/InputRules.h"

namespace ui::detail {
namespace {

// Used by the size hint alone, while neither the layout nor SetVisibleRows has given a row count.
constexpr int32_t kDefaultRowsShown = 10;

// Whether a typed text may stand in the editor of a cell of `format`.
class CellValidator : public QValidator {
 public:
  // The format is read from the editor at each check, so one validator serves every cell the
  // editor is opened on.
  CellValidator(const GridEditor& editor, QObject* parent) : QValidator(parent), editor_(editor) {}
  State validate(QString& input, int&) const override {
    // A copy is narrowed, and the editor's own text is replaced only when the narrowing reports a
    // change.
    std::u16string text(reinterpret_cast<const char16_t*>(input.utf16()),
                        static_cast<size_t>(input.size()));
    // An input method sends full-width digits; the cell takes them as the digits they are.
    if (NarrowCellInput(editor_.format(), text))
      input = QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
    // There is no Intermediate state: a text that may still grow into a value counts as
    // Acceptable, and the full check waits for CommitEdit. Invalid makes QLineEdit refuse the key.
    return CellAcceptsPartial(editor_.format(), text) ? Acceptable : Invalid;
  }

 private:
  const GridEditor& editor_;
};

// Decides whether a commit is a change the owner hears of. Two empty values are settled first,
// without a comparison.
bool SameValue(const com::Variant& a, const com::Variant& b) {
  if (a.IsEmpty() && b.IsEmpty())
    return true;
  try {
    // Emptiness has to match as well, so an empty cell that receives a 0 counts as changed even if
    // the comparison calls the two equal.
    return com::VarCompare(a, b) == com::VARCMP_EQ && a.IsEmpty() == b.IsEmpty();
  } catch (const com::ComError&) {
    // Values that cannot be ordered against each other make the comparison throw; the variants'
    // own equality then decides.
    return a == b;
  }
}

// The sides of `rect` the caller has a place for.
void GiveRect(const CRect& rect, int32_t* left, int32_t* top, int32_t* right, int32_t* bottom) {
  // Each pointer may be null on its own, so a caller can ask for one side only.
  if (left)
    *left = rect.left;
  if (top)
    *top = rect.top;
  if (right)
    *right = rect.right;
  if (bottom)
    *bottom = rect.bottom;
}

}  // namespace

// ---- the editor ---------------------------------------------------------------------------

GridEditor::GridEditor(GridWidget* grid) : QLineEdit(grid), grid_(grid) {
  setFrame(false);
  // Opaque: a key typed repaints the editor alone, not the grid under it.
  setAutoFillBackground(true);
  // The editor is the validator's parent and so deletes it.
  setValidator(new CellValidator(*this, this));
  hide();
}

// Prepares the one editor for another cell. With selectAll the cell's present text is shown and
// the first key replaces it; without it, text is what the clerk has just typed and the next key
// appends to it.
void GridEditor::Start(const GridCellFormat& format, const QString& text, bool selectAll) {
  // The format goes in before the text: setting the text signals FitEditor, which reads the limit
  // from it.
  format_ = format;
  reading_.clear();
  preedit_.clear();
  // Money and numbers stand at the right without being asked to, but CS_CENTER wins over both that
  // and CS_RIGHT.
  const bool right = (format.style & CS_RIGHT) || format.type == GridCellType::kMoney ||
                     format.type == GridCellType::kNumber;
  setAlignment((format.style & CS_CENTER) ? Qt::AlignHCenter
               : right                    ? Qt::AlignRight
                                          : Qt::AlignLeft);
  setAttribute(Qt::WA_InputMethodEnabled, (format.exStyle & CSEX_IME_OFF) == 0);
  setText(text);
  startText_ = text;
  openedByTyping_ = !selectAll;
  if (selectAll) {
    this->selectAll();
  } else {
    end(false);
  }
  // Kana typed into a reading cell count as the reading.
  if (!selectAll && (format.exStyle & CSEX_IMERECORD)) {
    // The character that opened the editor was a key press of the grid, so keyPressEvent below
    // does not see it and it has to be counted here.
    for (const QChar c : text) {
      if (input::IsKana(c.unicode()))
        reading_ += FromQString(QString(c));
    }
  }
}

namespace {

// The keys with which the clerk leaves the cell being edited.
bool EndsEdit(int key) {
  // These are the keys on which EditorKey steps to another cell, so the two lists have to agree.
  // Escape is absent because it drops the input instead of committing it.
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Up:
    case Qt::Key_Down:
      return true;
    default:
      return false;
  }
}

}  // namespace

// QWidget::event turns Tab into a focus change before keyPressEvent is reached, so Tab is offered
// to the grid here.
bool GridEditor::event(QEvent* e) {
  if (QKeyEvent* key = TabKeyPressOf(e); key != nullptr && grid_->EditorKey(key))
    return true;
  return QLineEdit::event(e);
}

// The grid sees the key first; once it has used it, the line edit must not, since the editor may
// already be closed or stand on another cell.
void GridEditor::keyPressEvent(QKeyEvent* e) {
  if (grid_->EditorKey(e))
    return;
  // Comparing the text before and after keeps a key the validator refused out of the reading.
  const QString before = text();
  QLineEdit::keyPressEvent(e);
  if ((format_.exStyle & CSEX_IMERECORD) && text() != before) {
    for (const QChar c : e->text()) {
      if (input::IsKana(c.unicode()))
        reading_ += FromQString(QString(c));
    }
  }
}

// Gathers the reading of a CSEX_IMERECORD cell from the composed text, since the committed text
// may no longer hold kana.
void GridEditor::inputMethodEvent(QInputMethodEvent* e) {
  if (format_.exStyle & CSEX_IMERECORD) {
    // The reading is what the clerk typed before converting it.
    if (!e->commitString().isEmpty()) {
      // The last composed text stands in for the committed one: with かな remembered and 仮名
      // committed, かな is searched for kana. Text committed without composing is searched itself.
      const QString typed = preedit_.isEmpty() ? e->commitString() : preedit_;
      for (const QChar c : typed) {
        if (input::IsKana(c.unicode()))
          reading_ += FromQString(QString(c));
      }
      preedit_.clear();
    }
    // An event with no composed text leaves the remembered one alone, so it is still there if the
    // commit comes in a later event.
    if (!e->preeditString().isEmpty())
      preedit_ = e->preeditString();
  }
  QLineEdit::inputMethodEvent(e);
}

// Grid and editor report to the same EditorFocus, which treats the two as one place for the focus.
void GridEditor::focusInEvent(QFocusEvent* e) {
  QLineEdit::focusInEvent(e);
  grid_->EditorFocus(true);
}

void GridEditor::focusOutEvent(QFocusEvent* e) {
  QLineEdit::focusOutEvent(e);
  grid_->EditorFocus(false);
}

// ---- the grid -------------------------------------------------------------------------------

GridWidget::GridWidget(CWnd* owner, QWidget* parent) : MakerControlWidget(owner, parent) {
  setFocusPolicy(Qt::StrongFocus);
  // The grid itself takes no composed text; that goes to the editor, which switches its input
  // method on or off for each cell.
  setAttribute(Qt::WA_InputMethodEnabled, false);
  vbar_ = new QScrollBar(Qt::Vertical, this);
  hbar_ = new QScrollBar(Qt::Horizontal, this);
  vbar_->hide();
  hbar_->hide();
  // A click on a scroll bar must not take the focus from the grid or its editor.
  vbar_->setFocusPolicy(Qt::NoFocus);
  hbar_->setFocusPolicy(Qt::NoFocus);
  // The editor lies at a fixed rectangle, so a scroll would leave it over another row; the edit is
  // therefore ended.
  QObject::connect(vbar_, &QScrollBar::valueChanged, this, [this](int value) {
    // A value the model already has is no scroll, and must not end an edit.
    if (value != model_.TopRow()) {
      model_.SetTopRow(value);
      if (IsEditing())
        CommitOrDrop();
      update();
    }
  });
  // The offset is not copied anywhere: Spans reads it from the bar, so a repaint is enough to show
  // it.
  QObject::connect(hbar_, &QScrollBar::valueChanged, this, [this](int) {
    if (IsEditing())
      CommitOrDrop();
    update();
  });
  editor_ = new GridEditor(this);
  // Typing can widen the editor beyond its cell.
  QObject::connect(editor_, &QLineEdit::textChanged, this, [this](const QString&) { FitEditor(); });
  // Takes the first measure of the font; the geometry below divides by and multiplies with these
  // sizes.
  FontChanged(font());
}

// Columns are measured with a client width of 0, so the hint does not depend on the width the grid
// has at present.
QSize GridWidget::sizeHint() const {
  int32_t width = 0;
  for (const GridColumnSpan& span :
       model_.ColumnSpans(kAreaBody, GridMetrics{charWidth_, lineHeight_, 0}))
    width += span.visible ? span.width : 0;
  const int32_t rows = rowsShown_ > 0 ? rowsShown_ : kDefaultRowsShown;
  // Two pixels are added each way. Before a layout is loaded, with lines of 20, the hint is 10 *
  // 20 + 2 = 202 high.
  const int32_t height = HeaderHeight() + rows * BodyRowHeight() + FooterHeight() + 2;
  return QSize(std::max(width + (vbar_->isVisibleTo(this) ? vbar_->sizeHint().width() : 0) + 2, 40),
               std::max(height, 20));
}

// The new sizes have to be stored before the scroll bars are updated, as their ranges are worked
// out from them.
void GridWidget::FontChanged(const QFont& font) {
  setFont(font);
  editor_->setFont(font);
  const QFontMetrics fm(font);
  // The unit of column width is a full-width letter, kept at 1 or more for a font that reports
  // nothing.
  charWidth_ = std::max(1, fm.horizontalAdvance(QStringLiteral("Ｗ")));
  lineHeight_ = fm.height() + 4;
  UpdateScrollBars();
  updateGeometry();
  update();
}

// ---- geometry -------------------------------------------------------------------------------

GridMetrics GridWidget::Metrics() const {
  // isVisibleTo asks whether the bar would show if the grid did, so the geometry is right before
  // the grid is first shown. The other methods ask the same way.
  const int32_t scrollWidth = vbar_->isVisibleTo(this) ? vbar_->width() : 0;
  return GridMetrics{charWidth_, lineHeight_, std::max(0, width() - scrollWidth)};
}

int32_t GridWidget::HeaderHeight() const {
  return model_.IsLoaded() ? model_.AreaRowHeight(kAreaHeader, Metrics()) : 0;
}
int32_t GridWidget::FooterHeight() const {
  return model_.IsLoaded() ? model_.AreaRowHeight(kAreaFooter, Metrics()) : 0;
}
// At least 1, because HitTest and GetVisibleRows divide by it.
int32_t GridWidget::BodyRowHeight() const {
  return model_.IsLoaded() ? std::max(1, model_.AreaRowHeight(kAreaBody, Metrics())) : lineHeight_;
}

// The footer and the horizontal bar are taken off the bottom. A grid too small for them gets an
// empty body, not a negative one.
QRect GridWidget::BodyRect() const {
  const int32_t scrollWidth = vbar_->isVisibleTo(this) ? vbar_->width() : 0;
  const int32_t scrollHeight = hbar_->isVisibleTo(this) ? hbar_->height() : 0;
  const int32_t top = HeaderHeight();
  const int32_t bottom = height() - FooterHeight() - scrollHeight;
  return QRect(0, top, std::max(0, width() - scrollWidth), std::max(0, bottom - top));
}

// Sums the leading columns that do not scroll sideways. Hidden ones add nothing: with two locked
// columns of 50 and 30, the second hidden, the result is 50.
int32_t GridWidget::LockedWidth(const std::vector<GridColumnSpan>& spans) const {
  int32_t locked = 0;
  const auto count =
      std::min<size_t>(spans.size(), static_cast<size_t>(model_.table().lockedColumns));
  for (size_t c = 0; c < count; ++c)
    locked += spans[c].visible ? spans[c].width : 0;
  return locked;
}

// Gives the columns where they stand on screen. CellRect and HitTest both pass these spans to the
// model, so drawing positions and clicks agree.
std::vector<GridColumnSpan> GridWidget::Spans(int32_t area) const {
  std::vector<GridColumnSpan> spans = model_.ColumnSpans(area, Metrics());
  // Columns after the locked ones shift left: at offset 40 a column at 100 is found at 60.
  const int32_t offset = hbar_->isVisibleTo(this) ? hbar_->value() : 0;
  for (size_t c = static_cast<size_t>(model_.table().lockedColumns); c < spans.size(); ++c)
    spans[c].x -= offset;
  return spans;
}

// Gives a cell's place in the widget, or nothing when its column is hidden or its body row is not
// in view. The reference must come from the loaded model, as its column indexes the spans
// directly.
std::optional<CRect> GridWidget::CellRect(const GridCellRef& ref, int32_t row) const {
  const auto spans = Spans(ref.area);
  if (!spans[static_cast<size_t>(ref.column)].visible)
    return std::nullopt;
  CRect rect = model_.CellRectInRow(ref, row, Metrics(), spans);
  // The header starts at the top of the widget, so its rectangle needs no shift.
  if (ref.area == kAreaHeader)
    return rect;
  if (ref.area == kAreaFooter) {
    rect.OffsetRect(0, BodyRect().bottom());
    return rect;
  }
  const int32_t first = model_.TopRow();
  // Rows that fit whole are counted; a last row shown in part gets no rectangle, and so no editor.
  const int32_t visible = std::max(1, GetVisibleRows());
  if (row < first || row >= first + visible || row >= model_.RowCount())
    return std::nullopt;
  // With top row 5, a header of 20 and rows of 18, row 7 starts at 20 + 2 * 18 = 56.
  rect.OffsetRect(0, HeaderHeight() + (row - first) * BodyRowHeight());
  return rect;
}

// Finds the cell under a point in the header or body. The footer, the horizontal bar and the space
// under the last row give no hit.
std::optional<GridWidget::Hit> GridWidget::HitTest(QPoint p) const {
  if (!model_.IsLoaded())
    return std::nullopt;
  const QRect body = BodyRect();
  Hit hit;
  int32_t rowTop = 0;
  if (p.y() < body.top()) {
    hit.area = kAreaHeader;
    hit.row = 0;
  } else if (p.y() < body.top() + body.height()) {
    hit.area = kAreaBody;
    // The reverse of CellRect: with top row 5, a header of 20 and rows of 18, y = 60 gives 40 / 18
    // = 2, hence row 7.
    hit.row = model_.TopRow() + (p.y() - body.top()) / BodyRowHeight();
    if (hit.row >= model_.RowCount())
      return std::nullopt;
    // The model looks cells up relative to their row, so the row's top is taken off the point
    // below and added back to the rectangle found.
    rowTop = body.top() + (hit.row - model_.TopRow()) * BodyRowHeight();
  } else {
    return std::nullopt;
  }
  const auto spans = Spans(hit.area);
  const auto ref =
      model_.CellAt(hit.area, hit.row, CPoint{p.x(), p.y() - rowTop}, Metrics(), spans);
  if (!ref)
    return std::nullopt;
  hit.ref = *ref;
  hit.rect = model_.CellRectInRow(*ref, hit.row, Metrics(), spans);
  hit.rect.OffsetRect(0, rowTop);
  return hit;
}

// The hit must come from the same point: being inside the cell is already known, so the button's
// left edge is all that is left to test.
bool GridWidget::RefButtonHit(const Hit& hit, QPoint p) const {
  if ((model_.Style(hit.ref, hit.row) & CS_REFBUTTON) == 0)
    return false;
  const auto boxes = BoxesOf(hit.ref, hit.row, hit.rect, Spans(hit.area));
  return boxes.button && p.x() >= boxes.button->left;
}

// Counts whole rows, at least one: a body of 100 with rows of 18 gives 5. Without any body height
// yet, the number asked for, or else the layout's, is reported.
int32_t GridWidget::GetVisibleRows() const {
  const int32_t bodyHeight = BodyRect().height();
  if (bodyHeight <= 0)
    return rowsShown_ > 0 ? rowsShown_ : model_.table().rowsShown;
  return std::max(1, bodyHeight / BodyRowHeight());
}

// Zero or less withdraws the wish and leaves the present size alone; a positive count sets the
// height to fit exactly that many rows.
void GridWidget::SetVisibleRows(int32_t rows) {
  rowsShown_ = std::max(0, rows);
  if (rowsShown_ > 0) {
    const int32_t scrollHeight = hbar_->isVisibleTo(this) ? hbar_->height() : 0;
    resize(width(), HeaderHeight() + rowsShown_ * BodyRowHeight() + FooterHeight() + scrollHeight);
  }
  updateGeometry();
}

// Order matters here: the vertical bar decides the client width, that width decides whether the
// horizontal bar shows, and that bar takes height from the rows the vertical range is based on.
void GridWidget::UpdateScrollBars() {
  if (!model_.IsLoaded())
    return;
  vbar_->setVisible(model_.table().verticalScrollBar);
  int32_t total = 0;
  for (const GridColumnSpan& span : model_.ColumnSpans(kAreaBody, Metrics()))
    total += span.visible ? span.width : 0;
  const int32_t viewWidth = Metrics().clientWidth;
  hbar_->setVisible(total > viewWidth);
  // Columns of 500 in a view of 300 can scroll by 200. If the range shrinks below the present
  // offset, Qt moves the value and signals it, which ends an open edit like any sideways scroll.
  hbar_->setRange(0, std::max(0, total - viewWidth));
  hbar_->setPageStep(std::max(1, viewWidth));
  const int32_t scrollWidth = vbar_->isVisibleTo(this) ? vbar_->sizeHint().width() : 0;
  const int32_t scrollHeight = hbar_->isVisibleTo(this) ? hbar_->sizeHint().height() : 0;
  vbar_->setGeometry(width() - scrollWidth, 0, scrollWidth, height() - scrollHeight);
  hbar_->setGeometry(0, height() - scrollHeight, width() - scrollWidth, scrollHeight);
  const int32_t visible = GetVisibleRows();
  // The bar is only following the model here. Unblocked, a changed value would come back as a
  // scroll and end the edit.
  vbar_->blockSignals(true);
  vbar_->setRange(0, std::max(0, model_.RowCount() - visible));
  vbar_->setPageStep(std::max(1, visible));
  vbar_->setValue(model_.TopRow());
  vbar_->blockSignals(false);
}

// Repaints as little as it can: one body row, or nothing when that row is out of view. Header and
// footer cells repaint the whole grid.
void GridWidget::UpdateRow(int32_t area, int32_t row) {
  if (area != kAreaBody) {
    update();
    return;
  }
  const int32_t first = model_.TopRow();
  // One more than fits: the last row may show in part.
  if (row < first || row > first + GetVisibleRows())
    return;
  const int32_t h = BodyRowHeight();
  update(QRect(0, HeaderHeight() + (row - first) * h, width(), h));
}

void GridWidget::UpdateCurrentRow() {
  if (const auto& current = model_.Current())
    UpdateRow(current->ref.area, current->row);
}

// Makes target the current cell and brings it into view. It neither commits nor asks the owner;
// MoveTo and SetCurCell see to the open edit before calling it.
void GridWidget::ShowMove(const Position& target) {
  // A copy, since the model's current position is overwritten just below.
  const std::optional<Position> before = model_.Current();
  const int32_t top = model_.TopRow();
  const int32_t left = hbar_->value();
  model_.SetCurrent(target);
  EnsureVisible(target.row);
  EnsureColumnVisible(target.ref, target.row);
  // Only the rows the current cell left and entered change, unless the grid scrolled.
  if (model_.TopRow() != top || hbar_->value() != left || !before) {
    update();
  } else {
    UpdateRow(before->ref.area, before->row);
    if (before->row != target.row)
      UpdateRow(target.ref.area, target.row);
  }
  // Fired last, when the current cell and the scroll position are final, and only while the grid
  // or its editor has the focus.
  if (focusWithin_ && Owner() != nullptr)
    FireControlEvent<GridEvents::CellShown>(*Owner(), target.ref.area, KeyOf(target.ref),
                                            target.row);
}

// Scrolls by the least that shows the row whole: with 10 rows visible from row 0, row 12 makes row
// 12 - 10 + 1 = 3 the top.
void GridWidget::EnsureVisible(int32_t row) {
  const int32_t visible = std::max(1, GetVisibleRows());
  if (row < model_.TopRow()) {
    model_.SetTopRow(row);
  } else if (row >= model_.TopRow() + visible) {
    model_.SetTopRow(row - visible + 1);
  }
  // Runs even without a scroll, because the row count may have grown since the bar was last set.
  UpdateScrollBars();
}

// The cell's columns come into the part of the body that scrolls sideways; a cell wider than
// that part shows its left edge. Cells of the locked columns are always in sight.
void GridWidget::EnsureColumnVisible(const GridCellRef& ref, int32_t row) {
  if (!hbar_->isVisibleTo(this) || ref.column < model_.table().lockedColumns)
    return;
  // These spans are not shifted by the offset, so the cell's edges below are positions within the
  // full width of the columns.
  const std::vector<GridColumnSpan> spans = model_.ColumnSpans(ref.area, Metrics());
  if (!spans[static_cast<size_t>(ref.column)].visible)
    return;
  const CRect cell = model_.CellRectInRow(ref, row, Metrics(), spans);
  const int32_t locked = LockedWidth(spans);
  const int32_t viewWidth = std::max(1, Metrics().clientWidth - locked);
  int32_t offset = hbar_->value();
  // With locked columns of 50, a view of 200 and a cell from 300 to 360, the offset becomes 360 -
  // 50 - 200 = 110. The left edge is tested afterwards and so wins for a cell wider than the view.
  if (cell.right - offset > locked + viewWidth)
    offset = cell.right - locked - viewWidth;
  if (cell.left - offset < locked)
    offset = cell.left - locked;
  offset = std::clamp(offset, hbar_->minimum(), hbar_->maximum());
  if (offset == hbar_->value())
    return;
  // Scrolled for the move itself: the editor the move opens is not to be committed by it.
  const QSignalBlocker quiet(hbar_);
  hbar_->setValue(offset);
}

void GridWidget::resizeEvent(QResizeEvent* e) {
  MakerControlWidget::resizeEvent(e);
  UpdateScrollBars();
}

// ---- properties and methods ---------------------------------------------------------------

GridCellRef GridWidget::Resolve(int32_t area, std::string_view key, int32_t row) const {
  // Turns a key from the owner into a reference, or throws a dispatch error the calling program
  // can read. Row -1 names no single row and skips the row check, as when an attribute is set for
  // all rows.
  const auto ref = model_.Find(area, key);
  if (!ref)
    throw COleDispatchException(com::DISP_E_BADINDEX, "the grid has no cell " + std::string(key) +
                                                          " in area " + std::to_string(area));
  if (row != -1 && !model_.IsValidRow(area, row))
    throw COleDispatchException(com::DISP_E_BADINDEX, "the grid has no row " + std::to_string(row) +
                                                          " for cell " + std::string(key));
  return *ref;
}

// Collects what applies to this cell in this row, since style and limit can differ by row. The
// editor keeps the result as a snapshot for the whole edit.
GridCellFormat GridWidget::FormatOf(const GridCellRef& ref, int32_t row) const {
  GridCellFormat format;
  format.type = model_.Def(ref).type;
  format.style = model_.Style(ref, row);
  format.exStyle = model_.ExStyle(ref, row);
  format.limit = model_.Limit(ref, row);
  format.cellData = model_.Text(ref, kAttrCellData, row);
  return format;
}

// An edit in a row about to vanish is dropped before the model shrinks: with 5 rows left, rows 0
// to 4 stay and an edit in row 5 is cancelled.
void GridWidget::SetRowCount(int32_t rows) {
  if (IsEditing() && editing_->row >= rows)
    CancelEdit();
  model_.SetRowCount(rows);
  // A grid without rows starts again from its first row and column: the rows put in next are
  // shown from their beginning, not where the last ones were scrolled to.
  if (rows == 0) {
    model_.SetTopRow(0);
    // The offset is reset without the signal, which would end an edit; the repaint follows below
    // anyway.
    const QSignalBlocker quiet(hbar_);
    hbar_->setValue(0);
  }
  UpdateScrollBars();
  update();
}

int32_t GridWidget::ScrolledLeft() const {
  return hbar_->isVisibleTo(this) ? hbar_->value() : 0;
}

// The bar is set with its signals blocked, so this call does not end an open edit. wheelEvent does
// that itself beforehand.
void GridWidget::SetTopRow(int32_t row) {
  model_.SetTopRow(row);
  UpdateScrollBars();
  update();
}

// Replaces the layout, or returns false with the reason left in the error info and the old layout
// still in place.
bool GridWidget::LoadTable(const ResourceModule* module, std::string_view name) {
  const auto fail = [&](const std::string& why) {
    com::SetErrorInfo(com::ErrorInfo{kClsidNuvTbl2, "NuvTbl2", why});
    return false;
  };
  if (module == nullptr)
    return fail("LoadTable: no module");
  const std::string* text = module->FindText(name);
  if (text == nullptr)
    return fail(module->name() + " has no TABLE resource " + std::string(name));
  // Parsed into a local table first, so a faulty layout throws before anything of the grid has
  // changed.
  GridTableDef table;
  try {
    table = ParseGridLayout(*text, name);
  } catch (const GridLayoutError& e) {
    return fail(e.what());
  }
  // The input is dropped, not committed, and while the old model is still loaded: the editor's
  // position means nothing in the new one.
  if (IsEditing())
    CloseEditor(0);
  // Tells a CommitEdit whose handler called this that its position belongs to a layout now gone.
  ++generation_;
  model_.Load(std::move(table));
  rowsShown_ = model_.table().rowsShown;
  reading_.clear();
  // The row a Shift click extends from belonged to the old table.
  anchorRow_ = -1;
  RefreshColors();
  UpdateScrollBars();
  updateGeometry();
  update();
  return true;
}

void GridWidget::Redraw() {
  RefreshColors();
  UpdateScrollBars();
  update();
}

// An unknown key, a bad row, a hidden column and a row out of view all give nothing; the two
// rectangle methods then return false and leave the caller's variables untouched.
std::optional<GridWidget::PlacedCell> GridWidget::PlaceCell(int32_t area, std::string_view key,
                                                            int32_t row) const {
  const auto ref = model_.Find(area, key);
  if (!ref || !model_.IsValidRow(area, row))
    return std::nullopt;
  const auto rect = CellRect(*ref, row);
  if (!rect)
    return std::nullopt;
  return PlacedCell{*ref, *rect};
}

bool GridWidget::GetCellRect(int32_t area, std::string_view key, int32_t row, int32_t* left,
                             int32_t* top, int32_t* right, int32_t* bottom) {
  const auto placed = PlaceCell(area, key, row);
  if (!placed)
    return false;
  GiveRect(placed->rect, left, top, right, bottom);
  return true;
}

bool GridWidget::GetCellTextRect(int32_t area, std::string_view key, int32_t row, int32_t* left,
                                 int32_t* top, int32_t* right, int32_t* bottom) {
  const auto placed = PlaceCell(area, key, row);
  if (!placed)
    return false;
  // The text box is narrower than the cell where BoxesOf sets room aside, as for a button.
  GiveRect(BoxesOf(placed->ref, row, placed->rect, Spans(area)).text, left, top, right, bottom);
  return true;
}

// A move by the program: BeforeCellMove and CellEntered are not fired, so the owner is not asked
// about its own move. Only body cells can be current this way.
bool GridWidget::SetCurCell(int32_t area, std::string_view key, int32_t row) {
  const auto ref = model_.Find(area, key);
  if (!ref || area != kAreaBody || !model_.IsValidRow(area, row))
    return false;
  // A program's move inside a commit's handler lands after the commit (MoveTo sees it).
  if (IsEditing() && !committing_)
    CommitOrDrop();
  ShowMove(Position{*ref, row});
  // During a commit the editor stays shut; CommitAndStay notices the move afterwards and opens it.
  if (!committing_ && focusWithin_ && model_.HasStyle(TS_EDITMODE) && model_.IsEditable(*ref, row))
    OpenEditor({});
  return true;
}

// Commits the edit and then acts as if the current cell's button were pressed, when it has one. A
// refused input stops before the button, and a call from inside a commit does nothing.
void GridWidget::EndEdit() {
  if (committing_ || (IsEditing() && !CommitEdit(0)))
    return;
  // Read after the commit, whose handler may have moved the current cell.
  const auto& current = model_.Current();
  if (!current || Owner() == nullptr ||
      (model_.Style(current->ref, current->row) & CS_REFBUTTON) == 0)
    return;
  FireControlEvent<GridEvents::CellButton>(*Owner(), current->ref.area, KeyOf(current->ref),
                                           current->row, 0);
}

// Drops the typed text and leaves the cell's value alone. The result is 1 if an edit was open and
// 0 if not; the owner still gets EditEnded.
int16_t GridWidget::CancelEdit() {
  if (!IsEditing())
    return 0;
  CloseEditor(0);
  return 1;
}

// The columns only serve as a signal: c1 = -1 with another c2 clears the selection. Otherwise r1 =
// r2 = -1 takes all rows, and other values an inclusive range of rows.
bool GridWidget::SelectRange(int32_t c1, int32_t c2, int32_t r1, int32_t r2) {
  if (c1 == -1 && c2 != -1) {
    model_.ClearSelection();
  } else if (r1 == -1 && r2 == -1) {
    model_.SelectRows(0, model_.RowCount() - 1);
  } else {
    // A bad range changes nothing and fires nothing.
    if (r1 < 0 || r2 < r1 || r2 >= model_.RowCount())
      return false;
    model_.SelectRows(r1, r2);
  }
  update();
  FireSelectionChanged();
  return true;
}

bool GridWidget::ToggleRowSelection(int32_t row) {
  if (row < 0 || row >= model_.RowCount())
    return false;
  model_.ToggleRow(row);
  update();
  FireSelectionChanged();
  return true;
}

// Reports the outer ends of the selection, not its gaps: rows 2, 5 and 9 give 2 and 9. Columns are
// always -1, since whole rows are selected.
bool GridWidget::GetSelectRange(int32_t* c1, int32_t* c2, int32_t* r1, int32_t* r2) const {
  const auto& rows = model_.Selection();
  if (c1)
    *c1 = -1;
  if (c2)
    *c2 = -1;
  if (r1)
    *r1 = rows.empty() ? -1 : *rows.begin();
  if (r2)
    *r2 = rows.empty() ? -1 : *rows.rbegin();
  return !rows.empty();
}

// The edit is closed without a commit, because its row is about to be emptied.
void GridWidget::ClearRows() {
  if (IsEditing())
    CloseEditor(0);
  model_.ClearRows();
  update();
}

// Without a current cell the row is -1, the area is the body and the key is empty.
std::string GridWidget::GetCurCell(int32_t* row, int32_t* area) const {
  const auto& current = model_.Current();
  if (row)
    *row = current ? current->row : -1;
  if (area)
    *area = current ? current->ref.area : kAreaBody;
  return current ? KeyOf(current->ref) : std::string();
}

void GridWidget::ResetRow(int32_t area, int32_t row) {
  model_.ResetRow(area, row);
  // A row emptied to be filled while it is painted is drawn by that paint.
  if (!inGetData_)
    UpdateRow(area, row);
}

std::string GridWidget::CurrentHeading() const {
  const auto& current = model_.Current();
  if (!current)
    return {};
  for (const GridCellRef& ref : model_.Cells(kAreaHeader)) {
    // The first header cell in the current cell's column supplies the heading.
    if (ref.column == current->ref.column)
      return ShownText(ref, 0);
  }
  return {};
}

// Lists one key per visible column. It relies on the model giving the cells of a column one after
// another, as only the last column seen is remembered.
std::vector<std::string> GridWidget::GetShownColumnCells(int32_t area) const {
  std::vector<std::string> keys;
  int32_t column = -1;
  for (const GridCellRef& ref : model_.Cells(area)) {
    if (ref.column == column)
      continue;
    column = ref.column;
    if (model_.IsColumnVisible(area, KeyOf(ref)).value_or(false))
      keys.push_back(KeyOf(ref));
  }
  return keys;
}

// An unknown key counts as not visible here, while SetColumnVisible throws for it.
bool GridWidget::GetColumnVisible(int32_t area, std::string_view key) const {
  return model_.IsColumnVisible(area, key).value_or(false);
}

void GridWidget::SetColumnVisible(int32_t area, std::string_view key, bool visible) {
  if (!model_.SetColumnVisible(area, key, visible))
    throw COleDispatchException(com::DISP_E_BADINDEX, "the grid has no column " + std::string(key));
  // Hiding a column can move the others or take away the edited one, so the editor's rectangle
  // would no longer fit.
  if (IsEditing() && !visible)
    CommitOrDrop();
  UpdateScrollBars();
  update();
}

com::Variant GridWidget::GetCellValue(int32_t area, std::string_view key, int32_t row) const {
  // Resolve would let -1 pass, but a value belongs to one row.
  if (row == -1)
    throw COleDispatchException(com::DISP_E_BADINDEX, "a cell value needs a row");
  return model_.GetValue(Resolve(area, key, row), row);
}

void GridWidget::SetCellValue(int32_t area, std::string_view key, int32_t row,
                              const com::Variant& value) {
  if (row == -1)
    throw COleDispatchException(com::DISP_E_BADINDEX, "a cell value needs a row");
  const GridCellRef ref = Resolve(area, key, row);
  model_.SetValue(ref, row, value);
  // A value the program writes into the cell being edited replaces the typed text as well. During
  // a commit the editor is about to close and is left alone.
  if (IsEditing() && editing_->ref == ref && editing_->row == row && !committing_)
    editor_->setText(ToQString(CellEditText(editor_->format(), value)));
  if (!inGetData_)
    UpdateRow(area, row);
}

// Index 0 is the live table style. Other indexes are a plain store that returns what was put in,
// or an empty value.
com::Variant GridWidget::GetAreaAttr(int32_t index) const {
  if (index == 0)
    return com::Variant(static_cast<int32_t>(model_.TableStyle()));
  const auto it = areaAttrs_.find(index);
  return it == areaAttrs_.end() ? com::Variant() : it->second;
}

void GridWidget::SetAreaAttr(int32_t index, const com::Variant& value) {
  if (index != 0) {
    areaAttrs_[index] = value;
    return;
  }
  // A style may come as keywords or as something convertible to a number. If neither works, the
  // error is thrown before the model is touched.
  std::optional<uint32_t> style;
  if (value.vt() == com::VT_BSTR) {
    style = ParseStyleKeywords(StyleKind::kTable, value.bstr());
  } else {
    com::Variant number;
    if (com::SUCCEEDED(value.ChangeType(com::VT_I4, number)))
      style = static_cast<uint32_t>(number.i4());
  }
  if (!style)
    throw COleDispatchException(com::DISP_E_TYPEMISMATCH, "a table style is keywords or a number");
  // Leaving edit mode also ends the edit that mode had opened.
  const bool wasEditMode = model_.HasStyle(TS_EDITMODE);
  model_.SetTableStyle(*style);
  if (wasEditMode && !model_.HasStyle(TS_EDITMODE) && IsEditing())
    CommitOrDrop();
  UpdateScrollBars();
  update();
}

com::Variant GridWidget::GetCellAttr(int32_t area, std::string_view key, int32_t attr,
                                     int32_t row) const {
  if (attr < 0 || attr >= kCellAttrCount)
    throw COleDispatchException(com::DISP_E_BADINDEX,
                                "there is no cell attribute " + std::to_string(attr));
  return model_.GetAttr(Resolve(area, key, row), attr, row);
}

void GridWidget::SetCellAttr(int32_t area, std::string_view key, int32_t attr, int32_t row,
                             const com::Variant& value) {
  const GridCellRef ref = Resolve(area, key, row);
  std::string why;
  // The value is checked and brought into its stored form first, so a refused one leaves the cell
  // as it was.
  const auto normalized = NormalizeCellAttr(attr, value, &why);
  if (!normalized)
    throw COleDispatchException(com::DISP_E_TYPEMISMATCH, "cell " + std::string(key) + ": " + why);
  model_.SetAttr(ref, attr, row, *normalized);
  // A style that makes the cell read-only drops its open edit. Row -1 reaches all rows and so may
  // concern the edited one too.
  if (attr == kAttrStyle && IsEditing() && editing_->ref == ref &&
      (row == -1 || row == editing_->row) && !model_.IsEditable(ref, editing_->row) && !committing_)
    CancelEdit();
  // A row's own attribute set while that row is painted is drawn by that paint.
  if (!inGetData_ || row == -1)
    update();
}

void GridWidget::SetSelectColor(OLE_COLOR color) {
  selectColor_ = color;
  update();
}

// Fires no SelectionChanged, unlike clearing through SelectRange.
void GridWidget::ClearSelection() {
  model_.ClearSelection();
  update();
}

int32_t GridWidget::GetSelectCount() const {
  return static_cast<int32_t>(model_.Selection().size());
}

// Writes no more than count rows and returns how many: with 5 selected and room for 3, the result
// is 3. A null array gives 0.
int32_t GridWidget::GetSelectRows(int32_t count, int32_t* rows) const {
  int32_t written = 0;
  for (const int32_t row : model_.Selection()) {
    if (written >= count || rows == nullptr)
      break;
    rows[written++] = row;
  }
  return written;
}

// ---- moving and editing ---------------------------------------------------------------------

std::optional<GridWidget::Position> GridWidget::Neighbour(const Position& from, Step step,
                                                          bool* addsRow) const {
  *addsRow = false;
  // Works out a target without changing anything. A row past the end is offered only under
  // TS_AUTOROWCOUNT and below the limit, and MoveTo is what adds it.
  const bool canAdd = model_.HasStyle(TS_AUTOROWCOUNT) && model_.RowCount() < model_.MaxRows();
  switch (step) {
    case Step::kUp:
      if (from.row == 0)
        return std::nullopt;
      return Position{from.ref, from.row - 1};
    case Step::kDown:
      if (from.row + 1 < model_.RowCount())
        return Position{from.ref, from.row + 1};
      if (!canAdd)
        return std::nullopt;
      *addsRow = true;
      return Position{from.ref, from.row + 1};
    // Page moves stop at the ends instead of failing: from row 3 with 10 rows visible, page up
    // gives row 0.
    case Step::kPageUp:
      return Position{from.ref, std::max(0, from.row - std::max(1, GetVisibleRows()))};
    case Step::kPageDown:
      if (model_.RowCount() == 0)
        return std::nullopt;
      return Position{from.ref,
                      std::min(model_.RowCount() - 1, from.row + std::max(1, GetVisibleRows()))};
    case Step::kNext:
    case Step::kPrevious:
      break;
  }
  const bool next = step == Step::kNext;
  // Next and previous follow the input order of this row, which may differ from row to row.
  std::vector<GridCellRef> cells = model_.TabCells(from.row);
  const auto it = std::find(cells.begin(), cells.end(), from.ref);
  if (it != cells.end()) {
    if (next && it + 1 != cells.end())
      return Position{*(it + 1), from.row};
    if (!next && it != cells.begin())
      return Position{*(it - 1), from.row};
  } else if (next && !cells.empty()) {
    // From a cell outside the input order (a label clicked) to the row's first input cell.
    return Position{cells.front(), from.row};
  }
  // At the end of a row the step goes on in the next or previous one: after the last input cell of
  // row 4 comes the first of row 5. Going back from a cell outside the order also lands here.
  const int32_t row = from.row + (next ? 1 : -1);
  if (row < 0)
    return std::nullopt;
  if (row >= model_.RowCount()) {
    if (!canAdd)
      return std::nullopt;
    *addsRow = true;
  }
  // One row is tried; if it has no input cell, there is no neighbour and no search beyond it.
  cells = model_.TabCells(row);
  if (cells.empty())
    return std::nullopt;
  return Position{next ? cells.front() : cells.back(), row};
}

// True means the caller may go on with its own move. False means the input was refused, or the
// commit's handler has moved the current cell and the caller's target is out of date.
bool GridWidget::CommitAndStay(int32_t endKey) {
  const std::optional<Position> before = model_.Current();
  if (!CommitEdit(endKey))
    return false;
  // A handler of the commit moved the current cell itself: that move stands.
  if (model_.Current() != before) {
    // SetCurCell opened no editor during the commit, so it is opened now on the cell the handler
    // chose.
    if (const auto& now = model_.Current();
        now && model_.HasStyle(TS_EDITMODE) && model_.IsEditable(now->ref, now->row))
      OpenEditor({});
    return false;
  }
  return true;
}

// The full move: commit, add a row if needed, ask the owner, show the cell, report it, open the
// editor. Each step can stop the ones after it.
bool GridWidget::MoveTo(const Position& target, int32_t endKey, bool clicked) {
  if (IsEditing() && !CommitAndStay(endKey))
    return false;
  // Neighbour may have offered the row just past the end. It is created before the owner is asked,
  // so the handler already finds it in the grid.
  if (target.row >= model_.RowCount()) {
    if (!model_.HasStyle(TS_AUTOROWCOUNT) || target.row >= model_.MaxRows())
      return false;
    model_.SetRowCount(target.row + 1);
  }
  bool cancel = false;
  if (Owner() != nullptr)
    FireControlEvent<GridEvents::BeforeCellMove>(*Owner(), target.ref.area, KeyOf(target.ref),
                                                 target.row, &cancel);
  // The handler may have refused the move or detached the owner; in both cases the current cell
  // stays.
  if (cancel || Owner() == nullptr)
    return false;
  ShowMove(target);
  if (clicked)
    FireControlEvent<GridEvents::CellMoved>(*Owner(), target.ref.area, KeyOf(target.ref),
                                            target.row);
  // A handler may have moved on already, and then this cell has not been entered.
  if (Owner() != nullptr && model_.Current() == target)
    FireControlEvent<GridEvents::CellEntered>(*Owner(), target.ref.area, KeyOf(target.ref),
                                              target.row);
  if (Owner() == nullptr)
    return false;
  // Checked once more after the last event, so that a handler's own move or edit is not
  // overridden.
  if (const auto& now = model_.Current(); now && *now == target && !IsEditing() &&
                                          model_.HasStyle(TS_EDITMODE) &&
                                          model_.IsEditable(target.ref, target.row))
    OpenEditor({});
  return true;
}

bool GridWidget::MoveBy(Step step, int32_t endKey) {
  const auto& current = model_.Current();
  if (!current)
    return false;
  bool addsRow = false;
  const auto target = Neighbour(*current, step, &addsRow);
  if (!target)
    return false;
  return MoveTo(*target, endKey);
}

// Opens the editor on the current cell. An empty text starts from the cell's value, all selected;
// otherwise the typed text replaces that value.
void GridWidget::OpenEditor(const QString& typed) {
  const auto& current = model_.Current();
  if (!current || !model_.IsEditable(current->ref, current->row))
    return;
  // A cell out of view or in a hidden column gets no editor.
  const auto rect = CellRect(current->ref, current->row);
  if (!rect)
    return;
  // Set before Start, because FitEditor does nothing while no edit is open.
  editing_ = *current;
  const GridCellFormat format = FormatOf(current->ref, current->row);
  const com::Variant value = model_.GetValue(current->ref, current->row);
  const bool fresh = typed.isEmpty();
  editor_->Start(format, fresh ? ToQString(CellEditText(format, value)) : typed, fresh);
  CRect inner = *rect;
  // One pixel on each side leaves the cell's border in sight.
  inner.DeflateRect(1, 1);
  // The editor ends where the button begins, so the button can still be clicked.
  if (const auto boxes = BoxesOf(current->ref, current->row, *rect, Spans(current->ref.area));
      boxes.button)
    inner.right = boxes.button->left;
  // Start's change of text may already have fitted the editor to the former cell, so it is fitted
  // again to this one.
  editorCell_ = ToQRect(inner);
  FitEditor();
  // Shown first, since a hidden widget cannot take the focus at once.
  editor_->show();
  editor_->setFocus(Qt::OtherFocusReason);
}

// Widens the editor over its neighbours when the text needs more than the cell, starting from the
// cell's rectangle each time, so it shrinks again as text is deleted.
void GridWidget::FitEditor() {
  if (!IsEditing())
    return;
  const QFontMetrics metrics(editor_->font());
  // Room for the text typed and for a code as long as the cell takes (short limits only: a long
  // text cell is wide already), with the editor's frame and margins.
  const int32_t digits =
      editor_->format().limit > 0 && editor_->format().limit <= 16 ? editor_->format().limit : 0;
  // With a limit of 8, digits 7 wide and a space of 4, "123" still reserves 56, so 56 + 8 + 6 = 70
  // are needed; a cell of 50 is then widened to 70.
  const int32_t text = std::max(metrics.horizontalAdvance(editor_->text()),
                                metrics.horizontalAdvance(QString(digits, QLatin1Char('0'))));
  const int32_t needed = text + metrics.horizontalAdvance(QLatin1Char(' ')) * 2 + 6;
  QRect room = editorCell_;
  if (needed > room.width()) {
    // Right-aligned text grows to the left and keeps its right edge. QRect::right() is the last
    // pixel inside, hence the 1: right 199 and width 70 give left 130.
    const bool right = (editor_->alignment() & Qt::AlignRight) != 0;
    const int32_t wide = std::min(needed, width());
    if (right)
      room.setLeft(std::max(0, room.right() + 1 - wide));
    else
      room.setWidth(std::min(wide, width() - room.left()));
  }
  if (editor_->geometry() != room)
    editor_->setGeometry(room);
  editor_->raise();
}

// Returns true once the edit is closed. False means that none is open, that a commit is already
// running, or that the input was refused and the editor stays open with its text selected.
bool GridWidget::CommitEdit(int32_t endKey) {
  if (!IsEditing() || committing_)
    return false;
  // A copy, since the handler or CloseEditor may reset editing_ before the position is last used.
  const Position at = *editing_;
  if (!editor_->Edited()) {
    // Passed over without typing: the cell keeps its value and the form hears nothing.
    CloseEditor(-1);
    return true;
  }
  std::string why;
  auto value = CellValueOfInput(editor_->format(), FromQString(editor_->text()), &why);
  if (!value) {
    QApplication::beep();
    editor_->selectAll();
    return false;
  }
  // While this is up, calls from the owner's handler neither start a second commit nor open an
  // editor through SetCurCell.
  committing_ = true;
  // Lowers the flag even if a handler throws; left up, it would block every later commit.
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{committing_};
  const uint64_t generation = generation_;
  com::Variant old = model_.GetValue(at.ref, at.row);
  const std::string key = KeyOf(at.ref);
  // Stored before the event, so that the handler can already ask for the reading.
  if (editor_->format().exStyle & CSEX_IMERECORD)
    reading_ = editor_->reading();
  // The value goes out by address, and what it holds after the handler is what the cell receives,
  // even over a value the handler wrote to the cell itself.
  if (!SameValue(old, *value) && Owner() != nullptr)
    FireControlEvent<GridEvents::CellChanged>(*Owner(), at.ref.area, key, at.row, &old, &*value,
                                              endKey, 0);
  // The handler may have emptied the rows or loaded another layout.
  if (generation == generation_ && model_.IsValidRow(at.ref.area, at.row))
    model_.SetValue(at.ref, at.row, *value);
  // Lowered before the editor closes, because closing fires EditEnded and its handler may move or
  // edit again.
  committing_ = false;
  CloseEditor(0);
  return true;
}

// Closes the editor without storing anything. A negative reason keeps this from the owner; other
// reasons are passed on in EditEnded.
void GridWidget::CloseEditor(int32_t reason) {
  if (!editing_)
    return;
  const Position was = *editing_;
  // Reset first, so that the focus changes below find no open edit and cannot commit or close it
  // again.
  editing_.reset();
  // The focus comes back from the editor before it is hidden (hiding a focused editor hands
  // the focus on) and opens no editor: the cell being left must not get one again.
  if (editor_->hasFocus()) {
    refocusing_ = true;
    setFocus(Qt::OtherFocusReason);
    refocusing_ = false;
  }
  editor_->hide();
  UpdateRow(was.ref.area, was.row);
  if (reason >= 0 && Owner() != nullptr)
    FireControlEvent<GridEvents::EditEnded>(*Owner(), reason);
}

// Handles a key typed in the editor and returns true when the line edit must not see it. Ending
// keys commit first, then the owner may refuse the key, then the step is made.
bool GridWidget::EditorKey(QKeyEvent* e) {
  const int32_t vk = static_cast<int32_t>(VirtualKeyOf(e->key()));
  const bool shift = (e->modifiers() & Qt::ShiftModifier) != 0;
  // A key that ends the edit takes the typed value into the cell before the form hears the key:
  // a handler of the key reads the cell as the clerk left it, not as it was before the edit.
  if (EndsEdit(e->key()) && IsEditing() && !CommitAndStay(vk))
    return true;
  // For an ending key the value is already stored here, so an owner that refuses the key stops
  // only the step.
  if (vk != 0 && Owner() != nullptr) {
    bool go = true;
    FireControlEvent<GridEvents::KeyDown>(*Owner(), vk, ShiftStateOf(e->modifiers()), 0, &go);
    if (!go)
      return true;
  }
  switch (e->key()) {
    case Qt::Key_Escape:
      CancelEdit();
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
      StepFromEditor(shift ? Step::kPrevious : Step::kNext, vk);
      return true;
    case Qt::Key_Backtab:
      StepFromEditor(Step::kPrevious, vk);
      return true;
    case Qt::Key_Up:
      StepFromEditor(Step::kUp, vk);
      return true;
    case Qt::Key_Down:
      StepFromEditor(Step::kDown, vk);
      return true;
    default:
      return false;
  }
}

// The ending key has already committed in EditorKey, so MoveTo normally finds no open edit and
// does not commit twice. The step starts from the current cell as the handlers left it.
void GridWidget::StepFromEditor(Step step, int32_t vk) {
  const auto& current = model_.Current();
  bool addsRow = false;
  const auto target = current ? Neighbour(*current, step, &addsRow) : std::nullopt;
  if (target) {
    MoveTo(*target, vk);
  } else {
    // Nowhere to go: the edit ends on its cell.
    CommitEdit(vk);
  }
}

// For cases in which the editor cannot stay, such as a scroll: a refused input is lost. Called
// from a commit's handler it just closes the editor, and the outer commit still stores its value.
void GridWidget::CommitOrDrop() {
  if (!CommitEdit(0))
    CancelEdit();
}

// A row that could be added counts as a neighbour, so Tab in the last cell of such a table adds a
// row instead of leaving the grid.
bool GridWidget::HasNeighbour(Step step) const {
  const auto& current = model_.Current();
  bool addsRow = false;
  return current && Neighbour(*current, step, &addsRow).has_value();
}

// Handles keys while the grid itself has the focus. The owner hears the key first and may stop it
// or go away in its handler.
void GridWidget::keyPressEvent(QKeyEvent* e) {
  const int32_t vk = static_cast<int32_t>(VirtualKeyOf(e->key()));
  if (vk != 0 && Owner() != nullptr) {
    bool go = true;
    FireControlEvent<GridEvents::KeyDown>(*Owner(), vk, ShiftStateOf(e->modifiers()), 0, &go);
    if (!go || Owner() == nullptr)
      return;
  }
  // A first key makes a cell current and is then carried out from there. If the owner refuses that
  // cell, the key goes to the base class.
  if (!model_.Current()) {
    EnterGrid();
    if (!model_.Current())
      return MakerControlWidget::keyPressEvent(e);
  }
  // The arrows and the page keys move the current cell.
  static constexpr std::pair<int, Step> kMoves[] = {
      {Qt::Key_Right, Step::kNext},    {Qt::Key_Left, Step::kPrevious},
      {Qt::Key_Up, Step::kUp},         {Qt::Key_Down, Step::kDown},
      {Qt::Key_PageUp, Step::kPageUp}, {Qt::Key_PageDown, Step::kPageDown}};
  for (const auto& [key, step] : kMoves) {
    if (e->key() == key) {
      MoveBy(step, vk);
      return;
    }
  }
  const bool shift = (e->modifiers() & Qt::ShiftModifier) != 0;
  switch (e->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab: {
      // Past the last cell (or before the first) Tab leaves the grid.
      const Step step = (shift || e->key() == Qt::Key_Backtab) ? Step::kPrevious : Step::kNext;
      if (HasNeighbour(step)) {
        MoveBy(step, vk);
      } else {
        focusNextPrevChild(step == Step::kNext);
      }
      return;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // Unlike Tab, Enter with nowhere to go stays in the grid.
      MoveBy(shift ? Step::kPrevious : Step::kNext, vk);
      return;
    case Qt::Key_F2:
      OpenEditor({});
      return;
    default:
      break;
  }
  const QString typed = e->text();
  // Only Shift may be held, so Ctrl and Alt combinations pass on as shortcuts instead of opening
  // the editor.
  if (!typed.isEmpty() && typed[0].isPrint() && (e->modifiers() & ~Qt::ShiftModifier) == 0) {
    const auto& current = model_.Current();
    if (current && model_.IsEditable(current->ref, current->row)) {
      std::u16string text(reinterpret_cast<const char16_t*>(typed.utf16()),
                          static_cast<size_t>(typed.size()));
      const GridCellFormat format = FormatOf(current->ref, current->row);
      NarrowCellInput(format, text);
      // The same test the validator makes, applied before the editor opens: a first character the
      // cell refuses beeps and the value stays untouched.
      if (CellAcceptsPartial(format, text)) {
        OpenEditor(QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())));
      } else {
        QApplication::beep();
      }
      return;
    }
  }
  MakerControlWidget::keyPressEvent(e);
}

// Tab becomes an ordinary key press here, before QWidget would use it to change the focus.
bool GridWidget::event(QEvent* e) {
  return TabToKeyPress(e) || MakerControlWidget::event(e);
}

// Toggling wins over extending. After a click on row 3, a Shift click on row 7 selects 3 to 7.
void GridWidget::ChangeSelection(int32_t first, int32_t last, bool toggle, bool extend) {
  if (toggle) {
    model_.ToggleRow(first);
  } else if (extend && anchorRow_ >= 0) {
    model_.SelectRows(anchorRow_, last);
  } else {
    model_.SelectRows(first, last);
  }
  // Extending keeps the anchor, so the next Shift click starts from the same row again.
  if (!extend)
    anchorRow_ = first;
  FireSelectionChanged();
}

void GridWidget::FireSelectionChanged() {
  if (Owner() == nullptr)
    return;
  int32_t c1 = -1, c2 = -1, r1 = -1, r2 = -1;
  GetSelectRange(&c1, &c2, &r1, &r2);
  FireControlEvent<GridEvents::SelectionChanged>(*Owner(), c1, c2, r1, r2);
}

// The order is focus, selection, move, button, editor. Each later step depends on the owner not
// having stopped or detached the grid in an earlier one.
void GridWidget::mousePressEvent(QMouseEvent* e) {
  // The mouse reason makes focusInEvent open no editor, so that the old cell does not get one
  // before the click is placed. An edit already open stays until MoveTo commits it.
  setFocus(Qt::MouseFocusReason);
  const auto hit = HitTest(e->position().toPoint());
  if (!hit && Owner() != nullptr && e->button() == Qt::LeftButton && model_.IsLoaded() &&
      BodyRect().contains(e->position().toPoint())) {
    // Below the last row: a click on no cell.
    FireControlEvent<GridEvents::CellMoved>(*Owner(), kAreaBody, std::string(), -1);
    return;
  }
  if (!hit || Owner() == nullptr)
    return;
  const std::string key = KeyOf(hit->ref);
  // The right button is reported but moves neither the current cell nor the selection.
  if (e->button() == Qt::RightButton) {
    FireControlEvent<GridEvents::Mouse>(*Owner(), static_cast<int32_t>(MK_RBUTTON),
                                        ShiftStateOf(e->modifiers()), hit->area, key, hit->row);
    return;
  }
  if (e->button() != Qt::LeftButton || hit->area != kAreaBody)
    return;
  if (model_.HasStyle(TS_FULLROWSELECT))
    ChangeSelection(hit->row, hit->row, (e->modifiers() & Qt::ControlModifier) != 0,
                    (e->modifiers() & Qt::ShiftModifier) != 0);
  // Tested before the move, which may scroll the cell away from under the point.
  const bool button = RefButtonHit(*hit, e->position().toPoint());
  GridCellRef target = hit->ref;
  // A click on a cell with a partner goes to the partner in the same row, unless it is on the
  // button, which belongs to the cell itself.
  if (const std::string partner = model_.Text(hit->ref, kAttrHitPartner, hit->row);
      !partner.empty() && !button) {
    if (const auto ref = model_.Find(kAreaBody, partner))
      target = *ref;
  }
  const Position position{target, hit->row};
  const bool moves = model_.Current() != position;
  if (moves && !MoveTo(position, 0, true))
    return;
  // A click on the current cell moves nothing, yet the owner hears of the click (event 1).
  if (!moves && Owner() != nullptr)
    FireControlEvent<GridEvents::CellMoved>(*Owner(), target.area, KeyOf(target), hit->row);
  if (Owner() == nullptr)
    return;
  if (button) {
    if (Owner() != nullptr)
      FireControlEvent<GridEvents::CellButton>(*Owner(), hit->area, KeyOf(target), hit->row, 0);
    return;
  }
  // MoveTo opens the editor only under TS_EDITMODE; a CS_EDITONLY cell gets one from the click
  // without it.
  if (!IsEditing() && (model_.Style(target, hit->row) & CS_EDITONLY))
    OpenEditor({});
}

// Qt has sent the first press before this, so the cell is normally current already. The editor
// opens only if it still is after the owner's handler.
void GridWidget::mouseDoubleClickEvent(QMouseEvent* e) {
  const auto hit = HitTest(e->position().toPoint());
  if (!hit || Owner() == nullptr || e->button() != Qt::LeftButton)
    return;
  FireControlEvent<GridEvents::DblClick>(*Owner(), hit->area, KeyOf(hit->ref), hit->row);
  if (Owner() != nullptr && hit->area == kAreaBody && !IsEditing() &&
      model_.Current() == Position{hit->ref, hit->row})
    OpenEditor({});
}

void GridWidget::wheelEvent(QWheelEvent* e) {
  // A wheel notch is 120 and scrolls 3 rows: a delta of -240 goes down 6. Smaller turns give 0,
  // yet are accepted so that a parent does not scroll instead.
  const int steps = e->angleDelta().y() / 120;
  if (steps != 0 && model_.IsLoaded()) {
    if (IsEditing())
      CommitOrDrop();
    SetTopRow(model_.TopRow() - steps * 3);
  }
  e->accept();
}

// Starts at the top row in view, not at row 0, so entering does not scroll. The owner may refuse
// the move, so callers have to check for a current cell afterwards.
void GridWidget::EnterGrid() {
  if (model_.Current() || model_.RowCount() == 0)
    return;
  const auto cells = model_.TabCells(model_.TopRow());
  if (!cells.empty())
    MoveTo(Position{cells.front(), model_.TopRow()}, 0);
}

// Not QWidget's focus handlers, which repaint the whole grid: the focus passes between the grid
// and its cell editor on every move, and only the current row shows it.
void GridWidget::focusInEvent(QFocusEvent* e) {
  // Set by CloseEditor while it takes the focus back; to the owner the focus has not moved.
  if (refocusing_)
    return;
  if (Owner() != nullptr)
    WindowEvents::Focus(*Owner(), true);
  EditorFocus(true);
  if (e->reason() == Qt::MenuBarFocusReason) {
    // Back from the menus the clerk opened while typing the cell: it is typed on where it was
    // left, the caret after its text.
    if (const auto& current = model_.Current(); current && !IsEditing() &&
                                                model_.HasStyle(TS_EDITMODE) &&
                                                model_.IsEditable(current->ref, current->row)) {
      OpenEditor({});
      // OpenEditor has selected all the text, and the next key would replace it.
      editor_->end(false);
    }
  } else if (e->reason() == Qt::TabFocusReason || e->reason() == Qt::BacktabFocusReason ||
             e->reason() == Qt::OtherFocusReason) {
    // Coming in by Tab or by a program starts on the first input cell, or resumes the current one.
    // A mouse press is left to mousePressEvent.
    if (!model_.Current()) {
      EnterGrid();
    } else if (const auto& current = model_.Current();
               !IsEditing() && model_.HasStyle(TS_EDITMODE) &&
               model_.IsEditable(current->ref, current->row)) {
      OpenEditor({});
    }
  }
}

void GridWidget::focusOutEvent(QFocusEvent*) {
  if (Owner() != nullptr)
    WindowEvents::Focus(*Owner(), false);
  EditorFocus(false);
}

// Reports only real entries and exits. Qt has named the new focus widget by the time the old one
// gets its focus-out event, so a step between grid and editor is seen as inside and fires nothing.
void GridWidget::EditorFocus(bool gained) {
  const QWidget* now = QApplication::focusWidget();
  const bool inside = now == this || (now != nullptr && isAncestorOf(now));
  if (gained && inside && !focusWithin_) {
    focusWithin_ = true;
    if (Owner() != nullptr)
      FireControlEvent<GridEvents::FocusGained>(*Owner(), 0);
    UpdateCurrentRow();
  } else if (!gained && !inside && focusWithin_) {
    LeaveGrid();
  }
}

// The flag falls first, so a commit handler that calls SetCurCell opens no editor in a grid that
// has lost the focus.
void GridWidget::LeaveGrid() {
  focusWithin_ = false;
  if (IsEditing()) {
    // The focus is gone: an input the cell refuses is dropped rather than kept.
    if (!CommitEdit(0))
      CancelEdit();
  }
  // Reason 1 marks the leaving of the grid and is sent even when no edit was open; closing an edit
  // above has sent its own 0.
  if (Owner() != nullptr)
    FireControlEvent<GridEvents::EditEnded>(*Owner(), 1);
  UpdateCurrentRow();
}

// The cell colours have to be worked out again when the palette changes, before the repaint uses
// them.
void GridWidget::changeEvent(QEvent* e) {
  MakerControlWidget::changeEvent(e);
  if (e->type() == QEvent::PaletteChange || e->type() == QEvent::ApplicationPaletteChange) {
    RefreshColors();
    update();
  }
}

MadeControl MakeGridControl(CWnd* owner, QWidget* parent) {
  return MakeControlOf<GridWidget>(owner, parent);
}

}  // namespace ui::detail
