/*
 * Writes the sales list's rows as copy text and supplies the matching header columns.
 * AppendRowText sends label rows out alone; for the others it mixes the shared cell writers of the
 * base class with its own price cells. ShownAmount asks GetCellCode whether a slip line shows an
 * amount in a given column, so the rules for blank amounts sit in one small table. The order of
 * calls in AppendRowText has to follow the order of kJ6390Columns.
 */
#include "client/detaillist/CopyHelperJ6390.h"

namespace j6390 {
namespace {

// Each entry must have its counterpart in AppendRowText, at the same place and under the same
// bits. Two entries sharing a bit, such as COL_BUMON and COL_TANTO with 0x8, stand for two cells
// written under one switch. An entry with bits in both words, such as GENKA_KOMI with 0x200 and
// 0x4, needs both switches on.
constexpr CCopyHelper::CopyColumn kJ6390Columns[] = {
    {"COL_URIAGEBI", "売上日", 0x0, 0x0, -1},
    {"COL_DENBAN", "伝票番号", 0x0, 0x0, -1},
    {"COL_KUBUN", "区", 0x0, 0x0, -1},
    {"COL_NAME", "得意先名", 0x0, 0x0, -1},
    {"COL_DENKU", "伝区", 0x1, 0x0, -1},
    {"COL_SEIKYUBI", "請求日", 0x2, 0x0, -1},
    {"COL_JUCHU", "出荷/受注/見積番号", 0x4, 0x0, -1},
    {"COL_BUNRUI", "分類", 0x400000, 0x0, -1},
    {"COL_DENKUN", "伝票区分", 0x400000, 0x0, -1},
    {"COL_CYKCODE", "直送先", 0x1000000, 0x0, -1},
    {"COL_BUMON", "部門", 0x8, 0x0, -1},
    {"COL_TANTO", "担当", 0x8, 0x0, -1},
    {"COL_TYAKUNIBI", "着荷日", 0x10000000, 0x0, -1},
    {"COL_PJ2CODE", "pj2", 0x4000000, 0x0, 1},
    {"COL_PJ3CODE", "pj3", 0x8000000, 0x0, 2},
    {"COL_PJ1CODE", "pj1", 0x2000000, 0x0, 0},
    {"COL_SOUKO", "倉庫", 0x10, 0x0, -1},
    {"COL_NYUSU", "入数", 0x40, 0x0, -1},
    {"COL_HAKOSU", "箱数", 0x40, 0x0, -1},
    {"COL_SURYO", "数量", 0x0, 0x0, -1},
    {"COL_TANI", "単位", 0x80, 0x0, -1},
    {"COL_TANKA", "単価", 0x0, 0x0, -1},
    {"COL_URIAGE", "売上", 0x0, 0x0, -1},
    {"URIAGE_KOMI", "", 0x0, 0x4, -1},
    {"COL_ZEIRITSU", "税率", 0x0, 0x1, -1},
    {"COL_ZEI", "消費税", 0x0, 0x2, -1},
    {"COL_KAKAKU", "標準価格", 0x100, 0x0, -1},
    {"COL_GENKA", "原価", 0x200, 0x0, -1},
    {"GENKA_KOMI", "", 0x200, 0x4, -1},
    {"COL_GENKAZEIRITSU", "原価税率", 0x200, 0x1, -1},
    {"COL_ARARIEKI", "粗利益", 0x400, 0x0, -1},
    {"COL_RIEKI", "利益率", 0x800, 0x0, -1},
    {"COL_URITANKA", "売単価", 0x1000, 0x0, -1},
    {"COL_URIKINGAKU", "売価金額", 0x2000, 0x0, -1},
    {"COL_SITEM1", "商品項目1", 0x4000, 0x0, -1},
    {"COL_SITEM2", "商品項目2", 0x8000, 0x0, -1},
    {"COL_SITEM3", "商品項目3", 0x10000, 0x0, -1},
    {"COL_UITEM1", "売上項目1", 0x20000, 0x0, -1},
    {"COL_UITEM2", "売上項目2", 0x40000, 0x0, -1},
    {"COL_UITEM3", "売上項目3", 0x80000, 0x0, -1},
    {"COL_BIKOU", "備考", 0x100000, 0x0, -1},
    {"COL_KIKAKU", "規格・型番", 0x200000, 0x0, -1},
    {"COL_COLOR", "色", 0x200000, 0x0, -1},
    {"COL_SIZE", "サイズ", 0x200000, 0x0, -1},
};

}  // namespace

std::span<const CCopyHelper::CopyColumn> CCopyHelperJ6390::Columns() const {
  return kJ6390Columns;
}

// The range test also keeps lineKind a valid row index for kCodes. Columns outside the four listed
// ones are not restricted and give 0.
int32_t CCopyHelperJ6390::GetCellCode(int16_t lineKind, int32_t column, int16_t lineClass) const {
  if (lineKind < 0 || lineKind > 4)
    return -1;
  // Rows: line kinds 0 to 4, then line kind 0 of line class 2; columns 7, 9, 11 and 13.
  static constexpr int32_t kCodes[6][4] = {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 2, 2, 0},
                                           {0, 2, 2, 2}, {2, 2, 2, 2}, {0, 0, 2, 0}};
  // Line kind 0 of class 2 uses the extra row 5. There column 11 gives 2 instead of 0, so the
  // gross profit stays empty while the cost in column 9 is still written.
  const int row = lineKind == 0 && lineClass == 2 ? 5 : lineKind;
  switch (column) {
    case 7:
      return kCodes[row][0];
    case 9:
      return kCodes[row][1];
    case 11:
      return kCodes[row][2];
    case 13:
      return kCodes[row][3];
    default:
      return 0;
  }
}

// An amount of the row, empty on tax rows and on lines whose kind shows no amount there.
void CCopyHelperJ6390::ShownAmount(std::string& text, const CNDfDetailRow& row, RowKind kind,
                                   int32_t column, com::Currency value) const {
  const bool line = kind == RowKind::kSlipLine;
  // Only slip lines consult the table. Amount and subtotal rows show their value, zero included.
  // The -1 for an unknown line kind is not 0 either, so it also leaves the cell empty.
  if (kind == RowKind::kTax ||
      (line && GetCellCode(row.lineKind, column, row.transactionKind) != 0))
    Empty(text);
  else
    AmountCell(text, value);
}

// The standard price, cost, profit and selling price cells.
void CCopyHelperJ6390::PriceCells(std::string& text, const CNDfDetailRow& row, RowKind kind,
                                  uint32_t flags, uint32_t second) const {
  const bool line = kind == RowKind::kSlipLine;
  const bool tax = kind == RowKind::kTax;
  auto on = [flags](uint32_t bit) { return (flags & bit) != 0; };
  auto lineText = [&](const std::string& value) { Cell(text, line ? value : std::string()); };
  auto shownAmount = [&](int32_t column, com::Currency value) {
    ShownAmount(text, row, kind, column, value);
  };
  // An empty cell here can also mean a zero price: slip lines drop zeros for the standard price,
  // and likewise for the selling price below.
  if (on(0x100)) {
    if (line)
      AmountCell(text, row.standardPrice, false);
    else
      Empty(text);
  }
  if (on(0x200)) {
    shownAmount(9, row.cost);
    // Nested under the cost switch because the column table asks for 0x200 as well; without the
    // cost column this mark must not add a cell.
    if ((second & 0x4) != 0)
      lineText(row.taxIncludedMark);
  }
  // The cost tax rate follows the grid's column: shown with the tax rate and the cost.
  if ((second & 0x1) != 0 && on(0x200))
    lineText(row.costTaxRate);
  if (on(0x400))
    shownAmount(11, row.grossProfit);
  if (on(0x800)) {
    // These are the slip lines for which GetCellCode gives 0 in column 11, so a zero rate is
    // written just where the gross profit is shown. Elsewhere a zero rate is empty, but another
    // value still appears, except on tax rows.
    const bool zeroShown =
        line && ((row.lineKind == 0 && row.transactionKind != 2) || row.lineKind == 1);
    if (tax)
      Empty(text);
    else
      FixedCell(text, row.profitRate, 1, zeroShown);
  }
  if (on(0x1000)) {
    if (line)
      AmountCell(text, row.sellingPrice, false);
    else
      Empty(text);
  }
  if (on(0x2000))
    shownAmount(13, row.sellingAmount);
}

// Appends exactly one line per call. Every `on` test adds or drops whole columns, whereas the row
// kind only decides between a value and an empty cell, so rows copied with the same switches have
// the same number of tabs, label rows aside.
void CCopyHelperJ6390::AppendRowText(std::string& text, const CNDfDetailRow& row, uint32_t flags,
                                     uint32_t second, int16_t gotoType,
                                     int16_t betumeisaiType) const {
  const RowKind kind = KindOf(row.rowType, true);
  if (LabelLine(text, row, kind, gotoType, betumeisaiType))
    return;
  const bool line = kind == RowKind::kSlipLine;
  auto on = [flags](uint32_t bit) { return (flags & bit) != 0; };
  auto lineText = [&](const std::string& value) { Cell(text, line ? value : std::string()); };
  SlipCells(text, row, line, true);
  // The slip class and second date bits, 0x1 and 0x2, are fixed inside NameCells, so only the
  // name, summary and linked number bits are passed.
  NameCells(text, row, kind, flags, 0x20, 0x800000, 0x4, betumeisaiType);
  if (on(0x400000)) {
    lineText(row.classification);
    lineText(row.slipDivision);
  }
  if (on(0x1000000))
    lineText(row.directCode);
  if (on(0x8)) {
    lineText(row.departmentCode);
    lineText(row.staffCode);
  }
  // Slip lines with date 0 also get an empty cell, through DateCell.
  if (on(0x10000000)) {
    if (line)
      DateCell(text, row.arrivalDate);
    else
      Empty(text);
  }
  // The bits are passed in the order 1, 2, 3, but the cells come out as 2, 3, 1, like the column
  // table.
  ProjectCells(text, row, line, flags, 0x2000000, 0x4000000, 0x8000000);
  if (on(0x10))
    lineText(row.warehouseCode);
  if (on(0x40))
    PieceCells(text, row, line);
  QuantityCells(text, row, kind, flags, 0x80, gotoType, betumeisaiType);
  // Column 7 is empty only for slip lines of line kind 4 or of a kind outside 0 to 4.
  ShownAmount(text, row, kind, 7, row.amount);
  TaxCells(text, row, kind, second);
  PriceCells(text, row, kind, flags, second);
  // The first bits of two adjoining groups: product items use 0x4000 to 0x10000, slip items
  // 0x20000 to 0x80000.
  ItemCells(text, row, kind == RowKind::kTax, flags, 0x4000, 0x20000);
  GoodsTextCells(text, row, line, flags, 0x100000, 0x200000);
  EndLine(text);
}

}  // namespace j6390
