// One page of the rate registration list (RegistrationList.h): the rate groups of one supplier or
// customer, or the suppliers or customers of one rate group (sh_dkbn 0 or 2, SH_Sort 0 or 2), each
// with the rate (Kake) registered for the pair; all listed masters (sh_kake 1) or only those with
// a rate (0).
#pragma once

#include <string>

#include "platform/ado/Recordset.h"
#include "querygen/builder/ConditionReader.h"

namespace qgen {

// Throws E_INVALIDARG when sh_dkbn, SH_Sort or sh_kake choose no list; E_POINTER for a null
// filter recordset (at its first field).
std::string MakeRateRegistrationList(ado::RecordsetPtr filters, const ConditionReader& state);

}  // namespace qgen
