// Moving between the stored order slips of a kind, and the slip-number check, through the order
// slip table (its navigation and its header query 2010). A table that cannot be created is
// NJUCREG_E_CREATE_IF; its failures are raised as its COM errors.
#pragma once

#include <cstdint>

#include "platform/ado/Recordset.h"

namespace nuvnjucregist {

struct OrderCall;

namespace read {

// The id of the last slip of `kind`; 0 when there is none.
int32_t GetLastSlipId(const OrderCall& call, int16_t kind);
// The id of the nearest slip before (after) the condition row's slip that meets its conditions
// (a row of the layout "NJuchID"); 0 when there is none.
int32_t GetPreviousSlipId(const OrderCall& call, int16_t kind, ado::Recordset* conditions);
int32_t GetNextSlipId(const OrderCall& call, int16_t kind, ado::Recordset* conditions);
// The slip date NJuchYmd1 of the last slip of `kind`; -1 when there is none.
int32_t GetLastSlipDate(const OrderCall& call, int16_t kind);
// Whether a stored slip of `kind` carries `number` (a slip of another kind does not count).
bool SlipNumberTaken(const OrderCall& call, int16_t kind, int32_t number);

}  // namespace read
}  // namespace nuvnjucregist
