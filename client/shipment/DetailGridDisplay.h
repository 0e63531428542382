// The display side of the shipment form's detail grid: which field of a slip line feeds which
// cell, the cell formats a line's digit settings give, the texts of the tax kind, the shipment
// instruction and the acceptance state, the tax cells' colours, the profit cells and the line
// count. The slip in the document is the truth; every operation here may be repeated.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "client/shipment/ShipmentSlip.h"
#include "client/slipkit/FormTypes.h"
#include "platform/com/Currency.h"
#include "platform/com/Variant.h"
#include "platform/tools/TaxCodeRecord.h"

namespace j9460 {

class DetailGridDisplay {
 public:
  // What the display reads and writes: the grid, the slip on screen, the company's tax codes
  // (a reduced-rate code colours its cells; the list gives a code its class) and the line count
  // beside the grid. The line operations after an entry reach the document's arithmetic and
  // rates through the rest: a line's profit (stored in NSykdArari, the rate returned), its tax
  // from an amount and a rate, the rate of a date, the system kind of the product last read and
  // the arrival default of the input items (0: arrival marks are made).
  struct Context {
    nuvclient::CNuvTbl2& grid;
    ShipmentSlip& slip;
    std::function<std::span<const nuvtools::TaxCodeRecord>()> taxCodes;
    std::function<void(const std::string&)> showLineCount;
    std::function<com::Currency(int32_t row)> lineProfit;
    std::function<void(com::Currency amount, com::Currency rate, int32_t row)> recalcLineTax;
    std::function<com::Currency(int16_t enabled, int32_t date, int16_t reduced)> taxRateForDate;
    std::function<int16_t()> productSystemKind;
    std::function<int32_t()> arrivalDefault;
    // The form's one flag of a valid customer, which the header's check sets too.
    bool& customerValid;
  };

  // Extended cell styles of amount cells: the base, the decimal counts and the lower bound.
  static constexpr int32_t kAmountStyle = 0x05000020;
  static constexpr int32_t kOneDecimal = 0x00210000;
  static constexpr int32_t kTwoDecimals = 0x00220000;
  static constexpr int32_t kThreeDecimals = 0x00240000;
  static constexpr int32_t kNotBelowZero = 0x02000000;

  explicit DetailGridDisplay(Context context) : c_(std::move(context)) {}

  // Lines are shown only once a valid customer is on the slip (a new slip shows none).
  void SetCustomerValid(bool valid) { c_.customerValid = valid; }
  bool customerValid() const { return c_.customerValid; }
  // The icon value the sticky-note cell of a line with a note shows.
  void SetNoteIcon(int32_t icon) { noteIcon_ = icon; }

  // Row -1 empties the grid, numbers rows 1 to 200 and writes every line with a product; any
  // other row writes that line's cells. Nothing while no valid customer is entered.
  void ShowDetailLines(int32_t row);
  // Writes the line numbers "1" to "200" alone: the grid of a new slip shows them from the start.
  void ShowLineNumbers();
  // Empties every data cell of the row.
  void ClearLineCells(int32_t row);
  // Input limits and decimals of the row's quantity and price cells from its kind and digits.
  void ApplyLineCellFormats(int32_t row);
  // RIEKIRITSU from the stored profit and the amount without contained tax.
  void ShowLineProfitRate(int32_t row);
  void ColourTaxCells(int32_t row, std::string_view taxCode);
  // Lets the slip re-decide the row's used flag and shows the used-line count.
  void UpdateLineCount(int32_t row);

  // The row emptied and written again after a product was set on the line: lines without a
  // product too, the tax fields and the arrival mark of the line decided again.
  void RedisplayLine(int32_t row);
  // The line's gross profit recomputed; ARARI and RIEKIRITSU of kinds 0 and 1, ARARI of kind 3.
  void ShowLineProfit(int32_t row);
  // The line's tax code, rates and code class from its product's kept settings at the slip
  // date; ZEIKUBUN shows the code (kind 4 takes "00" and writes no cell).
  void RefreshLineTaxCode(int32_t row);
  // After an amount changed: tax code, line tax, profit and the row's cells; nothing for a line
  // without a product or of kind 4.
  void RefreshLineAfterAmountChange(int32_t row);
  // The line's project 1 removed and its cell emptied.
  void ClearLineProject(int32_t row);
  // The cell's value; a cell holding nothing is given an empty text first, which is returned.
  com::Variant GetCellValueOrEmpty(std::string_view key, int32_t row);
  // The class a tax code has in the company's list; with an empty list, that of "no tax code".
  int16_t TaxCodeClass(std::string_view code) const;

  // "免税" for the exempt codes, "非課税" for a rate of 0, else "税込み" or "税抜き".
  static std::string TaxKindText(const ShipmentSlipLine& line);
  // The acceptance text of SIJI before an instruction overrides it.
  static std::string AcceptanceText(const ShipmentSlipLine& line);
  // SHUKKA and SIJI of an instruction; false for an instruction that leaves both cells.
  static bool InstructionCells(int16_t instruction, int32_t& code, std::string& text);

 private:
  // The stages of one line: its values by kind, its marks (acceptance, list price, arrival,
  // sticky note), its amount and tax cells, and the shipment instruction over the acceptance.
  void ShowLine(int32_t row);
  // MASTER, SCODE, HINMEI and the six expansion cells (empty for kinds other than 0).
  void ShowLineHead(int32_t row);
  void ShowLineValues(int32_t row);
  void ShowLineMarks(int32_t row);
  void ShowLineTax(int32_t row);
  void ShowInstruction(int32_t row);
  // RedisplayLine's tax fields (NSykdTax, the exempt rate, ZEI, ZEIKUBUN) and arrival mark.
  void RedisplayLineTax(int32_t row);
  void DecideArrivalMark(int32_t row);

  Context c_;
  int32_t noteIcon_ = 0;
};

}  // namespace j9460
