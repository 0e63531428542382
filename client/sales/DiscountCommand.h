// Discount lines: the rate typed into a discount line's quantity cell makes its amount a share of
// the lines above it, and the reverse calculation finds the discount that brings a slip figure
// the clerk chose (amount total, tax-included total, gross profit, profit rate) to the value
// typed in the discount dialog. All in currency values, with each line's own tax rate.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>

#include "client/common/NebikiDlg.h"
#include "client/sales/LineArithmetic.h"
#include "client/slipkit/FormTypes.h"
#include "client/slipkit/SlipPieces.h"
#include "platform/com/Currency.h"

namespace j6360 {

class InputOrder;
class LineArithmetic;
class RowDisplay;

class SalesSlipStore;
class SlipFigures;
struct MasterLists;

class DiscountCommand {
 public:
  // What the part uses of the form: the window, the state it reads and the parts and view
  // functions it calls (the view binds them; a part made later is reached through its owner).
  struct Context {
    // The form window: its controls, messages and frame.
    ui::CWnd& form;
    // The clerk's item order.
    InputOrder& order;
    const std::unique_ptr<LineArithmetic>& arithmetic;
    const std::unique_ptr<RowDisplay>& rows;
    std::function<void()> showTotals;
  };

  static constexpr char kRateUnit[] = "％ﾚｽ";

  // The pieces of the document it uses: the slip, its figures, the master lists and the boxes.
  struct Slip : slipkit::SlipPieces<SalesSlipStore> {
    SlipFigures& figures;
    const MasterLists& lists;
  };
  DiscountCommand(Context context, Slip slip, nuvclient::CNuvTbl2& grid);

  // A rate in per cent typed into the quantity cell of discount line `row` (its value before
  // in `old`); a discount beyond the amount limit or refused by the amount entry puts the cell
  // back.
  void EnterDiscountRate(int32_t row, com::Currency rate, com::Currency old);
  // The clerk clicked cell `key` of `row`: the quantity of a discount line that is entered
  // shows the rate's unit at once.
  void OnCellClicked(std::string_view key, int32_t row);
  // The reverse calculation on the grid's current line, through the discount dialog.
  void CalcDiscount();
  // The slip's figures without line `row`, as the dialog shows them before the discount.
  nuvclient::CNebikiDlg::Figures FiguresWithout(int32_t row) const;
  // A total caption read back as a value; empty or unreadable text counts as 0.
  static com::Currency CaptionValue(std::string_view text);

 private:
  com::Currency DiscountBase(int32_t row) const;
  com::Currency CaptionValue(int32_t id) const;
  // The profit cells and totals after an accepted amount; a refused one returns to its cell.
  void AfterEntry(int32_t row, LineArithmetic::Result result);
  // Runs the reverse calculation of `kind` and hands the amount to the amount entry.
  void ApplyReverse(int32_t row, int kind, com::Currency target, com::Currency grossTotal);

  Context c_;
  SalesSlipStore& slip_;
  SlipFigures& figures_;
  const MasterLists& lists_;
  const slipkit::ScreenMessages& messages_;
  nuvclient::CNuvTbl2& grid_;
};

}  // namespace j6360
