// The five lookups of the order slip entry screen that the sales slip reader NUVOSVR.NUVONDfRead
// answers (framework::SalesReaderLookups: the party, product rows, tax rate table, last prices,
// stock). The screen is handed the recordset; the sales reader's success code is not the
// method's. One that cannot be created is NJUCREG_E_CREATE_IF.
#pragma once

#include "server/framework/SalesReaderLookups.h"
#include "server/order/common/OrderCall.h"
#include "server/sales/NDfReadInterface.h"

namespace nuvnjucregist::read {

using SalesLookups = framework::SalesReaderLookups<nuvndfregist::INUVONDfRead, OrderCall>;

SalesLookups Lookups(const OrderCall& call);

}  // namespace nuvnjucregist::read
