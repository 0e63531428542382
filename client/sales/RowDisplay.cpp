/*
 * Shows the slip's lines in the detail grid. The line kind, NDfMkbn, decides which cells a row
 * fills and how its numbers are formatted. ShowRows is the way in for one row or all of them and
 * draws each through ShowRow, which reads the line as it stands. ShowRowProfit is the one that has
 * the profit calculated first. Writing a row does not empty the cells its kind leaves out; that is
 * done by ClearRowCells, or by ClearRows when all rows are shown.
 */
#include "client/sales/RowDisplay.h"

#include <string>

#include "client/common/NuvTbl2.h"
#include "client/sales/ExtraItems.h"
#include "client/sales/LineTaxCode.h"
#include "client/sales/SalesSlipStore.h"
#include "client/sales/SlipAmounts.h"
#include "client/sales/SlipFigures.h"
#include "client/slipkit/GridLayouts.h"
#include "client/slipkit/StickyNoteTips.h"
#include "platform/ui/controls/GridLayout.h"
#include "platform/ui/controls/GridStyles.h"

namespace j6360 {
namespace {

using com::Currency;

constexpr int32_t kAttrLimit = 0;
// The formats of 0 to 3 decimals, as the settings and the older grid write them.
constexpr uint32_t kFormats[4] = {ui::kMoneyFormat, ui::kMoneyFormat | ui::CSEX_DIGIT_1,
                                  ui::kMoneyFormat | ui::CSEX_DIGIT_2,
                                  ui::kMoneyFormat | ui::CSEX_DIGIT_3};

com::Variant CellText(const auto& field) {
  return com::Variant(field.Utf8());
}

}  // namespace

// Sets the decimals and digit limits of a row's number cells from its line. It depends on the line
// kind and decimals, so it has to run again when either changes.
void RowDisplay::SetRowFormats(int32_t row) {
  const SalesSlipLine& line = *slip_.GetRowPtr(row);
  // The format laid over the cell's own flags: a cell the layout lets stay empty or draws no 0
  // keeps that, and the limit counts digits as the money input does.
  const auto set = [&](const char* key, uint32_t format, const char* limit) {
    const com::Variant current = grid_.GetCellAttr(0, key, ui::kAttrExStyle, row);
    // A style attribute that is not a 32-bit integer counts as no flags of its own.
    const uint32_t own = current.vt() == com::VT_I4 ? static_cast<uint32_t>(current.ToI4()) : 0;
    const auto style = static_cast<int32_t>(ui::WithNumberFormat(own, format));
    grid_.SetCellAttr(0, key, ui::kAttrExStyle, row, com::Variant(style));
    if (limit != nullptr)
      grid_.SetCellAttr(0, key, kAttrLimit, row, com::Variant(limit));
  };
  // Kind 3 has fixed formats, whatever decimals the line carries: one decimal for the quantity,
  // none for the amount and the profit.
  if (line.NDfMkbn == 3) {
    set("SURYO", kFormats[1], "5");
    set("URIAGE", kFormats[0], "13");
    set("ARARI", kFormats[0], "13");
    return;
  }
  // The value indexes kFormats, so it is checked first: 2 gives two decimals, while -1 or 4 leaves
  // the quantity cell's format alone.
  if (line.NDfSketa >= 0 && line.NDfSketa <= 3)
    set("SURYO", kFormats[line.NDfSketa], "9");
  // Prices go up to two decimals only; outside 0 to 2 the price cells keep the format they have.
  if (line.NDfTketa < 0 || line.NDfTketa > 2)
    return;
  // The older grid marked the cost and catalogue prices of products without stock (flag
  // 0x2000000, our "no negative numbers" bit); a cost may be negative on any line, so the mark
  // changes nothing here.
  const uint32_t format = kFormats[line.NDfTketa];
  // Two decimals leave room for 10 digits; with none or one the limit is 11.
  const char* limit = line.NDfTketa == 2 ? "10" : "11";
  set("TANKA", format, limit);
  set("BAITANKA", format, limit);
  set("GENTANKA", format, limit);
  set("HKAKAKU", format, "9");
}

void RowDisplay::ShowRowProfit(int32_t row) {
  // Has to come before the cells are written, so that the profit shown is the one the line holds
  // after the calculation.
  const Currency rate = figures_.CalcRowGrossProfit(row);
  const SalesSlipLine& line = *slip_.GetRowPtr(row);
  // Kind 3 shows a profit but no rate, which is why the two conditions differ.
  if (line.NDfMkbn == 0 || line.NDfMkbn == 1 || line.NDfMkbn == 3)
    grid_.SetCellValue(0, "ARARI", row, com::Variant(line.NDfArari));
  if (line.NDfMkbn == 0 || line.NDfMkbn == 1)
    grid_.SetCellValue(0, "RIEKIRITSU", row, com::Variant(rate));
}

// Works the rate out from the profit already in the line, without calculating that profit again.
// The tax included in the amount is taken off first: with an amount of 1100, included tax of 100
// and a profit of 250, the rate is that of 250 on 1000.
void RowDisplay::ShowRowProfitRate(int32_t row) {
  const SalesSlipLine& line = *slip_.GetRowPtr(row);
  const Currency rate =
      SlipAmounts::CalcProfitRate(line.NDfArari, line.NDfKingaku - line.NDfUchizei);
  grid_.SetCellValue(0, "RIEKIRITSU", row, com::Variant(rate));
}

void RowDisplay::HideCostColumns() {
  ShowColumnValues(grid_, {"GENTANKA", "GENKA", "ARARI", "RIEKIRITSU"}, false);
}

void RowDisplay::ShowColumnValues(nuvclient::CNuvTbl2& grid,
                                  std::initializer_list<const char*> keys, bool shown) {
  slipkit::GridLayouts::ShowColumnValues(grid, keys, shown);
}

void RowDisplay::SetProductCellAttrs(int32_t row) {
  slipkit::GridLayouts::MakeCellsEditable(grid_, {"SCODE", "SOUKO"}, row);
}

void RowDisplay::ShowRows(int32_t row) {
  // Nothing is drawn, and nothing cleared, until customerSet is true.
  if (!customerSet)
    return;
  if (row == -1) {
    // All rows are cleared first because ShowRow returns at once for a line without a product and
    // would leave the former contents standing.
    grid_.ClearRows();
    grid_.put_RowCount(SalesSlipStore::kLines);
    for (int32_t r = 0; r < SalesSlipStore::kLines; ++r) {
      // Row numbers are shown from 1, also on lines without a product: row 0 shows "1".
      grid_.SetCellValue(0, "GYONO", r, com::Variant(std::to_string(r + 1)));
      ShowRow(r);
    }
  } else {
    ShowRow(row);
  }
  grid_.Redraw();
}

void RowDisplay::ShowExtraItems(int32_t row) {
  const SalesSlipLine& line = *slip_.GetRowPtr(row);
  // The order must match kExtraItemKeys, as values and keys are paired by index; the assertion
  // below checks the count only.
  const Currency items[6] = {line.NDfSItem1, line.NDfSItem2, line.NDfSItem3,
                             line.NDfUItem1, line.NDfUItem2, line.NDfUItem3};
  static_assert(std::size(items) == kExtraItemKeys.size());
  // Lines of a kind other than 0 get empty cells here, so values from a former kind do not stay
  // behind.
  for (size_t i = 0; i < kExtraItemKeys.size(); ++i)
    grid_.SetCellValue(0, kExtraItemKeys[i], row,
                       line.NDfMkbn == 0 ? com::Variant(items[i]) : com::Variant());
}

void RowDisplay::ShowRow(int32_t row) {
  const SalesSlipLine& line = *slip_.GetRowPtr(row);
  // A line without a product is left as it is on the grid, not emptied.
  if (line.NDfNSmsmOldID == 0)
    return;
  const int16_t k = line.NDfMkbn;
  ShowExtraItems(row);
  grid_.SetCellValue(0, "MASTER", row, com::Variant(k));
  grid_.SetCellValue(0, "SCODE", row, CellText(line.NDfNSmsmScd));
  grid_.SetCellValue(0, "HINMEI", row, CellText(line.NDfMei));
  // Kinds 1 and 2 get no formats here and keep those their cells have.
  if (k == 0 || k == 3 || k == 4)
    SetRowFormats(row);
  if (k == 0 || k == 4) {
    grid_.SetCellValue(0, "KIKAKU", row, CellText(line.NDfKikaku));
    grid_.SetCellValue(0, "COLOR", row, CellText(line.NDfColor));
    grid_.SetCellValue(0, "SIZE", row, CellText(line.NDfSize));
  }
  if (k == 0) {
    grid_.SetCellValue(0, "SOUKO", row, CellText(line.NDfNEmsCode));
    grid_.SetCellValue(0, "KU", row, com::Variant(line.NDfKu));
    grid_.SetCellValue(0, "IRISU", row, com::Variant(line.NDfIri));
    grid_.SetCellValue(0, "HAKOSU", row, com::Variant(line.NDfHako));
    grid_.SetCellValue(0, "TANKA", row, com::Variant(line.NDfTanka));
    grid_.SetCellValue(0, "GENTANKA", row, com::Variant(line.NDfGentan));
    grid_.SetCellValue(0, "BAITANKA", row, com::Variant(line.NDfBaitan));
  } else if (k == 4) {
    // For kind 4 a zero is not written, so the cell stays as it was; kind 0 writes its zeros.
    if (line.NDfIri != 0)
      grid_.SetCellValue(0, "IRISU", row, com::Variant(line.NDfIri));
    if (line.NDfHako != 0)
      grid_.SetCellValue(0, "HAKOSU", row, com::Variant(line.NDfHako));
  }
  if (k == 0 || k == 1)
    grid_.SetCellValue(0, "GENKA", row, com::Variant(line.NDfGenka));
  if (k == 0 || k == 1 || k == 2) {
    grid_.SetCellValue(0, "BAIKA", row, com::Variant(line.NDfBaika));
    grid_.SetCellValue(0, "HKAKAKU", row, com::Variant(line.NDfHyo2));
  }
  if (k == 0 || k == 1 || k == 3)
    grid_.SetCellValue(0, "ARARI", row, com::Variant(line.NDfArari));
  if (k == 0 || k == 3 || k == 4) {
    grid_.SetCellValue(0, "SURYO", row, com::Variant(line.NDfSuryo));
    grid_.SetCellValue(0, "TANI", row, CellText(line.NDfTani));
  }
  if (line.NDfMark == 1)
    grid_.SetCellValue(0, "NYUKA", row, com::Variant("*"));
  if (line.NDfFusenFlag == 1)
    grid_.SetCellValue(0, "FUSEN", row, slipkit::StickyNoteTips::MarkIcon());
  // Kind 4 has no amount, remark, tax or project cells filled.
  if (k != 4) {
    grid_.SetCellValue(0, "URIAGE", row, com::Variant(line.NDfKingaku));
    grid_.SetCellValue(0, "BIKOU", row, CellText(line.NDfBiko));
    grid_.SetCellValue(0, "BIKOU_DSP", row, CellText(line.NDfBiko));
    grid_.SetCellValue(0, "ZEIKUBUN", row, CellText(line.NDfTaxCode));
    // The tax cells are coloured from the line's code, so this goes with each change of
    // "ZEIKUBUN"; ClearRowCells does the same.
    taxCode_.ColorTaxCells(row, line.NDfTaxCode.Utf8());
    grid_.SetCellValue(0, "PROJECT", row, CellText(line.NDfPj1Code));
    grid_.SetCellValue(0, "ZEI", row, com::Variant(LineTaxCode::TaxText(line)));
  }
  if (k == 0 || k == 1)
    ShowRowProfitRate(row);
  // Pairs the line's instruction with the number and the text shown for it: 2 gives 2 and " 一部",
  // while 9 gives 0 and " 未". A value not listed writes neither cell.
  static constexpr struct {
    int16_t siji;
    int32_t shukka;
    const char* text;
  } kInstructions[] = {{1, 1, " 全数"}, {2, 2, " 一部"}, {3, 3, " 訂正"}, {9, 0, " 未"}};
  for (const auto& i : kInstructions) {
    if (line.NDfSiji == i.siji) {
      grid_.SetCellValue(0, "SHUKKA", row, com::Variant(i.shukka));
      grid_.SetCellValue(0, "SIJI", row, com::Variant(i.text));
    }
  }
}

// "GYONO", "FUSEN", "SIJI" and "PROJECT" keep their values. (No layout of this screen has the
// list price's display cell.)
void RowDisplay::ClearRowCells(int32_t row) {
  for (const char* key :
       {"SHUKKA",    "SCODE", "COLOR",  "SIZE",   "SOUKO",      "KU",       "HINMEI",
        "KIKAKU",    "IRISU", "HAKOSU", "SURYO",  "TANI",       "BAITANKA", "GENTANKA",
        "TANKA",     "BAIKA", "GENKA",  "URIAGE", "RIEKIRITSU", "ARARI",    "HKAKAKU",
        "BIKOU_DSP", "BIKOU", "ZEI",    "NYUKA",  "ZEIKUBUN",   "MASTER"}) {
    grid_.SetCellValue(0, key, row, com::Variant());
    if (std::string_view(key) == "ZEIKUBUN")
      taxCode_.ColorTaxCells(row, "");
  }
}

// Brings the used mark of this row up to date before counting, so the count takes in the change
// just made to the line; the grid is not touched.
int32_t RowDisplay::ShowRowCount(int32_t row) {
  slip_.UpdateRowUsed(row);
  return slip_.usedRows();
}

}  // namespace j6360
