// Grid layouts: the TABLE text resources a grid lays itself out from.
//
// A resource is text in the Japanese code page (CP932), lines ended by CR LF (the last may lack
// it), fields separated by TAB; trailing TABs carry nothing. A line whose first field begins with
// "//" is a comment, an empty line is nothing. The first other line is the table line; every
// line after it is a column line or a cell line, told apart by the first field. A column line
// opens a column of its area; the cell lines after it belong to it.
//
//   table line   style keywords | rows shown | locked columns | vertical scroll bar (0/1) |
//                header row height | body row height | footer row height
//   column line  HEAD_COL / BODY_COL / FOOT_COL | column id | column style | variable (0/1) |
//                width (empty or 0: shares the width left)
//   cell line    HEAD_CELL / BODY_CELL / FOOT_CELL | cell id | type (string, money, number,
//                date, icon) | then the 23 attributes, numbered from 0:
//      0 limit          1 cell style       2 extended style   3 tab order (0: not in it)
//      4 hit partner    5 X                6 Y                7 WIDTH             8 HEIGHT
//      9-11 text, background and line colour of set 1   12-14 the same of set 2
//      15-18 left, top, right and bottom border: a cell draws its right and bottom ruled
//            lines unless they are BS_NON (0 or empty: drawn); its left and top are the
//            lines of the cells beside and above it
//      19 fixed text    20 lock text       21 cell data       22 sample text
//    The fields up to HEIGHT must be there; the rest may be missing.
//
// Sizes: "nW" counts character widths (the full-width letter of the grid's font), "nL" line
// heights, "C" (a cell's WIDTH only) the whole column; a number may be a product and a fraction
// ("61*2/6W"), and the whole may be divided afterwards ("11W/2"); "L" is 1L, "0" nothing; a
// number without a unit counts pixels.
//
// Cell ids are unique within their area, except "DUMMY" (fillers); a hit partner names a cell
// of the same area. A layout that breaks a rule is refused with a GridLayoutError naming the
// resource and the line.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/com/Variant.h"

namespace ui {

class GridLayoutError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct SizeExpr {
  enum class Unit { kPixels, kCharWidth, kLineHeight, kColumn };
  int64_t numerator = 0;
  int64_t denominator = 1;
  Unit unit = Unit::kPixels;

  // nullopt for a text that is no size expression ("C" only when allowColumn).
  static std::optional<SizeExpr> Parse(std::string_view text, bool allowColumn);
  // Pixels, rounded to the nearest.
  int32_t Eval(int32_t charWidth, int32_t lineHeight, int32_t columnWidth) const;
};

enum class GridCellType { kString, kMoney, kNumber, kDate, kIcon };

// Attribute numbers of a cell (GetCellAttr and SetCellAttr).
enum GridCellAttr : int32_t {
  kAttrLimit = 0,
  kAttrStyle = 1,
  kAttrExStyle = 2,
  kAttrTabOrder = 3,
  kAttrHitPartner = 4,
  kAttrX = 5,
  kAttrY = 6,
  kAttrWidth = 7,
  kAttrHeight = 8,
  kAttrTextColor1 = 9,
  kAttrBackColor1 = 10,
  kAttrLineColor1 = 11,
  kAttrTextColor2 = 12,
  kAttrBackColor2 = 13,
  kAttrLineColor2 = 14,
  kAttrLeftBorder = 15,
  kAttrTopBorder = 16,
  kAttrRightBorder = 17,
  kAttrBottomBorder = 18,
  kAttrFixedText = 19,
  kAttrLockText = 20,
  kAttrCellData = 21,
  kAttrSampleText = 22,
  kCellAttrCount = 23,
};

// The value of each attribute as the layout gave it: limit, styles and tab order as VT_I4, the
// others as text (VT_BSTR).
using GridCellAttrs = std::array<com::Variant, kCellAttrCount>;

struct GridCellDef {
  int32_t line = 0;
  std::string id;
  GridCellType type = GridCellType::kString;
  GridCellAttrs attrs;
};

struct GridColumnDef {
  int32_t line = 0;
  std::string id;
  int32_t style = 0;
  bool variable = false;
  std::optional<SizeExpr> width;  // nullopt: shares the width left
  std::vector<GridCellDef> cells;
};

enum GridArea : int32_t { kAreaBody = 0, kAreaHeader = 1, kAreaFooter = 2, kAreaCount = 3 };

struct GridTableDef {
  uint32_t style = 0;
  int32_t rowsShown = 0;
  int32_t lockedColumns = 0;
  bool verticalScrollBar = false;
  SizeExpr headerHeight, bodyHeight, footerHeight;
  std::array<std::vector<GridColumnDef>, kAreaCount> areas;
};

// Throws GridLayoutError ("<resource> line <n>: <what>").
GridTableDef ParseGridLayout(std::string_view cp932Text, std::string_view resourceName);

// One attribute value checked and brought to its stored type, as a layout or a screen gives it:
// nullopt (with `why`) when it does not fit the attribute.
std::optional<com::Variant> NormalizeCellAttr(int32_t attr, const com::Variant& value,
                                              std::string* why);

}  // namespace ui
