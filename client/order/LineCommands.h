// The commands of the order form that work on detail lines as a whole or on the current cell
// through a dialog: insert and delete lines, copy and paste them as text, the stock inquiry, the
// unit-price rate calculation, the discount back-calculation and the last five prices. A value a
// dialog hands back goes into its cell through the cell's own commit, as if the clerk had typed
// it there; every command ends with the input in the grid, on the cell it concerns.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "client/slipkit/FormTypes.h"
#include "platform/com/Currency.h"
#include "platform/ui/Types.h"

namespace com {
class Variant;
}

namespace j5240 {

class CJ5240Doc;
class DetailCellCommit;
class TotalsDisplay;
struct ViewState;

class LineCommands {
 public:
  static constexpr ui::UINT kCmdInsert = 32774, kCmdDelete = 32775, kCmdCopy = 57634,
                            kCmdPaste = 57637, kCmdStock = 32788, kCmdRate = 32791,
                            kCmdDiscount = 32789, kCmdLastPrices = 32790,
                            kCmdLastPurchasePrices = 32797;
  // Refusals: a full slip, a line in progress (order received, purchase order), a used line
  // deleted (question), a product without stock to show or kept, lines added to a bulk order.
  static constexpr int32_t kMsgSlipFull = 1810, kMsgInProgressOrder = 2943,
                           kMsgInProgressPurchase = 2944, kMsgDeleteUsed = 1817,
                           kMsgStockNotShown = 1814, kMsgStockNotKept = 1813;
  static constexpr char kBulkOrderText[] = "一括発注伝票は明細の追加はできません。";

  struct Context {
    CJ5240Doc& doc;
    ViewState& state;
    ui::CWnd& form;
    nuvclient::CNuvTbl2& grid;
    TotalsDisplay& totals;
    DetailCellCommit& cells;
    // The document's line `row` into the grid (-1: every line).
    std::function<void(int32_t row)> showLine;
  };

  explicit LineCommands(Context context) : c_(std::move(context)) {}

  // Every command of this part under its id, for the view to bind.
  void BindCommands(const std::function<void(ui::UINT, std::function<void()>)>& bind);

  void Insert();
  void Delete();
  void Copy();
  void Paste();
  void StockInquiry();
  void RateCalc();
  void DiscountBackCalc();
  void LastPrices();

  // The number of lines of clipboard text before its first empty line; each line is read
  // whole, however long (the paste refuses a line that is no copied line).
  static int CountTextLines(std::u16string_view text);

 private:
  bool SelectedRows(int32_t& first, int32_t& last) const;
  // SelectedRows, and a range selection cleared. False without a row.
  bool Selection(int32_t& first, int32_t& last);
  bool InProgress(int32_t first, int32_t last) const;
  bool AnyUsed(int32_t first, int32_t last) const;
  // The lines shown again with the totals and the count; the input on (`key`, `row`).
  void ShowAgain(const char* key, int32_t row);
  void FocusCell(const char* key, int32_t row);
  // `value` into (`key`, `row`) as if typed and committed; false when the cell refused it.
  bool Commit(const std::string& key, int32_t row, const com::Variant& value);
  // Whether the product of line `row` shows its stock; the refusal was shown when not.
  bool StockShown(int32_t row);
  void ApplyDiscount(int32_t row, int16_t kind, com::Currency target);

  Context c_;
  int32_t stockOption_ = 0;
};

}  // namespace j5240
