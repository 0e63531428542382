// Inside the layer only: the Qt widget of the maker's grid (GridControl.h). The model holds the
// layout and the data; this class lays it out in pixels, draws it (GridPaint.cpp), moves the
// current cell, runs the cell editor and raises the grid's events.
#pragma once

#include <QLineEdit>
#include <QScrollBar>
#include <QWidget>

#include <map>
#include <optional>
#include <string>

#include "platform/ui/controls/ControlWidgets.h"
#include "platform/ui/controls/GridCellText.h"
#include "platform/ui/controls/GridControl.h"
#include "platform/ui/controls/GridModel.h"

class QPainter;

namespace ui::detail {

class GridWidget;

// The editor over the cell being edited. Keys that end or move the edit go to the grid; the
// input method's text before each conversion is kept as the reading.
class GridEditor : public QLineEdit {
 public:
  explicit GridEditor(GridWidget* grid);
  void Start(const GridCellFormat& format, const QString& text, bool selectAll);
  const GridCellFormat& format() const { return format_; }
  const std::string& reading() const { return reading_; }
  // Whether the clerk changed the text: a cell opened by a typed character has been edited
  // already, one opened as it stands not until its text differs.
  bool Edited() const { return openedByTyping_ || text() != startText_; }

 protected:
  bool event(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void inputMethodEvent(QInputMethodEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

 private:
  GridWidget* grid_;
  GridCellFormat format_;
  std::string reading_;
  QString preedit_;
  QString startText_;
  bool openedByTyping_ = false;
};

class GridWidget : public MakerControlWidget<QWidget, INuvGridControl> {
 public:
  GridWidget(CWnd* owner, QWidget* parent);

  // IMakerControl
  std::string GetText() const override { return {}; }
  void SetText(std::string_view) override {}

  // INuvGridControl
  int32_t GetRowCount() const override { return model_.RowCount(); }
  void SetRowCount(int32_t rows) override;
  int32_t GetMaxRows() const override { return model_.MaxRows(); }
  void SetMaxRows(int32_t rows) override { model_.SetMaxRows(rows); }
  int32_t GetTopRow() const override { return model_.TopRow(); }
  // How far the body is scrolled sideways, in pixels: 0 shows it from its first column.
  int32_t ScrolledLeft() const;
  void SetTopRow(int32_t row) override;
  int32_t GetVisibleRows() const override;
  void SetVisibleRows(int32_t rows) override;
  std::string GetInputReading() const override { return reading_; }
  void SetInputReading(std::string_view reading) override { reading_ = std::string(reading); }
  bool LoadTable(const ResourceModule* module, std::string_view name) override;
  void Redraw() override;
  bool GetCellRect(int32_t area, std::string_view key, int32_t row, int32_t* left, int32_t* top,
                   int32_t* right, int32_t* bottom) override;
  bool GetCellTextRect(int32_t area, std::string_view key, int32_t row, int32_t* left, int32_t* top,
                       int32_t* right, int32_t* bottom) override;
  bool SetCurCell(int32_t area, std::string_view key, int32_t row) override;
  void EndEdit() override;
  bool SelectRange(int32_t c1, int32_t c2, int32_t r1, int32_t r2) override;
  bool GetSelectRange(int32_t* c1, int32_t* c2, int32_t* r1, int32_t* r2) const override;
  bool ToggleRowSelection(int32_t row) override;
  std::vector<std::string> GetShownColumnCells(int32_t area) const override;
  // The caption the header shows over the current cell's column ("" with no current cell or no
  // header cell there): what a reader of the screen finds above the cursor.
  std::string CurrentHeading() const;
  void ClearRows() override;
  int16_t CancelEdit() override;
  std::string GetCurCell(int32_t* row, int32_t* area) const override;
  void ResetRow(int32_t area, int32_t row) override;
  bool GetColumnVisible(int32_t area, std::string_view key) const override;
  void SetColumnVisible(int32_t area, std::string_view key, bool visible) override;
  com::Variant GetCellValue(int32_t area, std::string_view key, int32_t row) const override;
  void SetCellValue(int32_t area, std::string_view key, int32_t row,
                    const com::Variant& value) override;
  com::Variant GetAreaAttr(int32_t index) const override;
  void SetAreaAttr(int32_t index, const com::Variant& value) override;
  com::Variant GetCellAttr(int32_t area, std::string_view key, int32_t attr,
                           int32_t row) const override;
  void SetCellAttr(int32_t area, std::string_view key, int32_t attr, int32_t row,
                   const com::Variant& value) override;
  OLE_COLOR GetSelectColor() const override { return selectColor_; }
  void SetSelectColor(OLE_COLOR color) override;
  void ClearSelection() override;
  int32_t GetSelectCount() const override;
  int32_t GetSelectRows(int32_t count, int32_t* rows) const override;

  // From the editor: true when the grid took the key.
  bool EditorKey(QKeyEvent* e);
  void EditorFocus(bool gained);

  QSize sizeHint() const override;

 protected:
  bool event(QEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void changeEvent(QEvent* e) override;
  void FontChanged(const QFont& font) override;

 private:
  using Position = GridModel::Position;

  struct Hit {
    int32_t area = kAreaBody;
    int32_t row = 0;
    GridCellRef ref;
    CRect rect;  // client coordinates
  };

  // Geometry in client coordinates.
  GridMetrics Metrics() const;
  int32_t HeaderHeight() const;
  int32_t FooterHeight() const;
  int32_t BodyRowHeight() const;
  QRect BodyRect() const;
  int32_t LockedWidth(const std::vector<GridColumnSpan>& spans) const;
  std::vector<GridColumnSpan> Spans(int32_t area) const;  // with the horizontal scroll
  std::optional<CRect> CellRect(const GridCellRef& ref, int32_t row) const;
  // The cell `key` names in `area` and its rectangle at `row`; none for an unknown key, a row
  // out of range, a hidden column or a body row scrolled out of sight.
  struct PlacedCell {
    GridCellRef ref;
    CRect rect;
  };
  std::optional<PlacedCell> PlaceCell(int32_t area, std::string_view key, int32_t row) const;
  // The parts of a cell at `cell` (client coordinates): where its text goes and its reference
  // button, which shows on the current cell and on others whose text leaves room for it.
  struct CellBoxes {
    CRect text;
    std::optional<CRect> button;
  };
  CellBoxes BoxesOf(const GridCellRef& ref, int32_t row, const CRect& cell,
                    const std::vector<GridColumnSpan>& spans) const;
  std::optional<Hit> HitTest(QPoint p) const;
  bool RefButtonHit(const Hit& hit, QPoint p) const;
  void UpdateScrollBars();
  void EnsureVisible(int32_t row);
  void EnsureColumnVisible(const GridCellRef& ref, int32_t row);
  // Repaints one row (a row out of view needs none); the header and footer repaint whole.
  void UpdateRow(int32_t area, int32_t row);
  void UpdateCurrentRow();
  // Makes `target` the current cell and shows it, repainting what changed.
  void ShowMove(const Position& target);

  // Cells.
  GridCellRef Resolve(int32_t area, std::string_view key, int32_t row) const;  // throws
  GridCellFormat FormatOf(const GridCellRef& ref, int32_t row) const;
  const std::string& KeyOf(const GridCellRef& ref) const { return model_.Def(ref).id; }

  // Moving and editing.
  enum class Step { kNext, kPrevious, kUp, kDown, kPageUp, kPageDown };
  std::optional<Position> Neighbour(const Position& from, Step step, bool* addsRow) const;
  // The clerk moves to `target`: commits an edit, asks event 2, moves, tells event 1 when the
  // move is a click, opens the editor in edit mode. False when something refused.
  bool MoveTo(const Position& target, int32_t endKey, bool clicked = false);
  bool MoveBy(Step step, int32_t endKey);
  bool HasNeighbour(Step step) const;
  // A key that ends the edit: on to the neighbour, or the edit ends where it is.
  void StepFromEditor(Step step, int32_t vk);
  // The edit taken into its cell before a move: false when it was refused or a handler of the
  // commit moved the current cell itself (that move stands).
  bool CommitAndStay(int32_t endKey);
  void CommitOrDrop();
  void OpenEditor(const QString& typed);
  // Widens the editor over the cells beside it when its cell is too narrow for the text (a
  // code under its reference button): a value is shown whole while it is typed.
  void FitEditor();
  // Ends the edit with its value; false (the editor stays) when the cell refuses the input.
  bool CommitEdit(int32_t endKey);
  void CloseEditor(int32_t reason);
  bool IsEditing() const { return editing_.has_value(); }
  void EnterGrid();
  void LeaveGrid();
  void ChangeSelection(int32_t first, int32_t last, bool toggle, bool extend);
  void FireSelectionChanged();

  // Drawing (GridPaint.cpp).
  void RefreshColors();
  QColor ColorOf(const com::Variant& attr, const QColor& fallback) const;
  void PaintArea(QPainter& p, int32_t area, int32_t top, int32_t rowHeight, int32_t firstRow,
                 int32_t rows, const QRect& clip);
  void PaintCell(QPainter& p, const GridCellRef& ref, int32_t row, const QRect& rect,
                 const CellBoxes& boxes, bool atRowBottom);
  // The text a cell shows (its fixed text or its value).
  std::string ShownText(const GridCellRef& ref, int32_t row) const;
  // A body cell with nothing to show that is not drawn, so that what lies under it shows: one
  // reaching past its column (a heading across the first columns, on a row without one), or
  // one in the very place of another cell of its column that shows a text (a detail line's
  // name under the same row's total caption cell).
  bool YieldsToOther(const GridCellRef& ref, int32_t row,
                     const std::vector<GridColumnSpan>& spans) const;

  GridModel model_;
  QScrollBar* vbar_;
  QScrollBar* hbar_;
  GridEditor* editor_;
  std::optional<Position> editing_;
  QRect editorCell_;  // the cell's own room for the editor (without its button)
  std::string reading_;
  OLE_COLOR selectColor_ = RGB(200, 225, 255);
  std::map<int32_t, com::Variant> areaAttrs_;
  mutable std::map<std::string, QColor, std::less<>>
      colors_;  // keyword colours, cleared on refresh
  int32_t rowsShown_ = 0;
  int32_t anchorRow_ = -1;
  bool focusWithin_ = false;
  // Set while the focus comes back to the grid from its closing editor.
  bool refocusing_ = false;
  bool inGetData_ = false;
  bool committing_ = false;
  uint64_t generation_ = 0;  // counts layouts loaded
  int32_t charWidth_ = 12;
  int32_t lineHeight_ = 16;
};

}  // namespace ui::detail
