/*
 * Writes the cells of one purchase list row per SetRow call and supplies the column bits, captions
 * and blanking rules that go with its layout. SetRow opens the row, sets formats, and sends types
 * 1 and 2 to Heading, type 3 to DetailLine and all others to TotalRow. DetailLine compares the
 * slip with previousSlipId to decide on the slip's cells, then asks IsItemBlank about the
 * warehouse, unit and amount cells.
 */
#include "client/detaillist/TblManagerP6390.h"

#include "client/detaillist/DetailValues.h"

namespace j6390 {

bool CTblManagerP6390::LoadLayout(const ui::ResourceModule& module) {
  return grid() != nullptr && grid()->LoadTable(&module, "IDR_TABLE_P6390");
}

void CTblManagerP6390::SetHeaderCaptions(int16_t nameKind,
                                         const std::array<std::string, 3>& projectNames) {
  // Name kind 18 selects the product caption here, where the sales list uses 17. Kinds other than
  // 18 and 20 pass an empty caption.
  SetNameCaptions(nameKind == 18 ? "品名" : nameKind == 20 ? "仕入先名" : "", projectNames);
  // Keep these codes equal to kItemCodes, which drives the item formats in SetRow and the items of
  // the total rows.
  SetExpansionCaptions({11, 12, 13, 31, 32, 33});
}

std::span<const CTblManager::ColumnBit> CTblManagerP6390::ColumnBits() const {
  // The bit positions are this list's own: COL_BIKOU is 0x40 here and 0x100000 in the sales list,
  // so flags cannot be carried from one list to the other. 0x10 and 0x800 have no column, but
  // SetRow hands both to TotalRow and DetailLine tests 0x10 for the name text.
  static constexpr ColumnBit kColumns[] = {{"COL_DENKU", 0x1},
                                           {"COL_SEISANBI", 0x2},
                                           {"COL_BUMON", 0x4},
                                           {"COL_TANTO", 0x4},
                                           {"COL_SOUKO", 0x8},
                                           {"COL_NYUSU", 0x20},
                                           {"COL_HAKOSU", 0x20},
                                           {"COL_BIKOU", 0x40},
                                           {"COL_KIKAKU", 0x80},
                                           {"COL_COLOR", 0x80},
                                           {"COL_SIZE", 0x80},
                                           {"COL_CHUMON", 0x100},
                                           {"COL_TANI", 0x400},
                                           {"COL_PJ1CODE", 0x1000, 0, 0},
                                           {"COL_PJ2CODE", 0x2000, 0, 1},
                                           {"COL_PJ3CODE", 0x4000, 0, 2},
                                           {"COL_SITEM1", 0x8000},
                                           {"COL_SITEM2", 0x10000},
                                           {"COL_SITEM3", 0x20000},
                                           {"COL_UITEM1", 0x40000},
                                           {"COL_UITEM2", 0x80000},
                                           {"COL_UITEM3", 0x100000},
                                           {"COL_ZEIRITSU", 0, 0x1},
                                           {"COL_ZEI", 0, 0x2}};
  return kColumns;
}

int32_t CTblManagerP6390::IsItemBlank(int16_t lineKind, int32_t item, int16_t) const {
  // By detail kind: souko, tani, kingaku (1 blank); the transaction kind plays no part.
  static constexpr int32_t kBlank[5][3] = {{0, 0, 0}, {1, 1, 0}, {1, 1, 0}, {1, 0, 0}, {1, 0, 1}};
  // The item codes 1, 5 and 7 become columns 0, 1 and 2, and any other item becomes -1 and counts
  // as shown. For kKingaku, kind 3 reads 0 (shown) and kind 4 reads 1 (blank).
  const int column = item == kSouko ? 0 : item == kTani ? 1 : item == kKingaku ? 2 : -1;
  if (column < 0)
    return 0;
  // A kind outside 0 to 4 blanks the three items instead of reading past the table.
  if (lineKind < 0 || lineKind > 4)
    return 1;
  return kBlank[lineKind][column];
}

void CTblManagerP6390::SetRow(int32_t gridRow, const CNDfDetailRow& row, int32_t previousSlipId,
                              uint32_t flags, uint32_t second, int16_t gotoType, int16_t nameKind) {
  // An empty result ends the call before any format or cell is set.
  std::optional<RowCells> cells = BeginRow(gridRow);
  if (!cells)
    return;
  RowCells& c = *cells;
  c.Format("ZEIRITSU", NumberFormat(1));
  PriceAndQuantityFormats(c, row);
  for (const int16_t code : kItemCodes)
    SetExpansionItemFormat(code, gridRow);
  // The colour goes to headings and totals only; DetailLine does not receive it.
  const int32_t colour = RowColour(row.rowType, gotoType, true);
  const bool slipWise = IsSlipWise(gotoType, nameKind);

  if (row.rowType == 1 || row.rowType == 2) {
    Heading(c, row, gotoType, nameKind, colour, {"SHIIREBI", "DENBAN", "KUBUN"});
    return;
  }
  if (row.rowType == 3) {
    DetailLine(c, row, previousSlipId, flags, second, slipWise, nameKind);
    return;
  }
  static constexpr TotalColumns kTotals{"KINGAKU", 0x10, 0x800, kItemCodes};
  TotalRow(c, gridRow, row, flags, slipWise, colour, kTotals);
}

void CTblManagerP6390::DetailLine(RowCells& c, const CNDfDetailRow& row, int32_t previousSlipId,
                                  uint32_t flags, uint32_t second, bool slipWise,
                                  int16_t nameKind) const {
  // The slip's cells are skipped only when grouping is slip-wise and the slip equals the previous
  // one. The caller must pass the right previousSlipId, or a slip's first line loses its date and
  // number.
  if (!slipWise || row.slipId != previousSlipId) {
    c.Date("SHIIREBI", row.slipDate);
    c.Number("DENBAN", row.slipNumber, false);
    c.Text("DENKU", GetSlipKindName(row.slipClass));
    // A second date equal to the slip date is left out, as it is for any slip class but 0.
    if (row.slipClass == 0 && row.secondDate != row.slipDate)
      c.Date("SEISANBI", row.secondDate);
    c.Number("CHUMON", row.linkedNumber, true);
    c.Text("BUMON", row.departmentCode);
    c.Text("TANTO", row.staffCode);
    c.Text("PJ2CODE", row.projectCodes[1]);
    c.Text("PJ3CODE", row.projectCodes[2]);
  }
  const int16_t kind = row.lineKind;
  const auto shown = [&](Item item) { return IsItemBlank(kind, item, row.transactionKind) == 0; };
  // Transaction kind 9 leaves the KUBUN cell unwritten.
  if (row.transactionKind != 9)
    c.Number("KUBUN", row.transactionKind, false);
  LineCells(c, row, (flags & 0x10) != 0 ? row.GetCodeNameText(13, nameKind) : row.name,
            shown(kSouko), shown(kTani), true);
  if (shown(kKingaku))
    c.Amount("KINGAKU", row.amount);
  if ((second & 0x4) != 0)
    c.Text("KINGAKU_KOMI", row.taxIncludedMark);
  c.Text("ZEIRITSU", row.taxRate);
  // Kind 4, which also has no amount, gets no tax amount, but its rate is written above.
  if (kind != 4)
    c.Text("ZEI", row.taxAmount);
}

}  // namespace j6390
