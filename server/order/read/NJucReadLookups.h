// The five lookups of the order slip entry screen that the sales slip reader answers (the party,
// product rows, tax rate table, last prices, stock): each creates the sales slip reader
// NUVOSVR.NUVONDfRead for the call, passes its arguments on in their order and hands out the
// recordset it answers. A failure of the sales slip reader is raised as its COM error, with the
// error information it set; one that cannot be created is NJUCREG_E_CREATE_IF.
#pragma once

#include <cstdint>

#include "platform/com/ComPtr.h"
#include "platform/com/Unknown.h"

namespace nuvnjucregist {

struct OrderCall;

namespace read {

using DispatchPtr = com::ComPtr<com::IDispatch>;

DispatchPtr GetPartnerRows(const OrderCall& call, int16_t kind, int32_t partnerOldId, int16_t staff,
                           int16_t department, int32_t date);
// `conditions` is the screen's condition row, a recordset or null (passed on as it is).
DispatchPtr GetProductRows(const OrderCall& call, int16_t kind, com::IDispatch* conditions,
                           int32_t date);
DispatchPtr GetTaxRates(const OrderCall& call);
DispatchPtr GetDisplayPrices(const OrderCall& call, int16_t kind, int32_t partnerOldId,
                             int32_t productOldId);
DispatchPtr GetDisplayStock(const OrderCall& call, int32_t productOldId, int32_t warehouseOldId,
                            int32_t date);

}  // namespace read
}  // namespace nuvnjucregist
