// What an approval hands the stock update (UpdateStockBalance) when the slip's lines are linked
// to order lines or to shipment lines: a line linked to an order line counts in its order line's
// warehouse (worked on copies, layout "NDfID"); the lines that invoice a shipment count nowhere
// (the stock component leaves them out), the others as the slip's own. The slip's recordsets are
// left as they were. A null header or line recordset is the COM error E_POINTER.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/ado/Recordset.h"
#include "platform/com/HResult.h"
#include "server/sales/regist/NDfRegistFwd.h"

namespace nuvndfregist::regist {

// `afterStep`: false in the call an approval makes before it changes the slip's condition class,
// true after. `slipState` 1: the slip is reflected. Answers the stock update's result.
com::HRESULT UpdateStockForOrderLines(const RegistCall& call, int16_t slipKind,
                                      ado::Recordset* header, ado::Recordset* details,
                                      ado::Recordset* orderHeader, ado::Recordset* orderLines,
                                      int16_t slipState, std::string_view programClass,
                                      int16_t vendorType, int16_t stockSwitch, bool afterStep);
// Answers the stock update's result. The shipment's rows are not read.
com::HRESULT UpdateStockForShipmentLines(const RegistCall& call, int16_t slipKind,
                                         ado::Recordset* header, ado::Recordset* details,
                                         ado::Recordset* shipmentHeader,
                                         ado::Recordset* shipmentLines, int16_t slipState,
                                         std::string_view programClass, int16_t vendorType,
                                         int16_t stockSwitch, bool afterStep);

}  // namespace nuvndfregist::regist
