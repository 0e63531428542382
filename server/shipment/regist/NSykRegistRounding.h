// Two small operations of the order-received side of a shipment: the fraction setting a
// customer's tax is rounded by, and a shipped quantity brought to the decimal places of the
// order line it is booked to.
#pragma once

#include <cstdint>

#include "platform/com/Currency.h"
#include "server/shipment/common/ShipmentFwd.h"

namespace nuvnsykregist::regist {

// The fraction setting (NTmsmHasu) of the customer's billing customer at `date`: the customer's
// own when it bills itself or its billing customer has no row then; 0 for a customer without a
// row. NSYKREG_E_CREATE_IF without the customer reader.
int16_t GetCustomerRounding(const ShipmentCall& call, int32_t customerId, int32_t date);

// `quantity`, kept with `sourceDigits` decimal places, on a line that keeps `targetDigits`
// (rounded half away from zero when the target keeps fewer; nuvtools::ConvertQuantityPrecision).
com::Currency ConvertQuantityDigits(com::Currency quantity, int16_t sourceDigits,
                                    int16_t targetDigits);

}  // namespace nuvnsykregist::regist
