/*
 * Holds the state of a loaded grid: cell values, attribute overrides by row, hidden columns,
 * selection, current cell and top row. Load indexes the cells by area and id and clears the state
 * of the previous layout. Cells are then addressed by the GridCellRef that Find or Cells returns,
 * and values and overrides are stored sparsely under that reference plus a row. Geometry is
 * computed on request from the metrics passed in: ColumnSpans first, then cell rectangles and hit
 * tests with its result.
 */
#include "platform/ui/controls/GridModel.h"

#include <algorithm>

#include "platform/ui/controls/GridStyles.h"

namespace ui {

// The state is stored by column and cell index, which mean other cells in the new table, so it is
// all cleared. A GridCellRef from before must not be used afterwards.
void GridModel::Load(GridTableDef table) {
  table_ = std::move(table);
  tableStyle_ = table_.style;
  index_.clear();
  for (int32_t area = 0; area < kAreaCount; ++area) {
    const auto& columns = table_.areas[static_cast<size_t>(area)];
    for (int32_t c = 0; c < static_cast<int32_t>(columns.size()); ++c) {
      const auto& cells = columns[static_cast<size_t>(c)].cells;
      // emplace keeps the first entry for a key, so of several "DUMMY" cells in an area Find
      // returns the first in layout order.
      for (int32_t i = 0; i < static_cast<int32_t>(cells.size()); ++i)
        index_.emplace(std::pair(area, cells[static_cast<size_t>(i)].id), GridCellRef{area, c, i});
    }
  }
  values_.clear();
  rowAttrs_.clear();
  hiddenColumns_.clear();
  rowCount_ = 0;
  topRow_ = 0;
  current_.reset();
  selection_.clear();
  loaded_ = true;
}

std::optional<GridCellRef> GridModel::Find(int32_t area, std::string_view key) const {
  const auto it = index_.find(std::pair(area, std::string(key)));
  if (it == index_.end())
    return std::nullopt;
  return it->second;
}

// There is no bounds check: ref must come from the table loaded now.
const GridCellDef& GridModel::Def(const GridCellRef& ref) const {
  return table_.areas[static_cast<size_t>(ref.area)][static_cast<size_t>(ref.column)]
      .cells[static_cast<size_t>(ref.cell)];
}

GridCellDef& GridModel::MutableDef(const GridCellRef& ref) {
  return table_.areas[static_cast<size_t>(ref.area)][static_cast<size_t>(ref.column)]
      .cells[static_cast<size_t>(ref.cell)];
}

std::vector<GridCellRef> GridModel::Cells(int32_t area) const {
  std::vector<GridCellRef> cells;
  if (area < 0 || area >= kAreaCount)
    return cells;
  const auto& columns = table_.areas[static_cast<size_t>(area)];
  for (int32_t c = 0; c < static_cast<int32_t>(columns.size()); ++c) {
    for (int32_t i = 0; i < static_cast<int32_t>(columns[static_cast<size_t>(c)].cells.size()); ++i)
      cells.push_back({area, c, i});
  }
  return cells;
}

int32_t GridModel::RowsOf(int32_t area) const {
  return area == kAreaBody ? rowCount_ : 1;
}

// A row of 0 or more tries that row's override and falls back to the definition; a negative row
// reads the definition. attr must be a valid index.
com::Variant GridModel::GetAttr(const GridCellRef& ref, int32_t attr, int32_t row) const {
  if (row >= 0) {
    if (const auto it = rowAttrs_.find(KeyOf(ref, row)); it != rowAttrs_.end()) {
      if (const auto a = it->second.find(attr); a != it->second.end())
        return a->second;
    }
  }
  return Def(ref).attrs[static_cast<size_t>(attr)];
}

// Stores the value unchecked, so it must already have its normalised type: Style, Limit and
// TabOrder read an integer, Size parses a text.
void GridModel::SetAttr(const GridCellRef& ref, int32_t attr, int32_t row, com::Variant value) {
  if (row >= 0) {
    rowAttrs_[KeyOf(ref, row)][attr] = std::move(value);
    return;
  }
  MutableDef(ref).attrs[static_cast<size_t>(attr)] = std::move(value);
  // A new definition value applies to all rows, so row overrides of this attribute go: if row 3
  // had limit 5, setting 8 with row -1 makes row 3 read 8 too. Entries left empty are dropped.
  for (auto it = rowAttrs_.begin(); it != rowAttrs_.end();) {
    const auto& [area, column, cell, r] = it->first;
    if (GridCellRef{area, column, cell} == ref)
      it->second.erase(attr);
    it = it->second.empty() ? rowAttrs_.erase(it) : std::next(it);
  }
}

uint32_t GridModel::Style(const GridCellRef& ref, int32_t row) const {
  return static_cast<uint32_t>(GetAttr(ref, kAttrStyle, row).i4());
}

uint32_t GridModel::ExStyle(const GridCellRef& ref, int32_t row) const {
  return static_cast<uint32_t>(GetAttr(ref, kAttrExStyle, row).i4());
}

int32_t GridModel::Limit(const GridCellRef& ref, int32_t row) const {
  return GetAttr(ref, kAttrLimit, row).i4();
}

int32_t GridModel::TabOrder(const GridCellRef& ref, int32_t row) const {
  return GetAttr(ref, kAttrTabOrder, row).i4();
}

std::string GridModel::Text(const GridCellRef& ref, int32_t attr, int32_t row) const {
  const com::Variant v = GetAttr(ref, attr, row);
  return v.vt() == com::VT_BSTR ? v.bstr() : std::string();
}

SizeExpr GridModel::Size(const GridCellRef& ref, int32_t attr, int32_t row) const {
  // Stored values were checked when they were written.
  return SizeExpr::Parse(Text(ref, attr, row), attr == kAttrWidth).value_or(SizeExpr{});
}

// Only body cells qualify. CS_EDITONLY stands in for the table's edit mode, but CS_EDITABLE is
// needed either way.
bool GridModel::IsEditable(const GridCellRef& ref, int32_t row) const {
  const uint32_t style = Style(ref, row);
  if ((style & CS_EDITABLE) == 0 || (style & CS_NOSHOW) != 0)
    return false;
  if (ref.area != kAreaBody)
    return false;
  return HasStyle(TS_EDITMODE) || (style & CS_EDITONLY) != 0;
}

com::Variant GridModel::GetValue(const GridCellRef& ref, int32_t row) const {
  const auto it = values_.find(KeyOf(ref, row));
  return it == values_.end() ? com::Variant() : it->second;
}

void GridModel::SetValue(const GridCellRef& ref, int32_t row, com::Variant value) {
  // Empty is stored as absence, and GetValue turns a missing entry back into an empty Variant.
  if (value.IsEmpty()) {
    values_.erase(KeyOf(ref, row));
  } else {
    values_[KeyOf(ref, row)] = std::move(value);
  }
}

// Header and footer entries share these maps and stay. rowCount_ is left to the caller.
void GridModel::DropRowsFrom(int32_t row) {
  const auto beyond = [row](const RowKey& key) {
    return std::get<0>(key) == kAreaBody && std::get<3>(key) >= row;
  };
  std::erase_if(values_, [&](const auto& entry) { return beyond(entry.first); });
  std::erase_if(rowAttrs_, [&](const auto& entry) { return beyond(entry.first); });
  std::erase_if(selection_, [row](int32_t r) { return r >= row; });
  if (current_ && current_->ref.area == kAreaBody && current_->row >= row)
    current_.reset();
}

// Dropping on shrink keeps old content from coming back: 10 rows cut to 4 and grown to 10 again
// have rows 4 to 9 blank. SetTopRow runs last because it clamps against the new count; a top row
// of 8 becomes 3 at 4 rows.
void GridModel::SetRowCount(int32_t rows) {
  rows = std::max(0, rows);
  if (rows < rowCount_)
    DropRowsFrom(rows);
  rowCount_ = rows;
  SetTopRow(topRow_);
}

void GridModel::SetTopRow(int32_t row) {
  // The inner max keeps the upper bound at 0 when there are no rows, as std::clamp needs low <=
  // high.
  topRow_ = std::clamp(row, 0, std::max(0, rowCount_ - 1));
}

// rowCount_ stays, so the body keeps its rows, now blank and unselected.
void GridModel::ClearRows() {
  DropRowsFrom(0);
}

void GridModel::ResetRow(int32_t area, int32_t row) {
  // By the row's own cells: the other rows' values are never walked.
  for (const GridCellRef& ref : Cells(area)) {
    values_.erase(KeyOf(ref, row));
    rowAttrs_.erase(KeyOf(ref, row));
  }
}

// An area of -1 means all areas. key may be a column id or the id of a cell in it, and each
// matching column changes; false means none matched.
bool GridModel::SetColumnVisible(int32_t area, std::string_view key, bool visible) {
  bool found = false;
  for (int32_t a = 0; a < kAreaCount; ++a) {
    if (area != -1 && area != a)
      continue;
    const auto& columns = table_.areas[static_cast<size_t>(a)];
    for (int32_t c = 0; c < static_cast<int32_t>(columns.size()); ++c) {
      const auto& column = columns[static_cast<size_t>(c)];
      const bool holds = column.id == key ||
                         std::any_of(column.cells.begin(), column.cells.end(),
                                     [key](const GridCellDef& cell) { return cell.id == key; });
      if (!holds)
        continue;
      found = true;
      if (visible) {
        hiddenColumns_.erase({a, c});
      } else {
        hiddenColumns_.insert({a, c});
      }
    }
  }
  return found;
}

// Here -1 gives nullopt, and the first matching column answers even if several match.
std::optional<bool> GridModel::IsColumnVisible(int32_t area, std::string_view key) const {
  if (area < 0 || area >= kAreaCount)
    return std::nullopt;
  const auto& columns = table_.areas[static_cast<size_t>(area)];
  for (int32_t c = 0; c < static_cast<int32_t>(columns.size()); ++c) {
    const auto& column = columns[static_cast<size_t>(c)];
    if (column.id == key || std::any_of(column.cells.begin(), column.cells.end(),
                                        [key](const GridCellDef& cell) { return cell.id == key; }))
      return hiddenColumns_.count({area, c}) == 0;
  }
  return std::nullopt;
}

// The first pass sizes the fixed columns and counts the sharing ones, the second hands out the
// rest and places columns from the left. Hidden columns keep their slot, so a span can be found by
// GridCellRef::column.
std::vector<GridColumnSpan> GridModel::ColumnSpans(int32_t area, const GridMetrics& m) const {
  const auto& columns = table_.areas[static_cast<size_t>(area)];
  std::vector<GridColumnSpan> spans(columns.size());
  int32_t fixed = 0;
  int32_t sharing = 0;
  for (size_t c = 0; c < columns.size(); ++c) {
    spans[c].visible = hiddenColumns_.count({area, static_cast<int32_t>(c)}) == 0;
    if (!spans[c].visible)
      continue;
    if (columns[c].width && !columns[c].variable) {
      spans[c].width = columns[c].width->Eval(m.charWidth, m.lineHeight, 0);
      fixed += spans[c].width;
    } else {
      ++sharing;
    }
  }
  const int32_t left = std::max(0, m.clientWidth - fixed);
  int32_t x = 0;
  int32_t shared = 0;
  for (size_t c = 0; c < columns.size(); ++c) {
    if (!spans[c].visible)
      continue;
    if (!columns[c].width || columns[c].variable) {
      ++shared;
      // The last sharing column takes the remainder, so the columns end at the right edge.
      const int32_t share = sharing == 0 ? 0 : left / sharing;
      // With a client width of 500, 199 of it fixed and three columns sharing, left is 301 and the
      // shares are 100, 100 and 101.
      spans[c].width = shared == sharing ? left - share * (sharing - 1) : share;
      // A variable column's own width is its minimum. Raising it takes nothing from the others, so
      // the columns may then pass the right edge.
      if (columns[c].width)
        spans[c].width =
            std::max(spans[c].width, columns[c].width->Eval(m.charWidth, m.lineHeight, 0));
    }
    spans[c].x = x;
    x += spans[c].width;
  }
  return spans;
}

// x includes the column's position, y counts from the top of the row. With the column at 100, X
// "1W", WIDTH "3W" and a character width of 12, the cell runs from 112 to 148.
CRect GridModel::CellRectInRow(const GridCellRef& ref, int32_t row, const GridMetrics& m,
                               const std::vector<GridColumnSpan>& spans) const {
  const GridColumnSpan& span = spans[static_cast<size_t>(ref.column)];
  const int32_t x = Size(ref, kAttrX, row).Eval(m.charWidth, m.lineHeight, span.width);
  const int32_t y = Size(ref, kAttrY, row).Eval(m.charWidth, m.lineHeight, span.width);
  const int32_t w = Size(ref, kAttrWidth, row).Eval(m.charWidth, m.lineHeight, span.width);
  const int32_t h = Size(ref, kAttrHeight, row).Eval(m.charWidth, m.lineHeight, span.width);
  return CRect{span.x + x, y, span.x + x + w, y + h};
}

int32_t GridModel::AreaRowHeight(int32_t area, const GridMetrics& m) const {
  if (area == kAreaHeader)
    return HasStyle(TS_NOHEAD) ? 0 : table_.headerHeight.Eval(m.charWidth, m.lineHeight, 0);
  if (area == kAreaFooter)
    return HasStyle(TS_NOFOOT) ? 0 : table_.footerHeight.Eval(m.charWidth, m.lineHeight, 0);
  return table_.bodyHeight.Eval(m.charWidth, m.lineHeight, 0);
}

std::optional<GridCellRef> GridModel::CellAt(int32_t area, int32_t row, CPoint p,
                                             const GridMetrics& m,
                                             const std::vector<GridColumnSpan>& spans) const {
  std::optional<GridCellRef> hit;
  for (const GridCellRef& ref : Cells(area)) {
    if (!spans[static_cast<size_t>(ref.column)].visible)
      continue;
    // The loop does not stop at a hit: where cells overlap, the last in layout order wins.
    if (CellRectInRow(ref, row, m, spans).PtInRect(p))
      hit = ref;
  }
  return hit;
}

std::vector<GridCellRef> GridModel::TabCells(int32_t row) const {
  std::vector<std::pair<int32_t, GridCellRef>> ordered;
  for (const GridCellRef& ref : Cells(kAreaBody)) {
    if (hiddenColumns_.count({kAreaBody, ref.column}) != 0)
      continue;
    if (const int32_t order = TabOrder(ref, row); order > 0)
      ordered.emplace_back(order, ref);
  }
  // Stable, so equal numbers stay in layout order: cells with orders 2, 0, 1, 1 give the third,
  // the fourth, then the first.
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<GridCellRef> cells;
  for (const auto& [order, ref] : ordered)
    cells.push_back(ref);
  return cells;
}

// The ends may come in either order and lie outside the grid: 7 and 3 with 6 rows select 3, 4 and
// 5.
void GridModel::SelectRows(int32_t first, int32_t last) {
  selection_.clear();
  if (first > last)
    std::swap(first, last);
  for (int32_t r = std::max(0, first); r <= last && r < rowCount_; ++r)
    selection_.insert(r);
}

void GridModel::ToggleRow(int32_t row) {
  if (selection_.erase(row) == 0 && row >= 0 && row < rowCount_)
    selection_.insert(row);
}

}  // namespace ui
