// The main job's shipment slip: an order of the sample company registered through the order slip
// server's retrying front, a shipment slip taken over from it through the shipment slip server's
// retrying front as the shipment screen does, part of it shipped and registered, and the order's
// remaining quantities read back.
#pragma once

#include <cstdint>
#include <cstdio>

#include "platform/ado/Recordset.h"

namespace host {

// The shipment screen's new slip for order received `orderId` (number `orderNumber`) of customer
// `customer` on 2024-05-15, clerk Yamada of sales, before its masters are brought in (layout
// "NSykhResult", on its row); null when the layout cannot be made.
ado::RecordsetPtr ShipmentScreenHeader(int32_t orderId, int32_t orderNumber, int32_t customer);

// Registers an order of customer C001 for 10 notebooks P006 at 150, takes a shipment slip over
// from it (GetLatestNSykMst for the customer, GetNSykNJucNMit for the lines), ships 4 of them and
// registers the slip through NUVOSVR.NUVONSykRegistWrap. Prints the slip's number and each order
// line's ordered, shipped and remaining quantities. Answers 0, or 1 after printing the step that
// failed with its code and error text. Every run adds an order and a shipment slip.
int RegisterShipmentSlip(std::FILE* out);

}  // namespace host
