// The main job's shipment slip: an order of the sample company registered through the order slip
// server's retrying front, a shipment slip taken over from it through the shipment slip server's
// retrying front as the shipment screen does, part of it shipped and registered, and the order's
// remaining quantities read back.
#pragma once

#include <cstdio>

namespace host {

// Registers an order of customer C001 for 10 notebooks P006 at 150, takes a shipment slip over
// from it (GetLatestNSykMst for the customer, GetNSykNJucNMit for the lines), ships 4 of them and
// registers the slip through NUVOSVR.NUVONSykRegistWrap. Prints the slip's number and each order
// line's ordered, shipped and remaining quantities. Answers 0, or 1 after printing the step that
// failed with its code and error text. Every run adds an order and a shipment slip.
int RegisterShipmentSlip(std::FILE* out);

}  // namespace host
