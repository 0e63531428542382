// The prices a party paid or was charged for a product on its latest earlier slips (the body of
// GetNDfDispPrice), one row of the layout "PriceUribi" per earlier line, at most five, the latest
// slips first:
//
//   column      line kind 0     line kind 1 or 2   other line kinds
//   PriceUribi  the slip date NDfhYmd1
//   PriceBaika  NDfTanka        NDfKingaku         not written
//   PriceGenka  NDfGentan       NDfGenka           not written
//   PriceZei    "非" when NDfTax is 0, else "抜" when NDfKomi is 0, else "込"
//   PriceHyo    NDfHyo
//   PriceMei    NDfMei
#pragma once

#include <cstdint>

#include "platform/ado/Recordset.h"

namespace nuvndfregist {

struct ReadCall;

// The party's earlier lines of the product on slips of the screen's side (kinds 25, 50, 80, 90:
// the sales slips; any other kind: the purchase slips). Null when there is none: the caller
// answers S_FALSE then. NDFREG_E_CREATE_IF when the sales slip table component cannot be
// created, NDFREG_E_CREATE_SCHEMA when the layout cannot be made; component failures are raised
// as COM errors.
ado::RecordsetPtr ReadPreviousPrices(ReadCall& call, int16_t kind, int32_t partyOldId,
                                     int32_t productOldId);

}  // namespace nuvndfregist
