/*
 * Writes the cells of one shipment list row per SetRow call, with its detail lines and totals
 * handled in place rather than in methods of their own. Types 1 and 2 go to Heading, type 3 writes
 * a detail line, type 4 writes a total into the ordinary cells, and the rest fill the _TOTAL
 * cells. Slip-wise grouping affects both the slip's cells and the quantity totals.
 */
#include "client/detaillist/TblManagerP9470.h"

#include "client/detaillist/DetailValues.h"

namespace j6390 {

bool CTblManagerP9470::LoadLayout(const ui::ResourceModule& module) {
  return grid() != nullptr && grid()->LoadTable(&module, "IDR_TABLE_P9470");
}

void CTblManagerP9470::SetHeaderCaptions(int16_t nameKind,
                                         const std::array<std::string, 3>& projectNames) {
  // Name kind 28 selects the product caption in this list. No expansion captions are set, as the
  // list has no such columns.
  SetNameCaptions(nameKind == 28 ? "品名" : nameKind == 20 ? "出荷先名" : "", projectNames);
}

std::span<const CTblManager::ColumnBit> CTblManagerP9470::ColumnBits() const {
  // The second option word shows nothing here.
  static constexpr ColumnBit kColumns[] = {
      {"COL_BUMON", 0x1},           {"COL_TANTO", 0x1},          {"COL_SOUKO", 0x2},
      {"COL_NYUSU", 0x8},           {"COL_HAKOSU", 0x8},         {"COL_TANI", 0x10},
      {"COL_KINGAKU", 0x20},        {"COL_BIKOU", 0x40},         {"COL_KIKAKU", 0x80},
      {"COL_COLOR", 0x80},          {"COL_SIZE", 0x80},          {"COL_PJ1CODE", 0x100, 0, 0},
      {"COL_PJ2CODE", 0x200, 0, 1}, {"COL_PJ3CODE", 0x400, 0, 2}};
  return kColumns;
}

void CTblManagerP9470::SetRow(int32_t gridRow, const CNDfDetailRow& row, int32_t previousSlipId,
                              uint32_t flags, uint32_t, int16_t gotoType, int16_t nameKind) {
  std::optional<RowCells> cells = BeginRow(gridRow);
  if (!cells)
    return;
  RowCells& c = *cells;
  PriceAndQuantityFormats(c, row);
  const int32_t colour = RowColour(row.rowType, gotoType, false);
  const bool slipWise = IsSlipWise(gotoType, nameKind);

  if (row.rowType == 1 || row.rowType == 2) {
    Heading(c, row, gotoType, nameKind, colour, {"SYUKKABI", "DENBAN"});
    return;
  }
  if (row.rowType == 3) {
    // The slip's cells are left out when slip-wise grouping meets the same slip again.
    if (!slipWise || row.slipId != previousSlipId) {
      c.Date("SYUKKABI", row.slipDate);
      c.Number("DENBAN", row.slipNumber, false);
      c.Text("BUMON", row.departmentCode);
      c.Text("TANTO", row.staffCode);
      c.Text("PJ2CODE", row.projectCodes[1]);
      c.Text("PJ3CODE", row.projectCodes[2]);
    }
    // The two true values stand where the other lists pass their IsItemBlank answers, so the
    // detail kind hides neither cell.
    LineCells(c, row, (flags & 0x4) != 0 ? row.GetCodeNameText(13, nameKind) : row.name, true, true,
              false);
    c.Amount("KINGAKU", row.amount);
    return;
  }
  // Totals carry a quantity only without slip-wise grouping, and type 7 carries none in either
  // case.
  const bool quantityShown = !slipWise && row.rowType != 7;
  if (row.rowType == 4) {
    c.Text("NAME", row.name);
    c.Amount("KINGAKU", row.amount);
    if (quantityShown)
      c.Amount("SURYO", row.quantity);
    return;
  }
  c.Colour({"TOTAL", "KINGAKU_TOTAL", "SURYO_TOTAL"}, colour);
  // With 0x4 set, the bit that also switches the detail name, the total's name is indented by 15
  // spaces: a 3-character name becomes 18 characters.
  c.Text("TOTAL", (flags & 0x4) != 0 ? std::string(15, ' ') + row.name : row.name);
  c.Amount("KINGAKU_TOTAL", row.amount);
  if (quantityShown)
    c.Amount("SURYO_TOTAL", row.quantity);
}

}  // namespace j6390
