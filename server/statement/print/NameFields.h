// The name fields of a slip row on the slip-row form (the current page body row): whose slip it
// is (PrNTmsmCode, PrNTmsmName2: the code and first name of the customer on billing statements,
// output type 1058, else of the supplier) and where the goods went (PrNChokuName: the direct-
// delivery destination's last and first name, each normalised, joined by one blank). Names come
// from the master rows valid at the period end (SH_Kikan_End) and are cached in the print object,
// one master lookup per party and per destination of a run. A lookup without a row writes and
// caches nothing. The caches are emptied when a run's conditions are set, so a later run never
// prints a name as an earlier period's master gave it.
//
//   SetPartyCodeAndName    nothing with SH_Bunrui 1; the cache is keyed by the master row's ID
//   SetDirectDeliveryName  nothing for destination 0, SH_Inji8 0 or SH_Program "P7420"
#pragma once

#include <cstdint>
#include <string>

#include "server/statement/print/PrintState.h"

namespace nsst {

// Failures of the master components and conversions are raised as COM errors.
void SetPartyCodeAndName(PrintState& state, const std::string& userContext, int32_t partyId,
                         int32_t partyOldId);
void SetDirectDeliveryName(PrintState& state, const std::string& userContext,
                           int32_t destinationOldId);

}  // namespace nsst
