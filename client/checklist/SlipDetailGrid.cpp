/*
 * Turns slip lines into grid rows under a layout picked by screen. InitTable loads that layout and
 * sets its captions, and has to run before FillRows, whose cells belong to it. FillRow then
 * branches on the screen: a shipment line writes one fixed set of cells, while a sales or purchase
 * line goes through FillItemCells and a chain of tests on NDfMkbn. Formats are set row by row,
 * because digit counts come from the line and its items. Nothing here clears a cell, so one that a
 * line does not carry keeps what it held.
 */
#include "client/checklist/SlipDetailGrid.h"

#include <string>

#include "client/checklist/J6361Resources.h"
#include "client/checklist/SlipFigures.h"
#include "client/common/NuvTbl2.h"
#include "client/slipkit/StickyNoteTips.h"
#include "client/slipkit/TaxCells.h"
#include "platform/com/Text.h"
#include "platform/tools/TaxCodes.h"

namespace j6361 {
namespace {

using com::Variant;

constexpr int32_t kAttrLimit = 0;
constexpr int32_t kAttrExStyle = 2;
constexpr int32_t kAttrFixedText = 19;
constexpr int32_t kMaxRows = 200;

// Line kinds (NDfMkbn).
constexpr int16_t kGoods = 0;
constexpr int16_t kDiscount = 1;
constexpr int16_t kPriceOnly = 2;
constexpr int16_t kQuantityOnly = 3;
constexpr int16_t kNote = 4;

// The number format of a price cell by the line's price digits (0 to 2): extended style, limit.
struct PriceFormat {
  const char* key;
  int32_t exStyle[3];
  int32_t limit[3];
};
// Both arrays are indexed by NDfTketa, which SetLineNumberFormats first checks to be 0 to 2. A
// BAITANKA cell with two price digits gets style 0x4220000 and limit 10.
constexpr PriceFormat kPriceFormats[] = {
    {"TANKA", {0x4008000, 0x4210000, 0x4220000}, {11, 11, 10}},
    {"GENTANKA", {0x8000, 0x210000, 0x220000}, {11, 11, 10}},
    {"BAITANKA", {0x4008000, 0x4210000, 0x4220000}, {11, 11, 10}},
    {"HKAKAKU", {0x8000, 0x210000, 0x220000}, {11, 9, 10}},
};
// Indexed by NDfSketa, 0 to 3; another entry here needs the range test in SetLineNumberFormats
// widened with it.
constexpr int32_t kQuantityFormats[] = {0x4008000, 0x4210000, 0x4220000, 0x4240000};
// Indexed by an item's digit count, 0 to 4, the range SetItemFormat lets through.
constexpr int32_t kItemFormats[] = {0x208000, 0x210000, 0x220000, 0x240000, 0x280000};

// A code outside the four cases gives an empty text, which FillRow still writes to the SIJI cell.
std::string SijiText(int16_t siji) {
  switch (siji) {
    case 1:
      return " 全数";
    case 2:
      return " 一部";
    case 3:
      return " 訂正";
    case 9:
      return " 未";
    default:
      return {};
  }
}

}  // namespace

std::string_view SlipDetailGrid::LayoutName(Screen screen, bool project1) {
  switch (screen) {
    case Screen::kPurchase:
      return project1 ? "IDR_TBL_P6361PJ" : "IDR_TBL_P6361";
    case Screen::kShipment:
      return project1 ? "IDR_TBL_P9461PJ" : "IDR_TBL_P9461";
    default:
      return project1 ? "IDR_TBL_J6361PJ" : "IDR_TBL_J6361";
  }
}

// The order of the tests decides: code F0 or H0 gives 免税 even when the rate is 0, and only then
// does a zero rate give 非課税. The code is trimmed first, since "F0" followed by blanks would not
// compare equal.
std::string SlipDetailGrid::TaxText(const ChecklistSlipLine& line) {
  const std::string code = com::text::TrimRightBlanks(line.NDfTaxCode.Utf8());
  if (code == "F0" || code == "H0")
    return "免税";
  if (line.NDfTaxRate == com::Currency())
    return "非課税";
  return line.NDfKomi != 0 ? "税込み" : "税抜き";
}

void SlipDetailGrid::Set(std::string_view key, int32_t row, const com::Variant& value) {
  grid_.SetCellValue(0, key, row, value);
}

void SlipDetailGrid::SetFormat(std::string_view key, int32_t row, int32_t exStyle, int32_t limit) {
  grid_.SetCellAttr(0, key, kAttrExStyle, row, Variant(exStyle));
  grid_.SetCellAttr(0, key, kAttrLimit, row, Variant(limit));
}

void SlipDetailGrid::InitTable() {
  const Screen screen = context_.screen;
  grid_.LoadTable(&Resources(), LayoutName(screen, context_.project1InUse));
  if (screen == Screen::kSales || screen == Screen::kPurchase) {
    const bool sales = screen == Screen::kSales;
    // Items 11 to 13 head the first three columns on both screens; the other three are 21 to 23
    // for sales and 31 to 33 for purchases. FillItemCells uses the same numbers for the digit
    // counts.
    const int16_t sideItem = sales ? 21 : 31;
    const char* keys[] = {"H_SITEM1", "H_SITEM2", "H_SITEM3", "H_UITEM1", "H_UITEM2", "H_UITEM3"};
    for (int16_t i = 0; i < 6; ++i) {
      // For i = 4 on the sales screen this is 21 + 4 - 3 = 22, and the fallback caption below ends
      // in 4 % 3 + 1 = 2.
      const int16_t item = static_cast<int16_t>(i < 3 ? 11 + i : sideItem + i - 3);
      std::string name = context_.itemName ? context_.itemName(item) : std::string();
      // An item the company gave no name is still a column of figures: it keeps its own.
      if (name.empty())
        name = std::string(i < 3   ? "商品項目"
                           : sales ? "売上項目"
                                   : "仕入項目") +
               std::to_string(i % 3 + 1);
      // Captions are addressed in part 1 of the table with row -1; the line cells that Set and
      // SetFormat write are in part 0.
      grid_.SetCellAttr(1, keys[i], kAttrFixedText, -1, Variant(name));
    }
  }
  if (context_.project1InUse)
    grid_.SetCellAttr(1, "H_PROJECT", kAttrFixedText, -1, Variant(context_.project1Name));
  grid_.put_MaxRows(kMaxRows);
  grid_.put_RowCount(0);
  grid_.Redraw();
}

// The second bound keeps a larger `rows` from reading past the slip's kLines entries.
void SlipDetailGrid::FillRows(const ChecklistSlip& slip, int32_t rows) {
  for (int32_t row = 0; row < rows && row < ChecklistSlip::kLines; ++row)
    FillRow(row, slip.lines[row]);
}

// Sets the formats of the quantity and price cells only; the callers write the values afterwards.
// A digit count out of range leaves the layout's own format in place.
void SlipDetailGrid::SetLineNumberFormats(int32_t row, const ChecklistSlipLine& line) {
  // A quantity-only line has one fixed format whatever its NDfSketa, and returns before the price
  // cells, which it does not fill.
  if (line.NDfMkbn == kQuantityOnly) {
    SetFormat("SURYO", row, 0x4210000, 5);
    return;
  }
  if (line.NDfSketa >= 0 && line.NDfSketa <= 3)
    SetFormat("SURYO", row, kQuantityFormats[line.NDfSketa], 9);
  if (line.NDfTketa < 0 || line.NDfTketa > 2)
    return;
  // Only the sales layouts carry the cost, selling and list price cells.
  const bool sales = context_.screen == Screen::kSales;
  for (const PriceFormat& format : kPriceFormats) {
    // Compared as text through string_view; comparing the two char pointers would compare
    // addresses.
    if (!sales && std::string_view(format.key) != "TANKA")
      continue;
    SetFormat(format.key, row, format.exStyle[line.NDfTketa], format.limit[line.NDfTketa]);
  }
}

void SlipDetailGrid::SetItemFormat(int16_t item, int32_t row) {
  static constexpr const char* kKeys[] = {"SITEM1", "SITEM2", "SITEM3",
                                          "UITEM1", "UITEM2", "UITEM3"};
  // Maps an item number to its place in kKeys: 12 gives 1, 22 gives 3 + 2 - 1 = 4 and 33 gives 5.
  // The guard below rejects results outside the six keys.
  const int32_t index = item < 20 ? item - 11 : 3 + item % 10 - 1;
  // Without an itemDigits callback the count is 0, so the cell takes the first item format.
  const int16_t digits = context_.itemDigits ? context_.itemDigits(item) : 0;
  // An item of another digit count keeps the layout's format.
  if (index < 0 || index > 5 || digits < 0 || digits > 4)
    return;
  grid_.SetCellAttr(0, kKeys[index], kAttrExStyle, row, Variant(kItemFormats[digits]));
}

void SlipDetailGrid::SetTaxCellColour(int32_t row, const ChecklistSlipLine& line) {
  slipkit::ColourTaxCells(
      grid_, row,
      nuvtools::IsReducedRateTaxCode({}, com::text::TrimRightBlanks(line.NDfTaxCode.Utf8())));
}

// Unlike the other screens, this one writes the same cells for every line kind; the kind only
// affects the number formats.
void SlipDetailGrid::FillShipmentRow(int32_t row, const ChecklistSlipLine& line) {
  SetLineNumberFormats(row, line);
  Set("SCODE", row, Variant(line.NDfNSmsmScd.Utf8()));
  Set("SOUKO", row, Variant(line.NDfNEmsCode.Utf8()));
  Set("IRISU", row, Variant(line.NDfIri));
  Set("HAKOSU", row, Variant(line.NDfHako));
  Set("HINMEI", row, Variant(line.NDfMei.Utf8()));
  Set("KIKAKU", row, Variant(line.NDfKikaku.Utf8()));
  Set("COLOR", row, Variant(line.NDfColor.Utf8()));
  Set("SIZE", row, Variant(line.NDfSize.Utf8()));
  Set("PROJECT", row, Variant(line.NDfPj1Code.Utf8()));
  Set("SURYO", row, Variant(line.NDfSuryo));
  Set("TANI", row, Variant(line.NDfTani.Utf8()));
  Set("TANKA", row, Variant(line.NDfTanka));
  Set("URIAGE", row, Variant(line.NDfKingaku));
  // The remark goes into both BIKOU and BIKOU_DSP, here and in FillRow, so the two cells hold the
  // same text.
  Set("BIKOU", row, Variant(line.NDfBiko.Utf8()));
  Set("BIKOU_DSP", row, Variant(line.NDfBiko.Utf8()));
}

// The product, its texts, warehouse, cases and items of a line, as its kind shows them.
void SlipDetailGrid::FillItemCells(int32_t row, const ChecklistSlipLine& line, bool sales,
                                   bool profit) {
  // Discount and price-only lines get just the code and name here. FillRow adds the amounts,
  // quantity and tax cells that each kind carries.
  const int16_t kind = line.NDfMkbn;
  Set("SCODE", row, Variant(line.NDfNSmsmScd.Utf8()));
  Set("HINMEI", row, Variant(line.NDfMei.Utf8()));
  const auto goodsTexts = [&] {
    Set("KIKAKU", row, Variant(line.NDfKikaku.Utf8()));
    Set("COLOR", row, Variant(line.NDfColor.Utf8()));
    Set("SIZE", row, Variant(line.NDfSize.Utf8()));
  };
  if (kind == kGoods) {
    SetLineNumberFormats(row, line);
    goodsTexts();
    Set("SOUKO", row, Variant(line.NDfNEmsCode.Utf8()));
    Set("KU", row, Variant(line.NDfKu));
    Set("IRISU", row, Variant(line.NDfIri));
    Set("HAKOSU", row, Variant(line.NDfHako));
    Set("TANKA", row, Variant(line.NDfTanka));
    if (sales) {
      // The GENTANKA format is set on each sales goods row, but its value is written only with the
      // gross-profit right.
      if (profit)
        Set("GENTANKA", row, Variant(line.NDfGentan));
      Set("BAITANKA", row, Variant(line.NDfBaitan));
    }
    const int16_t sideItem = sales ? 21 : 31;
    for (int16_t i = 0; i < 3; ++i) {
      SetItemFormat(static_cast<int16_t>(11 + i), row);
      SetItemFormat(static_cast<int16_t>(sideItem + i), row);
    }
    Set("SITEM1", row, Variant(line.NDfSItem1));
    Set("SITEM2", row, Variant(line.NDfSItem2));
    Set("SITEM3", row, Variant(line.NDfSItem3));
    Set("UITEM1", row, Variant(line.NDfUItem1));
    Set("UITEM2", row, Variant(line.NDfUItem2));
    Set("UITEM3", row, Variant(line.NDfUItem3));
  } else if (kind == kQuantityOnly) {
    // Only the format: FillRow writes the quantity itself, after this call.
    SetLineNumberFormats(row, line);
  } else if (kind == kNote) {
    goodsTexts();
    // On a note line a zero count is not written, whereas a goods line writes its zeros.
    if (line.NDfIri != 0)
      Set("IRISU", row, Variant(line.NDfIri));
    if (line.NDfHako != 0)
      Set("HAKOSU", row, Variant(line.NDfHako));
  }
}

void SlipDetailGrid::FillRow(int32_t row, const ChecklistSlipLine& line) {
  const Screen screen = context_.screen;
  Set("GYONO", row, Variant(std::to_string(row + 1)));
  if (screen == Screen::kShipment) {
    FillShipmentRow(row, line);
    return;
  }
  if (screen != Screen::kSales && screen != Screen::kPurchase)
    return;
  const bool sales = screen == Screen::kSales;
  // Includes the sales test, so the later tests on `profit` cannot let a purchase row through.
  const bool profit = sales && context_.grossProfitRight;
  const int16_t kind = line.NDfMkbn;
  FillItemCells(row, line, sales, profit);
  if (sales) {
    // The three amounts follow different kinds: GENKA for goods and discount, BAIKA also for
    // price-only, ARARI for goods, discount and quantity-only.
    if ((kind == kGoods || kind == kDiscount) && profit)
      Set("GENKA", row, Variant(line.NDfGenka));
    if (kind == kGoods || kind == kDiscount || kind == kPriceOnly)
      Set("BAIKA", row, Variant(line.NDfBaika));
    if ((kind == kGoods || kind == kDiscount || kind == kQuantityOnly) && profit)
      Set("ARARI", row, Variant(line.NDfArari));
  }
  if (kind == kGoods || kind == kQuantityOnly || kind == kNote) {
    Set("SURYO", row, Variant(line.NDfSuryo));
    Set("TANI", row, Variant(line.NDfTani.Utf8()));
  }
  if (sales) {
    if (kind == kGoods || kind == kDiscount || kind == kPriceOnly)
      Set("HKAKAKU", row, Variant(line.NDfHyo2));
    // Not tied to the line kind, so a note line can carry the mark too.
    if (line.NDfMark == 1)
      Set("NYUKA", row, Variant(std::string("*")));
  }
  // A note line has no amount, tax or project cells, and its tax cells are not coloured either.
  if (kind != kNote) {
    Set("URIAGE", row, Variant(line.NDfKingaku));
    Set("BIKOU", row, Variant(line.NDfBiko.Utf8()));
    Set("BIKOU_DSP", row, Variant(line.NDfBiko.Utf8()));
    Set("ZEIKUBUN", row, Variant(line.NDfTaxCode.Utf8()));
    Set("PROJECT", row, Variant(line.NDfPj1Code.Utf8()));
    Set("ZEI", row, Variant(TaxText(line)));
    SetTaxCellColour(row, line);
  }
  if (line.NDfFusenFlag == 1)
    Set("FUSEN", row, slipkit::StickyNoteTips::MarkIcon());
  if (profit && (kind == kGoods || kind == kDiscount)) {
    // The rate is taken on NDfKingaku less NDfUchizei: 1,100 less 100 with an NDfArari of 250
    // gives 25. When the subtraction fails, the cell is not written.
    com::Currency net;
    if (com::SUCCEEDED(com::Currency::Subtract(line.NDfKingaku, line.NDfUchizei, net)))
      Set("RIEKIRITSU", row, Variant(CalcRate(line.NDfArari, net)));
  }
  Set("SIJI", row, Variant(SijiText(line.NDfSiji)));
}

}  // namespace j6361
