// What a grid holds, without drawing: its layout (GridLayout.h), its rows and their values, the
// attributes changed per row, the current cell, the selected rows and the hidden columns; and
// the geometry and input order that follow from the layout. The grid widget draws and edits it.
//
// Cells are found by area and cell id ("column key"); rows of the body count from 0, the header
// and the footer have one row (0). Attribute changes with row -1 change the column's attribute
// (every row, and the rows added later) and drop that attribute's per-row changes; with a row
// they change that cell only.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/com/Variant.h"
#include "platform/ui/Types.h"
#include "platform/ui/controls/GridLayout.h"

namespace ui {

// A cell of the layout: area, column index within the area, cell index within the column.
struct GridCellRef {
  int32_t area = 0;
  int32_t column = 0;
  int32_t cell = 0;
  friend auto operator<=>(const GridCellRef&, const GridCellRef&) = default;
};

// The sizes the layout's units stand for.
struct GridMetrics {
  int32_t charWidth = 12;   // W
  int32_t lineHeight = 16;  // L
  int32_t clientWidth = 0;  // the width the columns share
};

struct GridColumnSpan {
  int32_t x = 0;
  int32_t width = 0;
  bool visible = true;
};

class GridModel {
 public:
  // Replaces the layout; rows, values, changes, current cell and selection start empty.
  void Load(GridTableDef table);
  bool IsLoaded() const { return loaded_; }
  const GridTableDef& table() const { return table_; }
  uint32_t TableStyle() const { return tableStyle_; }
  void SetTableStyle(uint32_t style) { tableStyle_ = style; }
  bool HasStyle(uint32_t bits) const { return (tableStyle_ & bits) == bits; }

  std::optional<GridCellRef> Find(int32_t area, std::string_view key) const;
  const GridCellDef& Def(const GridCellRef& ref) const;
  // Every cell of an area, in layout order.
  std::vector<GridCellRef> Cells(int32_t area) const;
  // Rows of an area: the body's row count, 1 for header and footer.
  int32_t RowsOf(int32_t area) const;
  bool IsValidRow(int32_t area, int32_t row) const { return row >= 0 && row < RowsOf(area); }

  // Attributes (GridCellAttr). Values are stored as NormalizeCellAttr gives them.
  com::Variant GetAttr(const GridCellRef& ref, int32_t attr, int32_t row) const;
  void SetAttr(const GridCellRef& ref, int32_t attr, int32_t row, com::Variant value);
  uint32_t Style(const GridCellRef& ref, int32_t row) const;
  uint32_t ExStyle(const GridCellRef& ref, int32_t row) const;
  int32_t Limit(const GridCellRef& ref, int32_t row) const;
  int32_t TabOrder(const GridCellRef& ref, int32_t row) const;
  std::string Text(const GridCellRef& ref, int32_t attr, int32_t row) const;
  SizeExpr Size(const GridCellRef& ref, int32_t attr, int32_t row) const;
  // Editable: the cell's editable bit (and for the body, the table in edit mode or the cell
  // edit-only).
  bool IsEditable(const GridCellRef& ref, int32_t row) const;

  // Values; a cell never written reads VT_EMPTY.
  com::Variant GetValue(const GridCellRef& ref, int32_t row) const;
  void SetValue(const GridCellRef& ref, int32_t row, com::Variant value);

  int32_t RowCount() const { return rowCount_; }
  // Rows beyond a smaller count lose their values and changes; the current cell and selection
  // leave them.
  void SetRowCount(int32_t rows);
  int32_t MaxRows() const { return maxRows_; }
  void SetMaxRows(int32_t rows) { maxRows_ = rows < 0 ? 0 : rows; }
  int32_t TopRow() const { return topRow_; }
  void SetTopRow(int32_t row);
  void ClearRows();
  void ResetRow(int32_t area, int32_t row);

  // Columns shown or hidden (area -1: every area); `key` is a column id or a cell id of it.
  bool SetColumnVisible(int32_t area, std::string_view key, bool visible);
  std::optional<bool> IsColumnVisible(int32_t area, std::string_view key) const;

  // Geometry: the columns of an area side by side (a column without a width, or a variable
  // one, shares what the others leave), and a cell's rectangle inside its row.
  std::vector<GridColumnSpan> ColumnSpans(int32_t area, const GridMetrics& m) const;
  CRect CellRectInRow(const GridCellRef& ref, int32_t row, const GridMetrics& m,
                      const std::vector<GridColumnSpan>& spans) const;
  int32_t AreaRowHeight(int32_t area, const GridMetrics& m) const;
  // The cell whose rectangle holds (x, y) of a row; later cells lie over earlier ones.
  std::optional<GridCellRef> CellAt(int32_t area, int32_t row, CPoint pointInRow,
                                    const GridMetrics& m,
                                    const std::vector<GridColumnSpan>& spans) const;

  // Input order of the body: the cells with a tab order in visible columns, by tab order.
  std::vector<GridCellRef> TabCells(int32_t row) const;

  // The current cell (area, cell, row); nullopt when there is none.
  struct Position {
    GridCellRef ref;
    int32_t row = 0;
    friend bool operator==(const Position&, const Position&) = default;
  };
  const std::optional<Position>& Current() const { return current_; }
  void SetCurrent(std::optional<Position> position) { current_ = position; }

  // Selected body rows.
  const std::set<int32_t>& Selection() const { return selection_; }
  void SelectRows(int32_t first, int32_t last);
  void ToggleRow(int32_t row);
  void ClearSelection() { selection_.clear(); }

 private:
  using RowKey = std::tuple<int32_t, int32_t, int32_t, int32_t>;  // area, column, cell, row
  static RowKey KeyOf(const GridCellRef& ref, int32_t row) {
    return {ref.area, ref.column, ref.cell, row};
  }
  GridCellDef& MutableDef(const GridCellRef& ref);
  void DropRowsFrom(int32_t row);

  bool loaded_ = false;
  GridTableDef table_;
  uint32_t tableStyle_ = 0;
  std::map<std::pair<int32_t, std::string>, GridCellRef, std::less<>> index_;
  std::map<RowKey, com::Variant> values_;
  std::map<RowKey, std::map<int32_t, com::Variant>> rowAttrs_;
  std::set<std::pair<int32_t, int32_t>> hiddenColumns_;  // area, column
  int32_t rowCount_ = 0;
  int32_t maxRows_ = 0;
  int32_t topRow_ = 0;
  std::optional<Position> current_;
  std::set<int32_t> selection_;
};

}  // namespace ui
