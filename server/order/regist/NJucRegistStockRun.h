// The stock moves of a run of purchase orders of kind 86 registered by one object inside one
// business call (IOrderStockRun, OrderStockRunInterface.h): each new order's backlog and
// arrangement corrections are added up here, per product and warehouse, and handed to the stock
// component once for the run, instead of twice for every order.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/ado/Recordset.h"
#include "server/framework/OrderBacklog.h"
#include "server/order/common/OrderFwd.h"
#include "server/order/regist/NJucRegistStock.h"

namespace nuvnjucregist::regist {

class StockRun {
 public:
  // Keeps what the new order of `header` (at its row) and `lines` moves: its backlog
  // (framework::OrderBacklog::Move for an order not stored) and then `change`
  // (UpdateArrangement). A sum beyond the currency's range is refused (DISP_E_OVERFLOW).
  void Add(const StockChange& change, ado::Recordset& header, ado::Recordset& lines);
  // Hands what was kept to the stock component, backlog first, and forgets it; a failure is
  // raised as its COM error (the run is then forgotten too: the call's writes roll back).
  void Apply(const OrderCall& call);

 private:
  framework::OrderBacklog::Gathered backlog_;
  ArrangementSums arrangement_;
  std::string programClass_;  // of the last order kept, as the stock component is told
  int16_t vendorType_ = 0;
};

}  // namespace nuvnjucregist::regist
