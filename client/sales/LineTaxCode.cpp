/*
 * Gives a detail line its tax code, rate and kind and keeps the grid's tax cells in step with
 * them. SetDefaultTaxCode derives the code from the slip date and the row. ApplyTaxCode looks a
 * typed code up through the injected master function, writes it into the line and has the slip's
 * figures work the amount out again. A refusal goes through Restore, which only puts the old code
 * and its colours back into the grid.
 */
#include "client/sales/LineTaxCode.h"

#include "client/common/NuvTbl2.h"
#include "client/sales/SalesSlipStore.h"
#include "client/sales/SlipFigures.h"
#include "client/slipkit/ScreenMessages.h"
#include "client/slipkit/TaxCells.h"
#include "platform/com/HResult.h"
#include "platform/tools/TaxCodes.h"
#include "platform/ui/Interaction.h"

namespace j6360 {
namespace {

using com::Currency;

bool IsExempt(std::string_view code) {
  return code == "F0" || code == "H0";
}

// A reduced-rate code stands out in the grid.
bool IsHighlighted(std::string_view code) {
  return code.size() == 2 && code[1] == '5';
}

// Trims trailing blanks only: "F0  " gives "F0", and a text of nothing but blanks gives an empty
// string.
std::string RightTrimmed(std::string_view text) {
  const size_t end = text.find_last_not_of(' ');
  return std::string(end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1));
}

}  // namespace

std::string LineTaxCode::TaxText(const SalesSlipLine& line) {
  // The exempt codes are tested before the rate, because an exempt line also has rate 0 and would
  // otherwise read as 非課税.
  if (IsExempt(line.NDfTaxCode.Utf8()))
    return "免税";
  if (line.NDfTaxRate == Currency())
    return "非課税";
  return line.NDfKomi != 0 ? "税込み" : "税抜き";
}

int16_t LineTaxCode::KindOf(std::string_view code) const {
  return nuvtools::TaxCodeKind(figures_.taxCodes(), code);
}

void LineTaxCode::SetDefaultTaxCode(int32_t row) {
  SalesSlipLine& line = *slip_.GetRowPtr(row);
  if (line.NDfMkbn == 4) {
    line.NDfTaxCode.AssignUtf8(nuvtools::kNoTaxCode);
    line.NDfTaxRate = Currency();
    line.NDfTaxCodeKbn = KindOf(nuvtools::kNoTaxCode);
    return;
  }
  const int32_t date = slip_.working().header.NDfhYmd1;
  const Currency rate =
      slip_.GetTaxRate(date, slip_.GetRowTaxKind(row), slip_.GetRowReducedTaxHan(row));
  // The code is derived from the rate, so the rate for the slip date has to be looked up first.
  const std::string code =
      nuvtools::SalesTaxCode(date, slip_.working().header.NDfhTax, rate, line.NDfMkbn,
                             slip_.GetRowReducedTaxHan(row), line.NDfKu);
  grid_.SetCellValue(0, "ZEIKUBUN", row, com::Variant(code));
  ColorTaxCells(row, code);
  line.NDfTaxRate = rate;
  line.NDfTaxCode.AssignUtf8(code);
  line.NDfTaxCodeKbn = KindOf(code);
  line.NDfTaxRateShi =
      slip_.GetTaxRate(date, slip_.GetRowTaxKind(row), slip_.GetRowReducedTaxShi(row));
}

LineTaxCode::Result LineTaxCode::Restore(int32_t row, std::string_view old) {
  grid_.SetCellValue(0, "ZEIKUBUN", row, com::Variant(std::string(old)));
  ColorTaxCells(row, old);
  return Result::kRefused;
}

LineTaxCode::Result LineTaxCode::ApplyTaxCode(int32_t row, std::string_view typed,
                                              std::string_view old) {
  // Cleared before anything can be refused, so that a result left by an earlier entry is not taken
  // for this one's.
  recalculated = false;
  try {
    SalesSlipLine& line = *slip_.GetRowPtr(row);
    const std::optional<MasterRecord> record = master_(RightTrimmed(typed));
    if (!record)
      return Restore(row, old);
    const std::string m = RightTrimmed(record->code);
    // The clerk is asked only when the rate or the kind would change; a different code with the
    // same rate and kind goes through without a question.
    if ((record->rate != line.NDfTaxRate || KindOf(m) != line.NDfTaxCodeKbn) &&
        messages_.ShowMessage(1815, ui::MB_YESNO | ui::MB_ICONQUESTION) != ui::IDYES)
      return Restore(row, old);
    // Retyping the line's own code leaves the rate and the amount alone.
    if (m != RightTrimmed(line.NDfTaxCode.Utf8())) {
      line.NDfTaxRate = record->rate;
      std::string text;
      if (IsExempt(m)) {
        line.NDfTax = slip_.GetRowTaxKind(row);
        // An exempt code overrides the rate its master record carries with 0.
        line.NDfTaxRate = Currency();
        text = "免税";
      } else if (line.NDfTaxRate != Currency()) {
        line.NDfTax = 3;
        text = line.NDfKomi != 0 ? "税込み" : "税抜き";
      } else {
        line.NDfTax = 0;
        text = "非課税";
      }
      grid_.SetCellValue(0, "ZEI", row, com::Variant(text));
      line.NDfTaxCode.AssignUtf8(m);
      line.NDfTaxCodeKbn = KindOf(m);
      // The amount is computed from the line's rate, so this must follow the branches above that
      // settle it.
      figures_.CalcRowAmount(line.NDfKingaku, line.NDfTaxRate, row);
      recalculated = true;
    }
    line.NDfTaxCode.AssignUtf8(m);
    line.NDfTaxCodeKbn = KindOf(m);
    // Written even for an unchanged code, so that the cell shows the trimmed code of the master
    // instead of the text as typed.
    grid_.SetCellValue(0, "ZEIKUBUN", row, com::Variant(m));
    ColorTaxCells(row, m);
    return Result::kApplied;
  } catch (const com::ComError& error) {
    messages_.ShowComError(error);
    return Restore(row, old);
  }
}

void LineTaxCode::ColorTaxCells(int32_t row, std::string_view code) {
  slipkit::ColourTaxCells(grid_, row, IsHighlighted(code));
}

}  // namespace j6360
