// A shipment slip (or the order lines a shipment changed) handed to the stock balance component:
// mode -1 lets the slip's effect into the stock, 0 takes it back out (the old content before an
// update, a deleted slip). The component counts only reflected slips (condition class 1).
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/com/HResult.h"
#include "server/shipment/common/ShipmentFwd.h"

namespace nuvnsykregist::regist {

struct StockChange {
  int16_t slipKind = 0;  // a shipment kind, or 80 for order lines
  std::string_view programClass;
  int16_t vendorType = 0;
  int32_t mode = -1;  // -1 apply, 0 revert
};

// The component's success code. NSYKREG_E_CREATE_IF when it cannot be created; its failure (a
// mode other than -1 and 0 among them) is raised as its COM error.
com::HRESULT UpdateStock(const ShipmentCall& call, const StockChange& change,
                         ado::Recordset& header, ado::Recordset& lines);

}  // namespace nuvnsykregist::regist
