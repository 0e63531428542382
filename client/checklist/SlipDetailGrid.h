// The detail grid of the slip pane: the shown slip's lines, one grid row a line, in the layout of
// the screen (with a project line when the company uses project 1). It only displays: each line
// kind shows what it carries, cost and profit only to a clerk with the gross-profit right.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "client/checklist/ChecklistProgram.h"
#include "client/checklist/ChecklistSlip.h"
#include "platform/com/Variant.h"

namespace nuvclient {
class CNuvTbl2;
}

namespace j6361 {

class SlipDetailGrid {
 public:
  // What the grid reads of the pane and the document.
  struct Context {
    Screen screen = Screen::kOther;
    bool project1InUse = false;
    std::string project1Name;
    bool grossProfitRight = false;
    std::function<std::string(int16_t)> itemName;
    std::function<int16_t(int16_t)> itemDigits;
  };

  SlipDetailGrid(nuvclient::CNuvTbl2& grid, Context context)
      : grid_(grid), context_(std::move(context)) {}

  // The layout of the screen: "IDR_TBL_J6361", "IDR_TBL_P9461PJ"...
  static std::string_view LayoutName(Screen screen, bool project1);
  // The tax text of a line: 免税, 非課税, 税込み or 税抜き.
  static std::string TaxText(const ChecklistSlipLine& line);

  // Loads the layout with its captions; an empty grid of at most 200 rows.
  void InitTable();
  // Fills rows 0 to `rows` - 1 from the slip's lines (the caller set the row count).
  void FillRows(const ChecklistSlip& slip, int32_t rows);

 private:
  void FillRow(int32_t row, const ChecklistSlipLine& line);
  void FillShipmentRow(int32_t row, const ChecklistSlipLine& line);
  void FillItemCells(int32_t row, const ChecklistSlipLine& line, bool sales, bool profit);
  void SetLineNumberFormats(int32_t row, const ChecklistSlipLine& line);
  void SetItemFormat(int16_t item, int32_t row);
  void SetTaxCellColour(int32_t row, const ChecklistSlipLine& line);
  void Set(std::string_view key, int32_t row, const com::Variant& value);
  void SetFormat(std::string_view key, int32_t row, int32_t exStyle, int32_t limit);

  nuvclient::CNuvTbl2& grid_;
  Context context_;
};

}  // namespace j6361
