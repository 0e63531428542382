// The cost price of a sales-side line, when it is not taken over from the party's latest line.
// The party's cost switch Genka chooses the source:
//
//   Genka                          source                                       fallback
//   0, 1                           the product master's cost NSmsmGen           -
//   3, ordinary product (kind 0)   the valuation figure of NSmsmHyoka            NSmsmGen when
//                                  (0 NZkkn2Stan, 1 NZkkn2Sou, 2 NZkkn2Ztan,      none or not
//                                  3 NZkkn2MAtan, other: none)                  above 0
//   any other                      the stock standard cost NZkknStan of the     NSmsmGen when
//                                  product over all warehouses                  none or exactly 0
//
// The cost then follows the line's tax-included flag (the product not taxed: unchanged; slip
// tax setting 0: a tax-included master cost loses its tax), with the purchase-side reduced rate.
#pragma once

#include "platform/com/Currency.h"

namespace nuvndfregist {

struct ProductLine;

// NDFREG_E_CREATE_IF when the stock master reader cannot be created; a missing stock valuation
// query component fails as the COM error E_POINTER; component failures pass as COM errors.
com::Currency GetCostPrice(ProductLine& line);

}  // namespace nuvndfregist
