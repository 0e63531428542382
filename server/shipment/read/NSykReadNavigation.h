// Moving between the stored shipment slips of a kind, and the slip-number check, through the
// shipment slip table (its navigation and its header query 2043). A table that cannot be
// created is NSYKREG_E_CREATE_IF; its failures are raised as its COM errors.
#pragma once

#include "server/shipment/read/NSykReadFwd.h"

#include <cstdint>

namespace nuvnsykregist::read {

// The id of the last slip of `kind`; 0 when there is none.
int32_t GetLastSlipId(const ShipmentCall& call, int16_t kind);
// The id of the nearest slip before (after) the condition row's slip that meets its conditions
// (a row of the layout "NSykhID", passed to the table as it is); 0 when there is none.
int32_t GetPreviousSlipId(const ShipmentCall& call, int16_t kind, ado::Recordset* conditions);
int32_t GetNextSlipId(const ShipmentCall& call, int16_t kind, ado::Recordset* conditions);
// The slip date NSykhYmd1 of the last slip of `kind`, read as a slip of kind 25 (a last slip of
// another kind gives none); -1 when there is none.
int32_t GetLastSlipDate(const ShipmentCall& call, int16_t kind);
// Whether a stored slip of `kind` carries `number` (a slip of another kind does not count).
bool SlipNumberTaken(const ShipmentCall& call, int16_t kind, int32_t number);

}  // namespace nuvnsykregist::read
