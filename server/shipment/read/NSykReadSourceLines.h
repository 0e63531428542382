// The lines of a shipment slip taken over from an order-received slip or an estimate: one
// "NSykdID" row per source line that can be shipped, numbered from 0, its product and warehouse
// as valid at the shipment date (a goods line whose warehouse is gone takes the product's, or,
// when that is no active warehouse either, the default warehouse "0000"), its projects, its
// rates, prices and tax by the steps of NSykReadSourceLineTax, and, for an order line, the
// quantity still to ship.
//
//   skipped   finished order lines (NJucdSumiFlg 1) and tax lines (kind 7)
//   refused   a product without a row or outside a class period at the shipment date (kind 4
//             products pass), a project unknown or not started, a line beyond the 200 a slip
//             holds: NSykhResult 1 in the header, the lines before it kept
//   to ship   an order goods line: its quantity less what was delivered (NJucdRuikei +
//             NJucdHaraiRuikei), amounts prorated; a line delivered beyond its quantity has
//             nothing left (0); a return line (negative quantity) ships what is left of it,
//             down to 0 when more was taken back, never a positive quantity
#pragma once

#include <cstdint>

#include "platform/ado/Recordset.h"
#include "server/shipment/common/ShipmentFwd.h"

namespace nuvnsykregist::read {

inline constexpr int32_t kMaxSlipLines = 200;

// Appends the lines to `out` (an empty "NSykdID" layout) for the new header on its row (its
// NSykhMotoDenpYmd written by the base date setting) from the source header on its first row and
// the source lines in line order. REQUIRES: the call's project cache holds the source's projects.
// Refusals: NSYKREG_E_CREATE_IF when a component cannot be created; NSYKREG_E_MST_NOT_EXIST when
// a goods line needs the default warehouse and none is valid, or a line's tax kind has no rate
// at the shipment date. Recordset and component failures are their COM errors.
void BuildDetailsFromSource(const ShipmentCall& call, int16_t kind, ado::Recordset& header,
                            ado::Recordset& sourceHeader, ado::Recordset& sourceLines,
                            ado::Recordset& out);

}  // namespace nuvnsykregist::read
