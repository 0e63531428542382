// The selling price of a product for a customer, when it is not taken over from the party's
// latest line:
//
//   1. the price agreed in the price master for the party and product (NPmsTanka not 0) wins,
//      fitted to the product's unit-price digits; no rate is applied to it;
//   2. otherwise the master column of the party's price rank Bno (0 NSmsmHyo, 1-5 NSmsmBai1-5,
//      6 the cost NSmsmGen with the purchase-side reduced flag, other: 0), unless a group rate
//      (KakeRate not 0) is registered for the party and the product's rate group: then the
//      standard price NSmsmHyo;
//   3. the price is brought into the line's tax convention (every price, also a price-master
//      one);
//   4. a price not from the price master gets the group rate, else the party's own rate Kake.
//
// A rate is a percentage (80: 80 per cent of the price); 0 means no rate. The rated price is
// rounded to the product's unit-price digits, halves away from zero, and a result at or above
// the limit of those digits becomes 0:
//
//   digits 0, product kind 0: 1,000,000,000   digits 0, other kinds: 10,000,000,000
//   digits 1: 1,000,000.0   digits 2: 1,000,000.00   other digits: 100,000,000
#pragma once

#include <cstdint>

#include "platform/ado/Recordset.h"
#include "platform/com/Currency.h"

namespace nuvndfregist {

struct ProductLine;

// The price master's agreed prices of the line's product (result NSmsmOldID) and the rate
// master's rates of its rate group (master NSmsmKakeGroupOldID) for partner `party` on `side`
// (2 customers, 0 suppliers), at the line's reference date. NDFREG_E_CREATE_IF when a master
// reader cannot be created; a failure is raised as its COM error, an answer without a recordset
// as E_POINTER.
struct PartyPrices {
  ado::RecordsetPtr prices;
  ado::RecordsetPtr rates;
};
PartyPrices ReadPartyPrices(ProductLine& line, int16_t side, int32_t party);

// The unit price; `flag` (the line's tax-included flag, in and out) changes where the tax
// convention converts the price. NDFREG_E_CREATE_IF when the price or the rate master reader
// cannot be created; their failures are raised as COM errors.
com::Currency GetSalesUnitPrice(ProductLine& line, int16_t& flag);

// `price` with `rate` (percent; 0 none) applied at `digits` decimals, bounded as above.
com::Currency ApplyPriceRate(com::Currency price, int16_t rate, int16_t productKind,
                             int16_t digits);

}  // namespace nuvndfregist
