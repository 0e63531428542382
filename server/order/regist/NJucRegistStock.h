// What an order slip does to the arrangement figures of the stock table (NZmsZai2, NZmsHzan2): a
// purchase order made from an estimate applies (an insert, the new side of an update, a withdrawn
// close) or reverts (the stored side of an update, a delete, a close) one correction per line.
// The order backlog (NZmsJzan, NZmsHzan) is not moved here: it follows the order's lines and
// state through framework::OrderBacklog, which every road wraps around its changes.
#pragma once

#include <cstdint>
#include <map>
#include <string_view>
#include <tuple>
#include <utility>

#include "platform/ado/Recordset.h"
#include "platform/com/ComPtr.h"
#include "platform/com/Currency.h"
#include "platform/com/HResult.h"
#include "server/order/common/OrderFwd.h"

namespace components {
class IStockBalanceDelta;
}

namespace nuvnjucregist::regist {

enum class StockDirection : int16_t { Revert = 0, Apply = -1 };
enum class StockOperation : int16_t { InsertOrDelete = 0, Update = 1, Close = 2 };

struct StockChange {
  int16_t slipKind = 0;  // 80 or 85 (a kind-86 slip as 85)
  std::string_view programClass;
  int16_t vendorType = 0;
  StockDirection direction = StockDirection::Apply;
  StockOperation operation = StockOperation::InsertOrDelete;
};

// Corrections of the stock table's arrangement figures, one row (layout "NZmsNSmsmOldID") per
// product and warehouse, applied one at a time through the stock balance component.
class StockCorrections {
 public:
  // NJUCREG_E_CREATE_IF when the stock component cannot be created, NJUCREG_E_CREATE_SCHEMA
  // without the layout.
  explicit StockCorrections(const OrderCall& call);
  ~StockCorrections();

  // NZmsZai2 `arrangement` and NZmsHzan2 `ordered` for the product and warehouse.
  void Add(int32_t productOldId, int32_t warehouseOldId, com::Currency arrangement,
           com::Currency ordered);
  // Applies every correction in `direction`; answers the last call's code (S_OK with none). A
  // failing call is raised as its COM error.
  com::HRESULT Apply(int16_t direction);

 private:
  com::ComPtr<components::IStockBalanceDelta> deltas_;
  ado::RecordsetPtr corrections_;
};

// Applies or reverts the arrangement corrections of the slip (`header` at its current row, `lines`
// as the caller prepared them); nothing for an order received or a purchase order made from no
// estimate. Answers the last component call's code (S_OK when none ran); NJUCREG_E_CREATE_IF when
// the stock component cannot be created; a failing call is raised as its COM error.
com::HRESULT UpdateArrangement(const OrderCall& call, const StockChange& change,
                               ado::Recordset& header, ado::Recordset& lines);

// The corrections of a run of slips, summed per direction, product and warehouse: NZmsZai2 and
// NZmsHzan2.
using ArrangementSums =
    std::map<std::tuple<int16_t, int32_t, int32_t>, std::pair<com::Currency, com::Currency>>;
// Adds what UpdateArrangement would apply or revert for the slip to `sums` (nothing where it
// would do nothing); a sum beyond the currency's range is refused (DISP_E_OVERFLOW).
void GatherArrangement(const StockChange& change, ado::Recordset& header, ado::Recordset& lines,
                       ArrangementSums& sums);
// Applies `sums`, one correction per direction, product and warehouse, as UpdateArrangement does.
com::HRESULT ApplyArrangementSums(const OrderCall& call, const ArrangementSums& sums);

}  // namespace nuvnjucregist::regist
