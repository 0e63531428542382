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

constexpr int32_t kAttrLimit = 0;
constexpr int32_t kAttrStyle = 1;
constexpr int32_t kAttrExStyle = 2;
// SIJI is drawn as a button while it shows acceptance, as text under an instruction.
constexpr int32_t kSijiButtonStyle = 0x00000200;

}  // namespace

std::string DetailGridDisplay::TaxKindText(const ShipmentSlipLine& line) {
  const std::string code = com::text::TrimRightBlanks(line.NSykdTaxCode.Utf8());
  if (code == "F0" || code == "H0")
    return "免税";
  if (line.NSykdTaxRate == Currency())
    return "非課税";
  return line.NSykdKomi != 0 ? "税込み" : "税抜き";
}

std::string DetailGridDisplay::AcceptanceText(const ShipmentSlipLine& line) {
  if (line.NSykdMkbn == 0) {
    if (line.NSykdSuryo != Currency() && line.NSykdSuryo == line.NSykdRuikei)
      return " 検収";
    return slipkit::ToolsText::FormatNumberText(line.NSykdRuikei.ToText(), 32);
  }
  return line.NSykdSumiFlg == 1 && line.NSykdOtiFlg == 0 ? " 検収" : "";
}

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

void DetailGridDisplay::ShowDetailLines(int32_t row) {
  if (!customerValid_)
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
  static constexpr const char* kItems[6] = {"SITEM1", "SITEM2", "SITEM3",
                                            "UITEM1", "UITEM2", "UITEM3"};
  const Currency items[6] = {line.NSykdSItem1, line.NSykdSItem2, line.NSykdSItem3,
                             line.NSykdUItem1, line.NSykdUItem2, line.NSykdUItem3};
  for (int i = 0; i < 6; ++i)
    g.SetCellValue(0, kItems[i], row, kind == 0 ? Variant(items[i]) : Variant());
  g.SetCellValue(0, "MASTER", row, Variant(kind));
  text("SCODE", line.NSykdNSmsmScd);
  text("HINMEI", line.NSykdMei);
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
  if (line.NSykdSketa >= 0 && line.NSykdSketa <= 3)
    format("SURYO", kAmountStyle + kDecimals[line.NSykdSketa], "9");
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
  const Currency amount = line.NSykdKingaku - line.NSykdUchizei;
  c_.grid.SetCellValue(0, "RIEKIRITSU", row,
                       Variant(SlipArithmetic::CalcProfitRate(line.NSykdArari, amount)));
}

void DetailGridDisplay::ColourTaxCells(int32_t row, std::string_view taxCode) {
  const std::span<const nuvtools::TaxCodeRecord> codes =
      c_.taxCodes ? c_.taxCodes() : std::span<const nuvtools::TaxCodeRecord>();
  slipkit::ColourTaxCells(
      c_.grid, row, nuvtools::IsReducedRateTaxCode(codes, com::text::TrimRightBlanks(taxCode)));
}

void DetailGridDisplay::UpdateLineCount(int32_t row) {
  const int count = c_.slip.SetLineUsed(row);
  if (c_.showLineCount)
    c_.showLineCount(std::to_string(count));
}

}  // namespace j9460
