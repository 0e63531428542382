// What a reflected sales or purchase slip that takes over the lines of an order received, a
// purchase order or a shipment does to that slip when it is saved: the order lines' sold totals,
// finished lines closed, quantities corrected to what was delivered, lines the slip left out
// released, the order slip renumbered and taxed again, and the order backlog handed to the stock
// update. Runs under the program lock of the linked slip's screen.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/ado/Recordset.h"
#include "platform/com/HResult.h"

namespace nuvndfregist {

class CNDfRegist;
struct RegistCall;

namespace regist {

// `fromUpdate` 0 from the insert road, 1 from an update that reflects a slip stored unreflected.
// Answers the last layout creation's code, or the stock update's result on the order road.
com::HRESULT UpdateLinkedSlips(const RegistCall& call, CNDfRegist& self, ado::Recordset& header,
                               ado::Recordset& lines, std::string_view programClass,
                               int16_t vendorType, int32_t fromUpdate);

}  // namespace regist
}  // namespace nuvndfregist
