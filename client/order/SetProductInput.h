// The set-product command of the order form (セット商品の入力): the clerk names a set and a number
// of sets in the set dialog, the order server expands it into its component products priced for
// this slip, and the parts go in as consecutive lines from the current row, the lines below
// moved down.
#pragma once

#include <cstdint>
#include <functional>

#include "client/slipkit/FormTypes.h"
#include "client/slipkit/SlipPieces.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/Types.h"

namespace j5240 {

class OrderSlip;
struct ScreenMode;
class DetailCellCommit;
class TotalsDisplay;
struct OrderSlipBlock;
struct ViewState;

class SetProductInput {
 public:
  static constexpr ui::UINT kCmdSetProduct = 32787;

  struct Context : slipkit::SlipPieces<OrderSlip> {
    const ScreenMode& mode;
    ViewState& state;
    ui::CWnd& form;
    nuvclient::CNuvTbl2& grid;
    TotalsDisplay& totals;
    DetailCellCommit& cells;
    // Line `row` shown again from the document (-1: every line).
    std::function<void(int32_t row)> showLine;
    // The input to go back to the refused cell once the grid's move is done.
    std::function<void()> postBackToCell;
  };

  explicit SetProductInput(Context context) : c_(std::move(context)) {}

  // The command: the dialog for the current row, the parts inserted on OK, the input back in
  // the row's product code.
  void OnSetProductInput();
  // The first `count` rows of `parts` (the order server's answer) into lines from `row`: 1 when
  // inserted (a part whose quantity is refused ends the insertion there), 0 when refused whole.
  int InsertProductsAsLines(int32_t row, ado::Recordset& parts, int32_t count);
  // The lines without a product from the last one back, never below `row`.
  static int32_t FreeLines(const OrderSlipBlock& block, int32_t row);

 private:
  Context c_;
};

}  // namespace j5240
