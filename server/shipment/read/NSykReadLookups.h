// The six lookups of the shipment screen that the sales slip reader NUVOSVR.NUVONDfRead answers
// (framework::SalesReaderLookups: the customer, product rows, tax rate table, last prices, stock,
// credit limit), handed out with the sales reader's result code (a success code other than S_OK
// included). One that cannot be created is NSYKREG_E_CREATE_IF. The credit limit is always asked
// as a shipment slip (kind 25), whatever kind the header gives.
#pragma once

#include "server/framework/SalesReaderLookups.h"
#include "server/sales/NDfReadInterface.h"
#include "server/shipment/common/ShipmentCall.h"

namespace nuvnsykregist::read {

using SalesLookups = framework::SalesReaderLookups<nuvndfregist::INUVONDfRead, ShipmentCall>;

SalesLookups Lookups(const ShipmentCall& call);

}  // namespace nuvnsykregist::read
