// The detail lines (layout "NSykdID") of a stored shipment slip: one row per stored line, in the
// stored order (NSykdEda), the line's own values carried and the fields that mirror masters taken
// as valid at the slip date:
//
//   NSykdNSmsmScd                  the product's code; "" when the product has no row then
//   NSykdNSmsmZkbn                 the product's stock kind; 0 without a row and on a tax line
//                                  (kind 7)
//   NSykdNSmsmKomi, ReducedTax…    the product's; 0 without a row
//   NSykdNEmsCode                  goods lines (kind 0): the warehouse's code, or, when it has no
//                                  row then, the default warehouse's ("0000"), whose id replaces
//                                  NSykdNEmsSoOldID; other kinds ""
//   NSykdPj1..3 ID, Code, Name     the call's project cache (an id not cached gives 0, "", "")
//   NSykdTaxCodeKbn                the kind of NSykdTaxCode in the tax code master
//
// Products and warehouses come from one list query each for the whole slip, the tax codes from
// one query, the default warehouse from one query when a line needs it.
#pragma once

#include "server/shipment/common/ShipmentFwd.h"

namespace nuvnsykregist::read {

// Appends to `result` (an empty "NSykdID" layout) one row per row of `stored` (the slip's stored
// lines, query 2044); `header` is the filled header record on its row (its NSykhYmd1 the
// reference date). Fills the call's product and warehouse caches. REQUIRES: the call's project
// cache holds the slip's projects. Refusals: NSYKREG_E_CREATE_IF when the product or warehouse
// list cannot be created; NSYKREG_E_MST_NOT_EXIST when a goods line needs the default warehouse
// and none is valid at the slip date. Any other failure (the tax code master included) is raised
// as its COM error. A slip without lines answers no row and asks no master for products.
void FillDetailResult(const ShipmentCall& call, ado::Recordset& result, ado::Recordset& stored,
                      const ado::Recordset& header);

}  // namespace nuvnsykregist::read
