// Whether a detail grid's cell shows a text whole, measured in the grid's own font against the
// cell's text rectangle as the loaded layout places it.
#pragma once

#include <QFontMetrics>
#include <QString>
#include <QWidget>

#include <cstdint>

#include "client/common/NuvTbl2.h"

namespace nuvo_test {

// A cell of a grid's header (area 1) or body (area 0) and the longest text it must show.
struct CellText {
  int32_t area;
  const char* key;
  const char* text;
};

// The project layouts' caption and code cells: the longest class name a project class holds and
// the longest code the cell takes.
inline constexpr CellText kLongestProjectTexts[] = {{1, "H_PROJECT", "プロジェクト"},
                                                    {0, "PROJECT", "12345678901234"}};

// How many pixels of the cell's text would run past its text rectangle on `row` (0 or less: it
// shows whole); a cell the layout does not have runs past by the whole text.
inline int32_t TextOverrun(nuvclient::CNuvTbl2& grid, const CellText& cell, int32_t row) {
  const int32_t width =
      QFontMetrics(grid.widget()->font()).horizontalAdvance(QString::fromUtf8(cell.text));
  int32_t left = 0, top = 0, right = 0, bottom = 0;
  if (!grid.GetCellTextRect(cell.area, cell.key, row, &left, &top, &right, &bottom))
    return width;
  return width - (right - left);
}

}  // namespace nuvo_test
