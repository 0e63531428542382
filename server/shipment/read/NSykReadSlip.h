// GetNDenpyo's road: one stored shipment slip as the shipment screen shows it, the header record
// (NSykReadHeader) and the lines (NSykReadLines) with the masters valid at its date, beside what
// the caller may do with it, its state (the bits of NSykReadInterface.h) and the earliest date of
// the sales slips made from it:
//
//   rights   starts 7; no line: without 0x2; the caller's rights (program 14, asked with the
//            approving user and then with the closing user) without change: without 0x2,
//            without approval: without 0x4
//   state    0x01 no line; 0x02 no change right; 0x08 approved (NSykhCheckUserID set); 0x10 not
//            approved and no approval right; 0x20 closed (NSykhCloseUserID set); 0x40 not closed
//            and no close right
//   earliest the lowest NDfhYmd1 of the sales slips of kind 50, condition class 0 or 1, whose
//            NDfhNSykhID is the slip, in the current and the past sales tables; 0 when none
#pragma once

#include <cstdint>
#include <string>

#include "platform/ado/Recordset.h"
#include "server/shipment/common/ShipmentFwd.h"

namespace nuvnsykregist::read {

struct StoredSlip {
  int32_t earliestSalesDate = 0;
  int32_t rights = 0;
  int32_t state = 0;
  ado::RecordsetPtr header;  // layout "NSykhResult", one row
  ado::RecordsetPtr lines;   // layout "NSykdID"
};

// Slip `id` of `kind`, the rights asked for the caller account `caller`. Loads the call's project
// cache with the slip's projects. Refusals: NSYKREG_E_HEAD_INFO "対象の伝票は既に修正・削除されて
// います。" when no header of that id and kind is stored; NSYKREG_E_CREATE_IF when a component
// cannot be created; NSYKREG_E_CREATE_SCHEMA when a layout cannot be made; the line step's
// refusals. Failures of components and recordsets are raised as their COM errors.
StoredSlip ReadStoredSlip(const ShipmentCall& call, const std::string& caller, int32_t id,
                          int16_t kind);

}  // namespace nuvnsykregist::read
