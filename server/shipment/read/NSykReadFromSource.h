// GetNSykNJucNMit's road: a new, unsaved shipment slip from the order-received slip (kind 80 or
// another order kind) or the estimate (kind 90) the caller's header names: the header
// (NSykReadSourceHeader), the lines (NSykReadSourceLines), one tax line per rate
// (NSykReadSourceTaxLines) and the header totals. NSykhResult 1 refuses the slip: no source slip,
// a finished order, a project, or no line left to ship (the lines are then empty).
#pragma once

#include <cstdint>

#include "platform/ado/Recordset.h"
#include "server/shipment/common/ShipmentFwd.h"

namespace nuvnsykregist::read {

struct BuiltSlip {
  ado::RecordsetPtr header;  // layout "NSykhResult", one row
  ado::RecordsetPtr lines;   // layout "NSykdID"
};

// The slip built for `callerHeader` (its current row). NSYKREG_E_RSCOUNT when the caller sends no
// header row; NSYKREG_E_CREATE_SCHEMA when a layout cannot be made; the steps' refusals.
BuiltSlip BuildFromOrderOrEstimate(const ShipmentCall& call, int16_t kind,
                                   ado::Recordset* callerHeader);

}  // namespace nuvnsykregist::read
