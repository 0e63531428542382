// The consumption-tax rate table for the screens (the body of GetNDfNTaxRate): every rate period
// of every tax kind, by tax kind and then start date, as the tax rate component delivers them.
#pragma once

#include "platform/ado/Recordset.h"

namespace nuvndfregist {

struct ReadCall;

// NDFREG_E_CREATE_IF when the tax rate component cannot be created; its failures are raised as
// COM errors. The caller owns the recordset.
ado::RecordsetPtr ReadTaxRates(ReadCall& call);

}  // namespace nuvndfregist
