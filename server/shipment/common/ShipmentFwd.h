// What the shipment server's step headers name without using: the recordsets a step reads and
// writes and the call it runs in (server/shipment/common/ShipmentCall.h).
#pragma once

namespace ado {
class Recordset;
}

namespace nuvnsykregist {
struct ShipmentCall;
}  // namespace nuvnsykregist
