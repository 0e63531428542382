// One page of the price registration list (RegistrationList.h): the products of one supplier or
// customer, or the suppliers or customers of one product (sh_dkbn 0 or 2, SH_Sort 0 or 1), each
// with the price (NPms) registered for the pair; all listed masters (SH_NPms 1) or only those with
// a price (0).
#pragma once

#include <string>

#include "platform/ado/Recordset.h"
#include "querygen/builder/ConditionReader.h"

namespace qgen {

// Throws E_INVALIDARG when sh_dkbn, SH_Sort or SH_NPms choose no list; E_POINTER for a null
// filter recordset (at its first field).
std::string MakePriceRegistrationList(ado::RecordsetPtr filters, const ConditionReader& state);

}  // namespace qgen
