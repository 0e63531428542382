// The components of a set (the body of GetNDfNSmsm for an instruction whose NSetCode is not
// 0): one row of the layout "NSmsmResult" per usable component, in the order of the set
// master's component numbers NSetEda, each built like an ordinary product row and carrying its
// boxes NDfHako and quantity NDfSuryo for the instruction's number of sets NSetSuryo. A set has
// as many components as the set master holds rows for it; nothing bounds their number.
//
// Components the slip may not use are left out without a code; a set without a version at the
// reference date, or on kind 50 not valid at the second date NDfhYmd3, answers one row with
// NSmsmResult 700. A component of NSetJsk 0 becomes a line of product kind 4 on the listed
// kinds (10, 25, 50, 80, 85, 90) and is left out on the others.
//
// Quantities: NSetHako 0 counts NSetSuryo × sets at NSetSketa decimals; otherwise boxes =
// NSetHako × sets (at most ±9,999) and the quantity is boxes × NSmsmIri. Either is fitted to the
// product's quantity digits; one outside their bounds leaves NDfHako and NDfSuryo 0.
#pragma once

#include <cstdint>

#include "platform/ado/Recordset.h"

namespace nuvndfregist {

struct ReadCall;

// NDFREG_E_CREATE_IF when the set master query component or the product master reader cannot
// be created, NDFREG_E_CREATE_SCHEMA when the layout cannot be made; component and recordset
// failures pass as COM errors.
ado::RecordsetPtr LookupSetProduct(ReadCall& call, int16_t kind, const ado::Recordset& instruction,
                                   int32_t referenceDate);

}  // namespace nuvndfregist
