// A detail cell the clerk changed, taken into the slip by its column: the texts stored as typed,
// the quantity and the prices worked through the slip's arithmetic into the line's amount, cost
// and tax, the totals shown again. A refused value is put back into its cell and the input sent
// back to it once the grid has finished its own move.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "client/order/LineCellHandlers.h"
#include "client/order/OrderSlipBlock.h"
#include "client/slipkit/FormTypes.h"
#include "platform/ado/Recordset.h"
#include "platform/com/Variant.h"

namespace nuvrs {
class CWrapRs;
}

namespace j5240 {

class CJ5240Doc;
class TotalsDisplay;
struct ViewState;

class DetailCellCommit {
 public:
  // A quantity of 0 on a product line.
  static constexpr int32_t kZeroQuantity = 1800;
  // A line quantity below what the line has already processed (order received, purchase order).
  static constexpr int32_t kBelowProcessedOrder = 2941, kBelowProcessedPurchase = 2942;
  // The product code refusals: none typed, unknown, not for this partner, not for this mode,
  // not dealt in at the date, a line already carried on.
  static constexpr int32_t kNoProductCode = 1882, kUnknownProduct = 1755;
  static constexpr int32_t kProductNotAllowed = 2255, kProductNotOrdered = 1775,
                           kProductNotPurchased = 1757, kProductOutOfTerm = 2183;
  static constexpr int32_t kLineCarriedOrder = 2947, kLineCarriedPurchase = 2948;
  // A warehouse the master does not hold; a warehouse change on a line already carried on.
  static constexpr int32_t kUnknownWarehouse = 1756;
  static constexpr int32_t kWarehouseCarriedOrder = 3438, kWarehouseCarriedPurchase = 3439;
  // An amount or cost of the opposite sign to the line; a selling amount out of its bounds.
  static constexpr int32_t kAmountSign = 1807, kCostSign = 1808, kSellingOutOfRange = 1804;

  // The item each editable column stores into its line, and whether the typed value is stored
  // before anything else (the texts and the values no other cell depends on).
  struct ColumnItem {
    const char* key;
    int item;
    bool storedAtOnce;
  };

  struct Context {
    CJ5240Doc& doc;
    ViewState& state;
    nuvclient::CNuvTbl2& grid;
    TotalsDisplay& totals;
    // Asks for the input to return to the refused cell once the grid's move is done.
    std::function<void()> postBackToCell;
    // The line's profit cells shown again.
    std::function<void(int32_t row)> showLineProfit;
    // The line shown again from the document.
    std::function<void(int32_t row)> showLine;
  };

  explicit DetailCellCommit(Context context);

  // The grid's change of (`key`, `row`) from `old` to `value`; `editKey` is the key that ended
  // the edit (0 for a program's commit), `shift` whether Shift was held. `value` leaves as the
  // cell is to hold it: the old value when refused.
  void OnDetailCellChanged(const std::string& key, int32_t row, const com::Variant& old,
                           com::Variant& value, int32_t editKey, bool shift);

  // The per-column operations: 1 taken, 0 refused (the cell holds the old value again).
  int OnQuantityChanged(int32_t row, const com::Variant& typed, const com::Variant& old);
  int OnUnitPriceChanged(int32_t row, const com::Variant& typed, const com::Variant& old);
  // The product of the typed code into line `row`, as the order server gives it for this slip.
  int OnProductCodeChanged(int32_t row, const com::Variant& typed, const com::Variant& old);
  // Line `row` made from `product`, a row the order server answered for this slip, under the
  // product code `code`: its tax class, the expansion items worked from the cell `expansionKey`,
  // its quantity through the line's checks. 0 when the quantity was refused: the line is left at
  // quantity 0 and the input is to come back to its product code.
  // A set's part comes with its own quantity and cases (`partQuantity`).
  struct PartQuantity {
    com::Currency quantity;
    int16_t cases = 0;
  };
  int TakeProduct(int32_t row, const nuvrs::CWrapRs& product, const com::Variant& code,
                  const char* expansionKey, std::optional<PartQuantity> partQuantity = {});
  // The condition row the order server prices product `productId` by (0: a set named in it
  // later) for this slip's partner and date.
  static ado::RecordsetPtr ProductCondition(const OrderSlipHeader& header, int32_t productId);
  // `refocus` false leaves the input where it is after a refusal of a carried-on line.
  int OnWarehouseChanged(int32_t row, const com::Variant& typed, const com::Variant& old,
                         bool refocus);
  int OnCostAmountChanged(int32_t row, const com::Variant& typed, const com::Variant& old);
  int OnUnitCostChanged(int32_t row, const com::Variant& typed, const com::Variant& old);
  int OnCasesChanged(int32_t row, const com::Variant& typed, const com::Variant& old);
  int OnAmountChanged(int32_t row, const com::Variant& typed, const com::Variant& old);
  int OnSellingPriceChanged(int32_t row, const com::Variant& typed, const com::Variant& old);
  // Pieces per case: the quantity of the line's cases worked again.
  int OnCaseSizeChanged(int32_t row, const com::Variant& typed, const com::Variant& old);
  // The column operations of the project, tax class, profit and percent-line cells.
  LineCellHandlers& lineCells() { return lineCells_; }

  // A bulk-order slip with a product on a line other than `row`: it takes no further product.
  bool OtherLineOnBulkOrder(int32_t row) const;

  // The input back in the refused cell, when one is waiting.
  void OnRestoreFocus();

 private:
  void Refuse(const char* key, int32_t row, const com::Variant& old);
  void Store(int item, int32_t row, const com::Variant& value);
  int ProductRefused(int32_t row, const com::Variant& old, int32_t message);
  void RecalcExpansionItems(const ColumnItem& column, int32_t row, const com::Variant& old);
  // The quantity not below what the line has processed; false after the message.
  bool CheckProcessed(int32_t row, com::Currency quantity);
  void Quantity(int32_t row, const com::Variant& old, const com::Variant& typed, int32_t editKey,
                bool shift);
  // The checks a quantity worked from cases passes before it becomes the line's: 1 accepted.
  int CheckDerivedQuantity(int32_t row, com::Currency quantity);
  void ShowMoney(const char* key, int32_t row, com::Currency value);

  Context c_;
  LineCellHandlers lineCells_;
};

}  // namespace j5240
