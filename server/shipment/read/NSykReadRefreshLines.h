// The lines of a slip the screen holds, given back with the values they mirror from the masters
// read again at the slip date; quantities, prices, amounts, costs, taxes, rates, rounding, links
// and flags travel as sent (nothing is recomputed):
//
//   tax lines (kind 7)   keep their product code, stock kind and warehouse code; their product's
//                        tax-included and reduced-rate flags are 0
//   other lines          the product's code, stock kind, tax-included and reduced-rate flags
//                        when it has a row and is valid at the date (kind 4 products always
//                        are); otherwise NSykdNSmsmScd "" (the sign to enter the product again)
//                        and those flags as sent
//   goods lines (0)      the warehouse's code; a warehouse without a row takes the default one
//                        ("0000"), whose id replaces NSykdNEmsSoOldID; other kinds keep their
//                        warehouse code as sent
//   every line           projects 1 to 3 from the call's project cache (an id not cached gives
//                        0, "", ""); NSykdTaxCodeKbn the kind of NSykdTaxCode in the tax code
//                        master, or as sent for a code the master does not hold
#pragma once

#include "server/shipment/common/ShipmentFwd.h"

#include <cstdint>

namespace nuvnsykregist::read {

// Appends to `out` (an empty "NSykdID" layout) one row per row of `lines`, in order, at `date`.
// REQUIRES: the call's project cache holds the slip's projects. Refusals: NSYKREG_E_CREATE_IF
// when the product or warehouse list cannot be created; NSYKREG_E_MST_NOT_EXIST when a goods line
// needs the default warehouse and none is valid at the date. A field either layout lacks and
// failures of the masters (the tax code master included) are raised as COM errors.
void RefreshDetailsFromMasters(const ShipmentCall& call, ado::Recordset& out, ado::Recordset& lines,
                               int32_t date);

}  // namespace nuvnsykregist::read
