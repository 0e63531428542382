/*
 * Turns one detail row into a line of copy text whose cells follow the column table above the
 * methods. Columns hands that table to the base class, and AppendRowText must emit cells in the
 * same order and under the same flag bits, or values land under the wrong heading. Label rows
 * leave early through LabelLine; other rows pass through the base class's cell helpers and finish
 * with EndLine. GetCellCode decides whether a slip line's amount is left blank.
 */
#include "client/detaillist/CopyHelperP6390.h"

namespace j6390 {
namespace {

// The two hexadecimal values are the bits in the first and second flag words, matching those
// AppendRowText passes on; 0x0 in both ties the column to no bit. The last value is the zero-based
// project number, -1 elsewhere, so pj2 carries 1 although it is shown first.
constexpr CCopyHelper::CopyColumn kP6390Columns[] = {
    {"COL_SHIIREBI", "仕入日", 0x0, 0x0, -1},
    {"COL_DENBAN", "伝票番号", 0x0, 0x0, -1},
    {"COL_KUBUN", "区", 0x0, 0x0, -1},
    {"COL_NAME", "仕入先名", 0x0, 0x0, -1},
    {"COL_DENKU", "伝区", 0x1, 0x0, -1},
    {"COL_SEISANBI", "精算日", 0x2, 0x0, -1},
    {"COL_CHUMON", "注文番号", 0x100, 0x0, -1},
    {"COL_BUMON", "部門", 0x4, 0x0, -1},
    {"COL_TANTO", "担当", 0x4, 0x0, -1},
    {"COL_PJ2CODE", "pj2", 0x2000, 0x0, 1},
    {"COL_PJ3CODE", "pj3", 0x4000, 0x0, 2},
    {"COL_PJ1CODE", "pj1", 0x1000, 0x0, 0},
    {"COL_SOUKO", "倉庫", 0x8, 0x0, -1},
    {"COL_NYUSU", "入数", 0x20, 0x0, -1},
    {"COL_HAKOSU", "箱数", 0x20, 0x0, -1},
    {"COL_SURYO", "数量", 0x0, 0x0, -1},
    {"COL_TANI", "単位", 0x400, 0x0, -1},
    {"COL_TANKA", "単価", 0x0, 0x0, -1},
    {"COL_KINGAKU", "金額", 0x0, 0x0, -1},
    {"KINGAKU_KOMI", "", 0x0, 0x4, -1},
    {"COL_ZEIRITSU", "税率", 0x0, 0x1, -1},
    {"COL_ZEI", "消費税", 0x0, 0x2, -1},
    {"COL_SITEM1", "商品項目1", 0x8000, 0x0, -1},
    {"COL_SITEM2", "商品項目2", 0x10000, 0x0, -1},
    {"COL_SITEM3", "商品項目3", 0x20000, 0x0, -1},
    {"COL_UITEM1", "売上項目1", 0x40000, 0x0, -1},
    {"COL_UITEM2", "売上項目2", 0x80000, 0x0, -1},
    {"COL_UITEM3", "売上項目3", 0x100000, 0x0, -1},
    {"COL_BIKOU", "備考", 0x40, 0x0, -1},
    {"COL_KIKAKU", "規格・型番", 0x80, 0x0, -1},
    {"COL_COLOR", "色", 0x80, 0x0, -1},
    {"COL_SIZE", "サイズ", 0x80, 0x0, -1},
};

}  // namespace

std::span<const CCopyHelper::CopyColumn> CCopyHelperP6390::Columns() const {
  return kP6390Columns;
}

int32_t CCopyHelperP6390::GetCellCode(int16_t lineKind, int32_t column, int16_t) const {
  // Kinds outside 0 to 4 give -1, which AppendRowText treats like any other non-zero code: the
  // amount is blanked.
  if (lineKind < 0 || lineKind > 4)
    return -1;
  return column == 7 && lineKind == 4 ? 2 : 0;
}

void CCopyHelperP6390::AppendRowText(std::string& text, const CNDfDetailRow& row, uint32_t flags,
                                     uint32_t second, int16_t gotoType,
                                     int16_t betumeisaiType) const {
  const RowKind kind = KindOf(row.rowType, true);
  if (LabelLine(text, row, kind, gotoType, betumeisaiType))
    return;
  const bool line = kind == RowKind::kSlipLine;
  const bool tax = kind == RowKind::kTax;
  auto on = [flags](uint32_t bit) { return (flags & bit) != 0; };
  // Rows that are not slip lines still get an empty cell, which keeps the later columns in
  // position.
  auto lineText = [&](const std::string& value) { Cell(text, line ? value : std::string()); };

  SlipCells(text, row, line, true);
  NameCells(text, row, kind, flags, 0x10, 0x800, 0x100, betumeisaiType);
  if (on(0x4)) {
    lineText(row.departmentCode);
    lineText(row.staffCode);
  }
  ProjectCells(text, row, line, flags, 0x1000, 0x2000, 0x4000);
  if (on(0x8))
    lineText(row.warehouseCode);
  if (on(0x20))
    PieceCells(text, row, line);
  QuantityCells(text, row, kind, flags, 0x400, gotoType, betumeisaiType);
  // Line kind 4 yields code 2 for column 7, so its amount stays empty, while kinds 0 to 3 yield 0
  // and show it. Tax rows are blank here whatever their kind.
  if (tax || (line && GetCellCode(row.lineKind, 7, row.transactionKind) != 0))
    Empty(text);
  else
    AmountCell(text, row.amount);
  TaxCells(text, row, kind, second);
  ItemCells(text, row, tax, flags, 0x8000, 0x40000);
  GoodsTextCells(text, row, line, flags, 0x40, 0x80);
  EndLine(text);
}

}  // namespace j6390
