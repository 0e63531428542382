// Moving between the stored arrangement slips of a kind, through the arrangement table's
// navigation (IArrangementSlipNavigation: newest, next, previous, with the options 3, 3, 1).
#pragma once

#include <cstdint>

namespace ado {
class Recordset;
}

namespace nuvhantehai {

struct ArrangementCall;

namespace read {

// HanTehaiID of the newest slip of `kind`, 0 without one.
int32_t GetLastSlipId(const ArrangementCall& call, int16_t kind);
// HanTehaiID of the slip before (after) the one `conditions` names that meets its conditions, 0
// without one. A null condition row is the component's E_POINTER.
int32_t GetPreviousSlipId(const ArrangementCall& call, int16_t kind, ado::Recordset* conditions);
int32_t GetNextSlipId(const ArrangementCall& call, int16_t kind, ado::Recordset* conditions);
// HanTehaiYmd1 of the newest slip of `kind`, -1 without one.
int32_t GetLastSlipDate(const ArrangementCall& call, int16_t kind);

}  // namespace read
}  // namespace nuvhantehai
