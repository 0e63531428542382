/*
 * Draws slip lines into the detail grid and keeps a line's tax code, arrival mark and profit cells
 * in step with it. ShowDetailLines draws from the stored line, with a different set of cells for
 * each line kind, while RedisplayLine blanks the row first and also settles tax kind and mark in
 * the line itself. After a changed amount the tax code and rate are decided first, then the tax,
 * then the cells. Settings and calculations from outside come through callbacks in the context,
 * and a missing one is replaced by a default or skipped.
 */
#include "client/shipment/DetailGridDisplay.h"

#include <string>

#include "client/common/NuvTbl2.h"
#include "client/shipment/SlipArithmetic.h"
#include "client/slipkit/TaxCells.h"
#include "client/slipkit/ToolsText.h"
#include "platform/com/Text.h"
#include "platform/com/Variant.h"
#include "platform/tools/TaxCodes.h"

namespace j9460 {
namespace {

using com::Currency;
using com::Variant;

// The attribute numbers that SetCellAttr takes. DetailCellCommit::Instruction passes the style
// attribute of SIJI as a plain 1, so the two must change together.
constexpr int32_t kAttrLimit = 0;
constexpr int32_t kAttrStyle = 1;
constexpr int32_t kAttrExStyle = 2;
// SIJI is drawn as a button while it shows acceptance, as text under an instruction.
constexpr int32_t kSijiButtonStyle = 0x00000200;

}  // namespace

// The code is tested before the rate, since RedisplayLineTax gives exempt lines a rate of zero and
// they would otherwise read 非課税. Trailing blanks are cut for the comparison.
std::string DetailGridDisplay::TaxKindText(const ShipmentSlipLine& line) {
  const std::string code = com::text::TrimRightBlanks(line.NSykdTaxCode.Utf8());
  if (code == "F0" || code == "H0")
    return "免税";
  if (line.NSykdTaxRate == Currency())
    return "非課税";
  return line.NSykdKomi != 0 ? "税込み" : "税抜き";
}

// A product line counts as accepted when its quantity is not zero and equals NSykdRuikei: 10 of 10
// shows the word, 4 of 10 shows the 4. Other kinds go by their two flags and show either the word
// or nothing.
std::string DetailGridDisplay::AcceptanceText(const ShipmentSlipLine& line) {
  if (line.NSykdMkbn == 0) {
    if (line.NSykdSuryo != Currency() && line.NSykdSuryo == line.NSykdRuikei)
      return " 検収";
    return slipkit::ToolsText::FormatNumberText(line.NSykdRuikei.ToText(), 32);
  }
  return line.NSykdSumiFlg == 1 && line.NSykdOtiFlg == 0 ? " 検収" : "";
}

// Turns a stored instruction into the number and text of its cells. "Not shipped" is stored as 9
// but shown as 0, because a stored 0 means that the line has no instruction. For an unknown value
// the outputs stay untouched and false comes back, which DetailCellCommit uses to refuse the
// input.
bool DetailGridDisplay::InstructionCells(int16_t instruction, int32_t& code, std::string& text) {
  switch (instruction) {
    case 1:
      code = 1, text = " 全数";
      return true;
    case 2:
      code = 2, text = " 一部";
      return true;
    case 3:
      code = 3, text = " 訂正";
      return true;
    case 9:
      code = 0, text = " 未";
      return true;
    default:
      return false;
  }
}

void DetailGridDisplay::ShowLineNumbers() {
  for (int32_t r = 0; r < ShipmentSlipBlock::kLines; ++r)
    c_.grid.SetCellValue(0, "GYONO", r, Variant(std::to_string(r + 1)));
}

// Row -1 clears the grid and draws it anew; any other value must be a valid row. A single row is
// not cleared first, so cells that its kind does not write keep their contents. While the customer
// is not valid nothing is drawn at all.
void DetailGridDisplay::ShowDetailLines(int32_t row) {
  if (!c_.customerValid)
    return;
  if (row == -1) {
    c_.grid.ClearRows();
    ShowLineNumbers();
    for (int32_t r = 0; r < ShipmentSlipBlock::kLines; ++r)
      ShowLine(r);
  } else {
    ShowLine(row);
  }
  c_.grid.Redraw();
}

// A line without a product is skipped, not blanked. The instruction has to come after the marks,
// because both write SIJI and the instruction must win.
void DetailGridDisplay::ShowLine(int32_t row) {
  const ShipmentSlipLine& line = c_.slip.line(row);
  if (line.NSykdNSmsmOldID == 0)
    return;
  ShowLineValues(row);
  ShowLineMarks(row);
  if (line.NSykdMkbn != 4)
    ShowLineTax(row);
  if (line.NSykdMkbn == 0 || line.NSykdMkbn == 1)
    ShowLineProfitRate(row);
  ShowInstruction(row);
}

// Shared by both ways of drawing a row. The six free items belong to product lines; for other
// kinds their cells are emptied, so that figures of an earlier product do not stay.
void DetailGridDisplay::ShowLineHead(int32_t row) {
  const ShipmentSlipLine& line = c_.slip.line(row);
  auto& g = c_.grid;
  static constexpr const char* kItems[6] = {"SITEM1", "SITEM2", "SITEM3",
                                            "UITEM1", "UITEM2", "UITEM3"};
  const Currency items[6] = {line.NSykdSItem1, line.NSykdSItem2, line.NSykdSItem3,
                             line.NSykdUItem1, line.NSykdUItem2, line.NSykdUItem3};
  for (int i = 0; i < 6; ++i)
    g.SetCellValue(0, kItems[i], row, line.NSykdMkbn == 0 ? Variant(items[i]) : Variant());
  g.SetCellValue(0, "MASTER", row, Variant(line.NSykdMkbn));
  g.SetCellValue(0, "SCODE", row, Variant(line.NSykdNSmsmScd.Utf8()));
  g.SetCellValue(0, "HINMEI", row, Variant(line.NSykdMei.Utf8()));
}

// Each kind fills only the cells it has a meaning for: a product line nearly all of them, kind 1
// cost, selling amount and profit, kind 2 the selling amount alone. Kinds 0, 3 and 4 set the cell
// formats first, as their decimals depend on the line.
void DetailGridDisplay::ShowLineValues(int32_t row) {
  const ShipmentSlipLine& line = c_.slip.line(row);
  auto& g = c_.grid;
  const auto text = [&](const char* key, const auto& field) {
    g.SetCellValue(0, key, row, Variant(field.Utf8()));
  };
  const auto money = [&](const char* key, Currency value) {
    g.SetCellValue(0, key, row, Variant(value));
  };
  const int16_t kind = line.NSykdMkbn;
  ShowLineHead(row);
  switch (kind) {
    case 0:
      ApplyLineCellFormats(row);
      text("KIKAKU", line.NSykdKikaku);
      text("COLOR", line.NSykdColor);
      text("SIZE", line.NSykdSize);
      text("SOUKO", line.NSykdNEmsCode);
      g.SetCellValue(0, "IRISU", row, Variant(line.NSykdIri));
      g.SetCellValue(0, "HAKOSU", row, Variant(line.NSykdHako));
      money("TANKA", line.NSykdTanka);
      money("GENTANKA", line.NSykdGentan);
      money("BAITANKA", line.NSykdBaitan);
      money("GENKA", line.NSykdGenka);
      money("BAIKA", line.NSykdBaika);
      money("ARARI", line.NSykdArari);
      money("SURYO", line.NSykdSuryo);
      text("TANI", line.NSykdTani);
      break;
    case 1:
      money("GENKA", line.NSykdGenka);
      money("BAIKA", line.NSykdBaika);
      money("ARARI", line.NSykdArari);
      break;
    case 2:
      money("BAIKA", line.NSykdBaika);
      break;
    case 3:
      ApplyLineCellFormats(row);
      money("ARARI", line.NSykdArari);
      money("SURYO", line.NSykdSuryo);
      text("TANI", line.NSykdTani);
      break;
    case 4:
      ApplyLineCellFormats(row);
      text("KIKAKU", line.NSykdKikaku);
      text("COLOR", line.NSykdColor);
      text("SIZE", line.NSykdSize);
      // A zero count is not written, so the cell stays as it was: blank after a full redraw, but
      // unchanged when only this row is drawn.
      if (line.NSykdIri != 0)
        g.SetCellValue(0, "IRISU", row, Variant(line.NSykdIri));
      if (line.NSykdHako != 0)
        g.SetCellValue(0, "HAKOSU", row, Variant(line.NSykdHako));
      money("SURYO", line.NSykdSuryo);
      text("TANI", line.NSykdTani);
      break;
    default:
      break;
  }
}

// Puts SIJI back to a button with the acceptance text; ShowInstruction replaces both when the line
// has an instruction. Arrival mark and note icon are written only when their flag is 1, and
// nothing here takes them away.
void DetailGridDisplay::ShowLineMarks(int32_t row) {
  const ShipmentSlipLine& line = c_.slip.line(row);
  auto& g = c_.grid;
  g.SetCellAttr(0, "SIJI", kAttrStyle, row, Variant(kSijiButtonStyle));
  g.SetCellValue(0, "SIJI", row, Variant(AcceptanceText(line)));
  if (line.NSykdMkbn >= 0 && line.NSykdMkbn <= 2)
    g.SetCellValue(0, "HKAKAKU", row, Variant(line.NSykdHyo2));
  if (line.NSykdMark == 1)
    g.SetCellValue(0, "NYUKA", row, Variant("*"));
  if (line.NSykdFusenFlag == 1)
    g.SetCellValue(0, "FUSEN", row, Variant(noteIcon_));
}

// Besides drawing, this hands the line's tax settings to the slip by row. RefreshLineTaxCode later
// asks the slip, not the line, for the tax class and the reduced-rate flags, so a row has to be
// drawn before its tax code is decided anew.
void DetailGridDisplay::ShowLineTax(int32_t row) {
  const ShipmentSlipLine& line = c_.slip.line(row);
  auto& g = c_.grid;
  g.SetCellValue(0, "URIAGE", row, Variant(line.NSykdKingaku));
  g.SetCellValue(0, "BIKOU", row, Variant(line.NSykdBiko.Utf8()));
  g.SetCellValue(0, "BIKOU_DSP", row, Variant(line.NSykdBiko.Utf8()));
  g.SetCellValue(0, "PROJECT", row, Variant(line.NSykdPj1Code.Utf8()));
  g.SetCellValue(0, "ZEI", row, Variant(TaxKindText(line)));
  // The settings the line was entered with stay with the row for its later changes.
  c_.slip.StoreLineKomi2(row, line.NSykdNSmsmKomi);
  c_.slip.StoreLineTaxClass(row, line.NSykdTax);
  c_.slip.StoreLineReducedTax(row, line.NSykdNSmsmReducedTaxHan, line.NSykdNSmsmReducedTaxShi);
  const std::string code = line.NSykdTaxCode.Utf8();
  g.SetCellValue(0, "ZEIKUBUN", row, Variant(code));
  ColourTaxCells(row, code);
}

// With no instruction SIJI keeps the button that ShowLineMarks gave it. Any other value removes
// the button, and one that InstructionCells does not know leaves the acceptance text in place.
void DetailGridDisplay::ShowInstruction(int32_t row) {
  const ShipmentSlipLine& line = c_.slip.line(row);
  if (line.NsykdSiji == 0)
    return;
  c_.grid.SetCellAttr(0, "SIJI", kAttrStyle, row, Variant(int32_t{0}));
  int32_t code = 0;
  std::string text;
  if (InstructionCells(line.NsykdSiji, code, text)) {
    c_.grid.SetCellValue(0, "SHUKKA", row, Variant(code));
    c_.grid.SetCellValue(0, "SIJI", row, Variant(text));
  }
}

// Empties the cells only; the line keeps its values. Line number, project, instruction text and
// note icon are not in the list and survive.
void DetailGridDisplay::ClearLineCells(int32_t row) {
  // No layout has a display copy of the list price, so none is written.
  static constexpr const char* kKeys[] = {
      "SHUKKA",   "SCODE",      "COLOR",  "SIZE",     "SOUKO",     "HINMEI", "KIKAKU", "IRISU",
      "HAKOSU",   "SURYO",      "TANI",   "BAITANKA", "GENTANKA",  "TANKA",  "BAIKA",  "GENKA",
      "URIAGE",   "RIEKIRITSU", "ARARI",  "HKAKAKU",  "BIKOU_DSP", "BIKOU",  "ZEI",    "NYUKA",
      "ZEIKUBUN", "MASTER",     "SITEM1", "SITEM2",   "SITEM3",    "UITEM1", "UITEM2", "UITEM3"};
  for (const char* key : kKeys)
    c_.grid.SetCellValue(0, key, row, Variant());
}

// Sets limit and number style of the cells from the line's own decimals, which can differ from row
// to row. A decimal setting outside the handled range leaves the formats as they are.
void DetailGridDisplay::ApplyLineCellFormats(int32_t row) {
  const ShipmentSlipLine& line = c_.slip.line(row);
  auto& g = c_.grid;
  const auto format = [&](const char* key, int32_t style, const char* limit) {
    g.SetCellAttr(0, key, kAttrLimit, row, Variant(limit));
    g.SetCellAttr(0, key, kAttrExStyle, row, Variant(style));
  };
  if (line.NSykdMkbn == 3) {
    // The quantity of a discount line is its rate, with one decimal.
    format("SURYO", kAmountStyle + kOneDecimal, "5");
    format("URIAGE", kAmountStyle, "13");
    format("ARARI", kAmountStyle, "13");
    return;
  }
  static constexpr int32_t kDecimals[4] = {0, kOneDecimal, kTwoDecimals, kThreeDecimals};
  // NSykdSketa is the number of decimals of the quantity and indexes the table directly, hence the
  // range check: 2 picks kTwoDecimals.
  if (line.NSykdSketa >= 0 && line.NSykdSketa <= 3)
    format("SURYO", kAmountStyle + kDecimals[line.NSykdSketa], "9");
  // Prices have at most two decimals: with NSykdTketa 2 the limit is "10", with 0 or 1 it is "11".
  if (line.NSykdTketa >= 0 && line.NSykdTketa <= 2) {
    const int32_t base = kAmountStyle + kDecimals[line.NSykdTketa];
    const char* limit = line.NSykdTketa == 2 ? "10" : "11";
    // Products kept outside stock take negative unit costs and list prices.
    const int32_t bound = line.NSykdNSmsmZkbn == 1 ? 0 : kNotBelowZero;
    format("TANKA", base, limit);
    format("BAITANKA", base, limit);
    format("GENTANKA", base + bound, limit);
    format("HKAKAKU", base + bound, "9");
  }
}

void DetailGridDisplay::ShowLineProfitRate(int32_t row) {
  const ShipmentSlipLine& line = c_.slip.line(row);
  // The rate is taken on the amount less NSykdUchizei: with an amount of 1100, 100 of it
  // NSykdUchizei and a profit of 200, CalcProfitRate gets 200 and 1000.
  const Currency amount = line.NSykdKingaku - line.NSykdUchizei;
  c_.grid.SetCellValue(0, "RIEKIRITSU", row,
                       Variant(SlipArithmetic::CalcProfitRate(line.NSykdArari, amount)));
}

// Without a tax code list the lookup gets an empty one. The code is trimmed here, so callers may
// pass it as the line stores it.
void DetailGridDisplay::ColourTaxCells(int32_t row, std::string_view taxCode) {
  const std::span<const nuvtools::TaxCodeRecord> codes =
      c_.taxCodes ? c_.taxCodes() : std::span<const nuvtools::TaxCodeRecord>();
  slipkit::ColourTaxCells(
      c_.grid, row, nuvtools::IsReducedRateTaxCode(codes, com::text::TrimRightBlanks(taxCode)));
}

// SetLineUsed marks the row and returns the new count in one call, so it must run even when nobody
// shows the count.
void DetailGridDisplay::UpdateLineCount(int32_t row) {
  const int count = c_.slip.SetLineUsed(row);
  if (c_.showLineCount)
    c_.showLineCount(std::to_string(count));
}

// Redraws a row from scratch after its content was replaced. Unlike ShowDetailLines it checks
// neither customer nor product, and it changes the line: RedisplayLineTax settles tax kind and
// rate, DecideArrivalMark the mark. Call it only where these may be decided again.
void DetailGridDisplay::RedisplayLine(int32_t row) {
  ShipmentSlipLine& line = c_.slip.line(row);
  auto& g = c_.grid;
  const auto text = [&](const char* key, const auto& field) {
    g.SetCellValue(0, key, row, Variant(field.Utf8()));
  };
  const auto money = [&](const char* key, Currency value) {
    g.SetCellValue(0, key, row, Variant(value));
  };
  ClearLineCells(row);
  ShowLineHead(row);
  // Asked before the cells are written, since the line is held by reference: whatever the callback
  // changes in it is then what the cells show. Without the callback the rate is 0.
  const Currency rate = c_.lineProfit ? c_.lineProfit(row) : Currency();
  switch (line.NSykdMkbn) {
    case 0: {
      text("KIKAKU", line.NSykdKikaku);
      text("COLOR", line.NSykdColor);
      text("SIZE", line.NSykdSize);
      g.SetCellValue(0, "IRISU", row, Variant(line.NSykdIri));
      text("TANI", line.NSykdTani);
      text("SOUKO", line.NSykdNEmsCode);
      money("TANKA", line.NSykdTanka);
      money("GENTANKA", line.NSykdGentan);
      money("BAITANKA", line.NSykdBaitan);
      money("HKAKAKU", line.NSykdHyo2);
      // A line without a quantity has no figures yet: its cells show 0, not the old ones.
      const bool none = line.NSykdSuryo == Currency();
      money("ARARI", none ? Currency() : line.NSykdArari);
      money("RIEKIRITSU", none ? Currency() : rate);
      money("URIAGE", none ? Currency() : line.NSykdKingaku);
      money("GENKA", none ? Currency() : line.NSykdGenka);
      money("BAIKA", none ? Currency() : line.NSykdBaika);
      g.SetCellValue(0, "HAKOSU", row, Variant(line.NSykdHako));
      money("SURYO", line.NSykdSuryo);
      break;
    }
    case 1:
      money("URIAGE", line.NSykdKingaku);
      money("GENKA", line.NSykdGenka);
      money("BAIKA", line.NSykdBaika);
      money("HKAKAKU", line.NSykdHyo2);
      break;
    case 2:
      money("URIAGE", line.NSykdKingaku);
      money("BAIKA", line.NSykdBaika);
      // An amount line without a cost shows the first list price.
      money("HKAKAKU", line.NSykdHyo);
      break;
    case 3:
      money("URIAGE", Currency());
      money("ARARI", Currency());
      break;
    default:
      break;
  }
  if (line.NSykdMkbn != 4)
    RedisplayLineTax(row);
  ColourTaxCells(row, line.NSykdTaxCode.Utf8());
  DecideArrivalMark(row);
  g.Redraw();
}

// Sorts the line as TaxKindText does, but also writes the outcome into it: an exempt code sets the
// rate to zero and takes the class from the slip, a zero rate gives class 0, any other rate class
// 3. The code is again tested before the rate.
void DetailGridDisplay::RedisplayLineTax(int32_t row) {
  ShipmentSlipLine& line = c_.slip.line(row);
  auto& g = c_.grid;
  const std::string code = com::text::TrimRightBlanks(line.NSykdTaxCode.Utf8());
  std::string kindText;
  if (code == "F0" || code == "H0") {
    line.NSykdTax = c_.slip.GetLineTaxClass(row);
    line.NSykdTaxRate = Currency();
    kindText = "免税";
  } else if (line.NSykdTaxRate == Currency()) {
    line.NSykdTax = 0;
    kindText = "非課税";
  } else {
    line.NSykdTax = 3;
    kindText = line.NSykdKomi != 0 ? "税込み" : "税抜き";
  }
  g.SetCellValue(0, "ZEI", row, Variant(kindText));
  g.SetCellValue(0, "ZEIKUBUN", row, Variant(line.NSykdTaxCode.Utf8()));
}

// A missing callback counts as 0 in both questions, so without them a product line is treated as
// stocked and gets its mark.
void DetailGridDisplay::DecideArrivalMark(int32_t row) {
  ShipmentSlipLine& line = c_.slip.line(row);
  auto& g = c_.grid;
  // Goods kept in stock (system kinds 0 and 2) arrive with a mark unless the clerk's default
  // says no marks; every other line carries none.
  const int16_t systemKind = c_.productSystemKind ? c_.productSystemKind() : 0;
  if (line.NSykdMkbn == 0 && (systemKind == 0 || systemKind == 2)) {
    if (!c_.arrivalDefault || c_.arrivalDefault() == 0) {
      line.NSykdMark = 1;
      g.SetCellValue(0, "NYUKA", row, Variant("*"));
    }
  } else {
    line.NSykdMark = 0;
  }
}

// Kinds 0 and 1 show profit and rate, kind 3 the profit alone, the others neither. The callback is
// asked whatever the kind, and before NSykdArari is read.
void DetailGridDisplay::ShowLineProfit(int32_t row) {
  const ShipmentSlipLine& line = c_.slip.line(row);
  const Currency rate = c_.lineProfit ? c_.lineProfit(row) : Currency();
  if (line.NSykdMkbn == 0 || line.NSykdMkbn == 1) {
    c_.grid.SetCellValue(0, "ARARI", row, Variant(line.NSykdArari));
    c_.grid.SetCellValue(0, "RIEKIRITSU", row, Variant(rate));
  } else if (line.NSykdMkbn == 3) {
    c_.grid.SetCellValue(0, "ARARI", row, Variant(line.NSykdArari));
  }
}

int16_t DetailGridDisplay::TaxCodeClass(std::string_view code) const {
  const std::span<const nuvtools::TaxCodeRecord> codes =
      c_.taxCodes ? c_.taxCodes() : std::span<const nuvtools::TaxCodeRecord>();
  // Without a list no code can be classed: the line counts as one without tax.
  return nuvtools::TaxCodeKind(
      codes, codes.empty() ? nuvtools::kNoTaxCode : com::text::TrimRightBlanks(code));
}

// Decides code, rate and code class of a line from the slip's date, the customer's tax unit and
// the settings kept for the row. Kind 4 carries no tax: it gets the no-tax code and a zero rate,
// and its cells are not touched.
void DetailGridDisplay::RefreshLineTaxCode(int32_t row) {
  ShipmentSlipLine& line = c_.slip.line(row);
  if (line.NSykdMkbn == 4) {
    line.NSykdTaxCode.AssignUtf8(nuvtools::kNoTaxCode);
    line.NSykdTaxRate = Currency();
    line.NSykdTaxCodeKbn = TaxCodeClass(nuvtools::kNoTaxCode);
    return;
  }
  const int32_t date = c_.slip.header().NSykhYmd1;
  const int16_t taxClass = c_.slip.GetLineTaxClass(row);
  const int16_t reduced = c_.slip.GetLineReducedTaxHan(row);
  // The same class and date can give two rates, depending on the reduced-rate flag. Without the
  // callback each rate is 0.
  const auto rateOf = [&](int16_t flag) {
    return c_.taxRateForDate ? c_.taxRateForDate(taxClass, date, flag) : Currency();
  };
  const Currency rate = rateOf(reduced);
  // Lines other than goods are never returns: they take the sales side of the rate.
  const std::string code = nuvtools::SalesTaxCode(
      date, c_.slip.header().NSykhTax, rate, line.NSykdMkbn, reduced, line.NSykdMkbn != 0 ? 9 : 0);
  c_.grid.SetCellValue(0, "ZEIKUBUN", row, Variant(code));
  ColourTaxCells(row, code);
  line.NSykdTaxRate = rate;
  line.NSykdTaxCode.AssignUtf8(code);
  line.NSykdTaxCodeKbn = TaxCodeClass(code);
  // Asked separately with the row's other reduced-rate flag, so it can differ from NSykdTaxRate.
  line.NSykdTaxRateShi = rateOf(c_.slip.GetLineReducedTaxShi(row));
}

// Brings tax, profit and cells up to date after an amount changed; lines without a product and
// kind 4 are left alone.
void DetailGridDisplay::RefreshLineAfterAmountChange(int32_t row) {
  const ShipmentSlipLine& line = c_.slip.line(row);
  if (line.NSykdNSmsmOldID <= 0 || line.NSykdMkbn == 4)
    return;
  // Goes first because it sets the rate that the recalculation gets on the next lines. The full
  // redraw is last, so that it shows the results of all the steps before it.
  RefreshLineTaxCode(row);
  if (c_.recalcLineTax)
    c_.recalcLineTax(line.NSykdKingaku, line.NSykdTaxRate, row);
  ShowLineProfit(row);
  ShowDetailLines(row);
}

// Cell and line are emptied together: ShowLineTax draws PROJECT from NSykdPj1Code and would bring
// an old code back. An ID of 0 is also how DetailCellCommit sees that the line has no project.
void DetailGridDisplay::ClearLineProject(int32_t row) {
  ShipmentSlipLine& line = c_.slip.line(row);
  c_.grid.SetCellValue(0, "PROJECT", row, Variant(std::string()));
  line.NSykdPj1ID = 0;
  line.NSykdPj1Code.AssignUtf8("");
  line.NSykdPj1Name.AssignUtf8("");
}

// Reading has a side effect: an empty cell is given an empty string and read again, so the caller
// gets the value as the grid now returns it.
Variant DetailGridDisplay::GetCellValueOrEmpty(std::string_view key, int32_t row) {
  Variant value = c_.grid.GetCellValue(0, key, row);
  if (value.IsEmpty()) {
    c_.grid.SetCellValue(0, key, row, Variant(std::string()));
    value = c_.grid.GetCellValue(0, key, row);
  }
  return value;
}

}  // namespace j9460
