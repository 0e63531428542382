// A product's stock figures in one warehouse (the body of GetNDfDispZaiko): one row of the
// layout "ZaikoSketa" with the stock row's figures (stock, purchase-order and order-received
// backlogs, the arrangement figures and the shipment figure), or zeros without a stock row, and
// ZaikoSketa, the decimals to show them with: the product's quantity decimals NSmsmSketa at the
// reference date, raised to the places the figures NZmsZai, NZmsHzan, NZmsKzan, NZmsJzan and
// NZmsShip carry (the arrangement figures do not count).
#pragma once

#include <cstdint>

#include "platform/ado/Recordset.h"

namespace nuvndfregist {

struct ReadCall;

// A product the lookup does not find at `date` starts from 0 decimals (no failure).
// NDFREG_E_CREATE_IF when the product lookup or the stock master cannot be created,
// NDFREG_E_CREATE_SCHEMA when the layout cannot be made; component failures are raised as COM
// errors.
ado::RecordsetPtr ReadStockFigures(ReadCall& call, int32_t productOldId, int32_t warehouseOldId,
                                   int32_t date);

}  // namespace nuvndfregist
