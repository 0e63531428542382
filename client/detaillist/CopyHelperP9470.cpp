/*
 * Produces the shipment list's copy line from a detail row, cell by cell in the order of its own
 * column table. The flag bits belong to this list alone: 0x20 switches the amount here, while the
 * P6390 list uses it for the piece columns. A change to the table therefore needs the matching
 * change in AppendRowText. The second flag word is not used.
 */
#include "client/detaillist/CopyHelperP9470.h"

namespace j6390 {
namespace {

constexpr CCopyHelper::CopyColumn kP9470Columns[] = {
    {"COL_SYUKKABI", "出荷日", 0x0, 0x0, -1},    {"COL_DENBAN", "伝票番号", 0x0, 0x0, -1},
    {"COL_NAME", "得意先名", 0x0, 0x0, -1},      {"COL_BUMON", "部門", 0x1, 0x0, -1},
    {"COL_TANTO", "担当", 0x1, 0x0, -1},         {"COL_PJ2CODE", "pj2", 0x200, 0x0, 1},
    {"COL_PJ3CODE", "pj3", 0x400, 0x0, 2},       {"COL_PJ1CODE", "pj1", 0x100, 0x0, 0},
    {"COL_SOUKO", "倉庫", 0x2, 0x0, -1},         {"COL_NYUSU", "入数", 0x8, 0x0, -1},
    {"COL_HAKOSU", "箱数", 0x8, 0x0, -1},        {"COL_SURYO", "数量", 0x0, 0x0, -1},
    {"COL_TANI", "単位", 0x10, 0x0, -1},         {"COL_TANKA", "単価", 0x0, 0x0, -1},
    {"COL_KINGAKU", "金額", 0x20, 0x0, -1},      {"COL_BIKOU", "備考", 0x40, 0x0, -1},
    {"COL_KIKAKU", "規格・型番", 0x80, 0x0, -1}, {"COL_COLOR", "色", 0x80, 0x0, -1},
    {"COL_SIZE", "サイズ", 0x80, 0x0, -1},
};

}  // namespace

std::span<const CCopyHelper::CopyColumn> CCopyHelperP9470::Columns() const {
  return kP9470Columns;
}

// The column plays no part: line kind 0 gives 0 and any other kind gives -1, so a slip line of
// kind 1 has its amount blanked in AppendRowText.
int32_t CCopyHelperP9470::GetCellCode(int16_t lineKind, int32_t, int16_t) const {
  return lineKind == 0 ? 0 : -1;
}

void CCopyHelperP9470::AppendRowText(std::string& text, const CNDfDetailRow& row, uint32_t flags,
                                     uint32_t, int16_t gotoType, int16_t betumeisaiType) const {
  const RowKind kind = KindOf(row.rowType, false);
  // A row that LabelLine has handled gets no further cells and no EndLine from here.
  if (LabelLine(text, row, kind, gotoType, betumeisaiType))
    return;
  const bool line = kind == RowKind::kSlipLine;
  auto on = [flags](uint32_t bit) { return (flags & bit) != 0; };
  auto lineText = [&](const std::string& value) { Cell(text, line ? value : std::string()); };

  SlipCells(text, row, line, false);
  // A slip total shows its own name in the grid, and so in the copy.
  if (row.rowType == 4)
    Cell(text, row.name);
  else
    Cell(text, on(0x4) ? row.GetCodeNameText(13, betumeisaiType) : row.name);
  // Bit 0x4 above changes what the name cell says, not whether it exists, which is why the table
  // has no column for it. Bit 0x1 instead adds two cells, and it must do so for total rows too,
  // where lineText leaves them empty.
  if (on(0x1)) {
    // In the header's order: the department before the staff.
    lineText(row.departmentCode);
    lineText(row.staffCode);
  }
  ProjectCells(text, row, line, flags, 0x100, 0x200, 0x400);
  if (on(0x2))
    lineText(row.warehouseCode);
  if (on(0x8))
    PieceCells(text, row, line);
  QuantityCells(text, row, kind, flags, 0x10, gotoType, betumeisaiType);
  if (on(0x20)) {
    if (line && GetCellCode(row.lineKind, 6, row.transactionKind) != 0)
      Empty(text);
    else
      AmountCell(text, row.amount);
  }
  GoodsTextCells(text, row, line, flags, 0x40, 0x80);
  EndLine(text);
}

}  // namespace j6390
