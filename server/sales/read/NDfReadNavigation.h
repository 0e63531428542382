// Paging through the stored slips of one kind (the bodies of GetNDfhLastOldID,
// GetNDfhPrevOldID, GetNDfhNextOldID and GetNDfhLastYmd). The slips form two groups, the old
// (past) slips and the current ones; in paging order every old slip comes before every current
// slip, and within a group the order is NDfhOldID. Paging back from the first current slip goes
// on with the newest old slip, paging forward from the last old slip with the first current one;
// nothing wraps beyond the two ends. The neighbours are searched among the slips that meet the
// screen's search conditions (components::SlipNavigation says how each narrows).
//
// Every step creates the sales slip table component (NDFREG_E_CREATE_IF when it cannot);
// component failures are raised as COM errors.
#pragma once

#include <cstdint>

#include "platform/ado/Recordset.h"

namespace nuvndfregist {

struct ReadCall;

// The newest current slip of `kind`; without current slips the newest old one; 0 when none.
int32_t LastSlipOldId(ReadCall& call, int16_t kind);

// The slip before (PreviousSlipOldId) or after (NextSlipOldId) the one named by `condition`'s
// NDfhOldID among the matching slips, 0 when none. A missing `condition` fails as E_POINTER. A
// search that wraps into the other group rewrites the condition's NDfhOldID (the newest old
// OldID + 1 going back, 0 going forward) and saves the row: the caller must not rely on it
// afterwards.
int32_t PreviousSlipOldId(ReadCall& call, int16_t kind, const ado::RecordsetPtr& condition);
int32_t NextSlipOldId(ReadCall& call, int16_t kind, const ado::RecordsetPtr& condition);

// The slip date NDfhYmd1 of the newest current slip of `kind` (condition class 0 or 1), -1 when
// there is none; old slips give no date. NDFREG_E_CREATE_SCHEMA when the condition row cannot be
// made.
int32_t LastSlipDate(ReadCall& call, int16_t kind);

}  // namespace nuvndfregist
