/*
 * Writes the cells of one sales list row per SetRow call and says which option bits govern which
 * columns. SetRow opens the row with BeginRow, sets its formats, then branches on the row type: 1
 * and 2 go to Heading, 3 goes to DetailLine, and the rest go to TotalRow and then CostTotals. The
 * class has no fields of its own, so slip grouping rests on the previousSlipId the caller passes.
 * DetailLine asks IsItemBlank which figures the detail kind leaves out.
 */
#include "client/detaillist/TblManagerJ6390.h"

#include "client/detaillist/DetailValues.h"

namespace j6390 {

// Without a grid the test stops before LoadTable, so the result is false and nothing is loaded.
bool CTblManagerJ6390::LoadLayout(const ui::ResourceModule& module) {
  return grid() != nullptr && grid()->LoadTable(&module, "IDR_TABLE_J6390");
}

void CTblManagerJ6390::SetHeaderCaptions(int16_t nameKind,
                                         const std::array<std::string, 3>& projectNames) {
  // A name kind other than 17 or 20 still makes the call, with an empty name caption.
  SetNameCaptions(nameKind == 17 ? "品名" : nameKind == 20 ? "得意先名" : "", projectNames);
  // The same codes as kItemCodes, from which SetRow sets the item formats. Change both lists
  // together, or captions and formats cover different items.
  SetExpansionCaptions({11, 12, 13, 21, 22, 23});
}

std::span<const CTblManager::ColumnBit> CTblManagerJ6390::ColumnBits() const {
  // After the column name come its bit in the display flags, its bit in the second flags and, for
  // the project columns, an index from 0. Columns with the same bit are governed together, as
  // COL_KIKAKU, COL_COLOR and COL_SIZE are by 0x200000. 0x20 and 0x800000 have no column but are
  // taken: DetailLine tests 0x20 for the name text, and SetRow hands both to TotalRow.
  static constexpr ColumnBit kColumns[] = {{"COL_DENKU", 0x1},
                                           {"COL_SEIKYUBI", 0x2},
                                           {"COL_JUCHU", 0x4},
                                           {"COL_BUMON", 0x8},
                                           {"COL_TANTO", 0x8},
                                           {"COL_SOUKO", 0x10},
                                           {"COL_NYUSU", 0x40},
                                           {"COL_HAKOSU", 0x40},
                                           {"COL_TANI", 0x80},
                                           {"COL_KAKAKU", 0x100},
                                           {"COL_GENKA", 0x200},
                                           {"COL_GENKAZEIRITSU", 0x200, 0x1},
                                           {"COL_ARARIEKI", 0x400},
                                           {"COL_RIEKI", 0x800},
                                           {"COL_URITANKA", 0x1000},
                                           {"COL_URIKINGAKU", 0x2000},
                                           {"COL_SITEM1", 0x4000},
                                           {"COL_SITEM2", 0x8000},
                                           {"COL_SITEM3", 0x10000},
                                           {"COL_UITEM1", 0x20000},
                                           {"COL_UITEM2", 0x40000},
                                           {"COL_UITEM3", 0x80000},
                                           {"COL_BIKOU", 0x100000},
                                           {"COL_KIKAKU", 0x200000},
                                           {"COL_COLOR", 0x200000},
                                           {"COL_SIZE", 0x200000},
                                           {"COL_BUNRUI", 0x400000},
                                           {"COL_DENKUN", 0x400000},
                                           {"COL_CYKCODE", 0x1000000},
                                           {"COL_PJ1CODE", 0x2000000, 0, 0},
                                           {"COL_PJ2CODE", 0x4000000, 0, 1},
                                           {"COL_PJ3CODE", 0x8000000, 0, 2},
                                           {"COL_TYAKUNIBI", 0x10000000},
                                           {"COL_ZEIRITSU", 0, 0x1},
                                           {"COL_ZEI", 0, 0x2}};
  // The span only points at the array, which must be static to outlive this call.
  return kColumns;
}

// Maps the item to a table column, then reads the row of the detail kind. For kind 3, kGenka is
// column 3 and gives 1 (blank), while kArarieki is column 4 and gives 0 (shown).
int32_t CTblManagerJ6390::IsItemBlank(int16_t lineKind, int32_t item, int16_t) const {
  // By detail kind: souko, tani, uriage, genka, ararieki, urikingaku (1 blank). Kind 0 with
  // transaction kind 2 has its own row, the same as kind 0's for these cells.
  static constexpr int32_t kBlank[5][6] = {{0, 0, 0, 0, 0, 0},
                                           {1, 1, 0, 0, 0, 0},
                                           {1, 1, 0, 1, 1, 0},
                                           {1, 0, 0, 1, 0, 1},
                                           {1, 0, 1, 1, 1, 1}};
  int column = 0;
  switch (item) {
    case kSouko:
      column = 0;
      break;
    case kTani:
      column = 1;
      break;
    case kUriage:
      column = 2;
      break;
    case kGenka:
      column = 3;
      break;
    case kArarieki:
      column = 4;
      break;
    case kUrikingaku:
      column = 5;
      break;
    // An item outside the table gives 0 before the detail kind is looked at, so it is not blank
    // even for a kind out of range.
    default:
      return 0;
  }
  // A kind outside 0 to 4 blanks all six items, and the test keeps the index inside the table.
  if (lineKind < 0 || lineKind > 4)
    return 1;
  return kBlank[lineKind][column];
}

void CTblManagerJ6390::SetRow(int32_t gridRow, const CNDfDetailRow& row, int32_t previousSlipId,
                              uint32_t flags, uint32_t second, int16_t gotoType, int16_t nameKind) {
  std::optional<RowCells> cells = BeginRow(gridRow);
  if (!cells)
    return;
  RowCells& c = *cells;
  // The formats are set before the branch on row type, so headings, detail lines and totals all
  // get them.
  for (const char* key : {"RIEKI", "RIEKI_TOTAL", "ZEIRITSU", "GENKAZEIRITSU"})
    c.Format(key, NumberFormat(1));
  c.Format("KAKAKU", PriceFormat(row.priceDigits));
  PriceAndQuantityFormats(c, row);
  for (const int16_t code : kItemCodes)
    SetExpansionItemFormat(code, gridRow);
  const int32_t colour = RowColour(row.rowType, gotoType, true);
  const bool slipWise = IsSlipWise(gotoType, nameKind);

  if (row.rowType == 1 || row.rowType == 2) {
    Heading(c, row, gotoType, nameKind, colour, {"URIAGEBI", "DENBAN", "KUBUN"});
    return;
  }
  if (row.rowType == 3) {
    DetailLine(c, row, previousSlipId, flags, second, slipWise, nameKind);
    return;
  }
  // Any row type but 1, 2 and 3 arrives here.
  static constexpr TotalColumns kTotals{"URIAGE", 0x20, 0x800000, kItemCodes};
  TotalRow(c, gridRow, row, flags, slipWise, colour, kTotals);
  CostTotals(c, row, colour);
}

// The cost, gross profit, profit rate and selling amount of a total or tax row: the sales
// list's own beside the cells every list's totals have.
void CTblManagerJ6390::CostTotals(RowCells& c, const CNDfDetailRow& row, int32_t colour) {
  // Types 8 to 15 alternate: 8, 10, 12 and 14 write the figures below, while 9, 11, 13 and 15 add
  // nothing to what TotalRow did.
  if (row.rowType >= 8 && row.rowType <= 15) {
    if (row.rowType % 2 != 0)
      return;  // a tax row: its tax only
    c.Amount("GENKA", row.cost);
    c.Text("GENKAZEIRITSU", row.costTaxRate);
    c.Amount("ARARIEKI", row.grossProfit);
    c.Amount("RIEKI", row.profitRate);
    c.Amount("URIKINGAKU", row.sellingAmount);
    c.Colour({"GENKA", "GENKAZEIRITSU", "ARARIEKI", "RIEKI", "URIKINGAKU"}, colour);
    return;
  }
  // Type 4 uses the same cells as a detail line and sets no colour here. The remaining types use
  // the separate _TOTAL cells.
  if (row.rowType == 4) {
    c.Amount("GENKA", row.cost);
    c.Amount("ARARIEKI", row.grossProfit);
    c.Amount("RIEKI", row.profitRate, true);
    c.Amount("URIKINGAKU", row.sellingAmount);
    return;
  }
  c.Colour({"GENKA_TOTAL", "ARARIEKI_TOTAL", "RIEKI_TOTAL", "URIKINGAKU_TOTAL"}, colour);
  c.Amount("GENKA_TOTAL", row.cost);
  c.Amount("ARARIEKI_TOTAL", row.grossProfit);
  c.Amount("RIEKI_TOTAL", row.profitRate, true);
  c.Amount("URIKINGAKU_TOTAL", row.sellingAmount);
}

void CTblManagerJ6390::DetailLine(RowCells& c, const CNDfDetailRow& row, int32_t previousSlipId,
                                  uint32_t flags, uint32_t second, bool slipWise,
                                  int16_t nameKind) const {
  const bool newSlip = row.slipId != previousSlipId;
  // With slip-wise grouping, a line of slip 7 after previousSlipId 7 skips these cells, and a line
  // of slip 8 after 7 writes them. Without grouping every line writes them.
  if (!slipWise || newSlip) {
    c.Date("URIAGEBI", row.slipDate);
    c.Number("DENBAN", row.slipNumber, false);
    c.Text("DENKU", GetSlipKindName(row.slipClass));
    // The second date is written only for slip class 0, and only when it differs from the slip
    // date.
    if (row.slipClass == 0 && row.secondDate != row.slipDate)
      c.Date("SEIKYUBI", row.secondDate);
    c.Number("JUCHU", row.linkedNumber, true);
    c.Text("BUMON", row.departmentCode);
    c.Text("TANTO", row.staffCode);
    c.Date("TYAKUNIBI", row.arrivalDate);
    c.Text("PJ2CODE", row.projectCodes[1]);
    c.Text("PJ3CODE", row.projectCodes[2]);
  }
  // Narrower than the test above: without slip-wise grouping this block writes nothing, even for a
  // new slip.
  if (slipWise && newSlip) {
    c.Text("BUNRUI", row.classification);
    c.Text("DENKUN", row.slipDivision);
    c.Text("CYKCODE", row.directCode);
  }
  const int16_t kind = row.lineKind;
  const auto shown = [&](Item item) { return IsItemBlank(kind, item, row.transactionKind) == 0; };
  if (row.transactionKind != 9)
    c.Number("KUBUN", row.transactionKind, false);
  LineCells(c, row, (flags & 0x20) != 0 ? row.GetCodeNameText(13, nameKind) : row.name,
            shown(kSouko), shown(kTani), true);
  if (shown(kUriage))
    c.Amount("URIAGE", row.amount);
  c.Amount("KAKAKU", row.standardPrice, true);
  if (shown(kGenka))
    c.Amount("GENKA", row.cost);
  if (shown(kArarieki))
    c.Amount("ARARIEKI", row.grossProfit);
  c.Amount("URITANKA", row.sellingPrice, true);
  if (shown(kUrikingaku))
    c.Amount("URIKINGAKU", row.sellingAmount);
  // The profit rate of a plain sale (and of kind 1) reads 0 when it is 0.
  const bool rateZeroShown = (kind == 0 && row.transactionKind != 2) || kind == 1;
  // A true third argument leaves a zero out. Kind 0 with transaction kind 2 and a rate of 0
  // therefore shows no 0, while kind 1 does.
  c.Amount("RIEKI", row.profitRate, !rateZeroShown);
  if ((second & 0x4) != 0) {
    c.Text("URIAGE_KOMI", row.taxIncludedMark);
    if (kind != 2 && kind != 3)
      c.Text("GENKA_KOMI", row.taxIncludedMark);
  }
  c.Text("ZEIRITSU", row.taxRate);
  // Kind 4, whose sales amount is blank in IsItemBlank, gets no tax amount either, but its tax
  // rate is still written.
  if (kind != 4)
    c.Text("ZEI", row.taxAmount);
  if (kind != 2 && kind != 3)
    c.Text("GENKAZEIRITSU", row.costTaxRate);
}

}  // namespace j6390
