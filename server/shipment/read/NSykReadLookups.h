// The six lookups of the shipment screen that the sales slip reader answers (the customer,
// product rows, tax rate table, last prices, stock, credit limit): each creates the sales slip
// reader NUVOSVR.NUVONDfRead for the call, passes its arguments on in their order and hands out
// the recordset it answers with its result code (a success code other than S_OK included). A
// failure of the sales slip reader is raised as its COM error, with the error information it set;
// one that cannot be created is NSYKREG_E_CREATE_IF.
#pragma once

#include <cstdint>

#include "platform/com/ComPtr.h"
#include "platform/com/HResult.h"
#include "platform/com/Unknown.h"
#include "server/shipment/read/NSykReadFwd.h"

namespace nuvnsykregist::read {

using DispatchPtr = com::ComPtr<com::IDispatch>;

// What the sales slip reader answered: its recordset (the caller's) and its success code.
struct Lookup {
  DispatchPtr rows;
  com::HRESULT hr = com::S_OK;
};

Lookup GetCustomerRows(const ShipmentCall& call, int16_t kind, int32_t customerOldId, int16_t staff,
                       int16_t department, int32_t date);
// `conditions` is the screen's condition row, a recordset or null (passed on as it is).
Lookup GetProductRows(const ShipmentCall& call, int16_t kind, com::IDispatch* conditions,
                      int32_t date);
Lookup GetTaxRates(const ShipmentCall& call);
Lookup GetDisplayPrices(const ShipmentCall& call, int16_t kind, int32_t customerOldId,
                        int32_t productOldId);
Lookup GetDisplayStock(const ShipmentCall& call, int32_t productOldId, int32_t warehouseOldId,
                       int32_t date);
// Always as a shipment slip (kind 25), whatever kind the header gives.
Lookup GetCreditLimit(const ShipmentCall& call, com::IDispatch* header, com::IDispatch* lines);

}  // namespace nuvnsykregist::read
