// A deleted or replaced slip made from an order received, a purchase order or a shipment takes
// its quantities back out of that slip, under the program lock of the linked slip's screen.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/ado/Recordset.h"
#include "platform/com/HResult.h"
#include "server/sales/regist/NDfRegistFwd.h"

namespace nuvndfregist::regist {

// `slipKind`, `slipId`, `orderId`, `shipmentId`: the NDfhDkbn, NDfhID, NDfhNJuchID and
// NDfhNSykhID of the slip deleted or replaced. Answers a success code; failures are thrown.
com::HRESULT LockLinkedPrograms(const RegistCall& call, int16_t slipKind, int32_t slipId,
                                int32_t orderId, int32_t shipmentId, std::string_view programClass,
                                int16_t vendorType);

}  // namespace nuvndfregist::regist
