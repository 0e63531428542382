// GetNDenpyo's road: one stored order slip (kind 80 or 85) as the entry screen shows it, the
// header record (NJucReadHeader) and the lines (NJucReadLines) with the masters valid at its
// date, beside what the caller may do with it and its state (the bits of NJucReadInterface.h):
//
//   rights  starts 7; 5 when the slip has no header or no line; without the caller's change
//           right bit 2 goes, without the approval right bit 4
//   state   1 no header or no line (a slip deleted or replaced since it was listed reads so);
//           2 no change right; 8 or 16 no approval right, the slip approved (it has a check
//           user) or not; 32 closed (NJuchCloseDate set)
//
// A slip without a header answers no header row and no line; a header without lines answers the
// header and no line.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ado/Recordset.h"
#include "server/order/common/OrderFwd.h"

namespace nuvnjucregist::read {

struct SlipRead {
  int32_t rights = 0;
  int32_t state = 0;
  ado::RecordsetPtr header;  // layout "NJuchResult"
  ado::RecordsetPtr lines;   // layout "NJucdID"
};

// Slip `id` of `kind`, the rights asked for the caller account `caller`. `projects` is reloaded
// with the slip's projects. Refusals: NJUCREG_E_HEAD_INFO for a kind other than 80 and 85;
// NJUCREG_E_CREATE_IF when a component cannot be created; NJUCREG_E_CREATE_SCHEMA when a layout
// cannot be made. Failures of components and recordsets are raised as their COM errors.
SlipRead ReadSlip(const OrderCall& call, framework::CPJManager& projects, const std::string& caller,
                  int32_t id, int16_t kind);

}  // namespace nuvnjucregist::read
