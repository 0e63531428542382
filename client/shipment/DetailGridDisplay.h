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
#include "platform/tools/TaxCodeRecord.h"

namespace nuvclient {
class CNuvTbl2;
}

namespace j9460 {

class DetailGridDisplay {
 public:
  // What the display reads and writes: the grid, the slip on screen, the company's tax codes
  // (a reduced-rate code colours its cells) and the line count beside the grid.
  struct Context {
    nuvclient::CNuvTbl2& grid;
    ShipmentSlip& slip;
    std::function<std::span<const nuvtools::TaxCodeRecord>()> taxCodes;
    std::function<void(const std::string&)> showLineCount;
  };

  // Extended cell styles of amount cells: the base, the decimal counts and the lower bound.
  static constexpr int32_t kAmountStyle = 0x05000020;
  static constexpr int32_t kOneDecimal = 0x00210000;
  static constexpr int32_t kTwoDecimals = 0x00220000;
  static constexpr int32_t kThreeDecimals = 0x00240000;
  static constexpr int32_t kNotBelowZero = 0x02000000;

  explicit DetailGridDisplay(Context context) : c_(std::move(context)) {}

  // Lines are shown only once a valid customer is on the slip (a new slip shows none).
  void SetCustomerValid(bool valid) { customerValid_ = valid; }
  bool customerValid() const { return customerValid_; }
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
  void ShowLineValues(int32_t row);
  void ShowLineMarks(int32_t row);
  void ShowLineTax(int32_t row);
  void ShowInstruction(int32_t row);

  Context c_;
  bool customerValid_ = false;
  int32_t noteIcon_ = 0;
};

}  // namespace j9460
