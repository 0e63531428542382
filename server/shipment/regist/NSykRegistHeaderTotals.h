// The stored header totals of a shipment slip are what its written lines give, never what the
// client sent: the server writes the lines itself (tax lines completed or added, the included-tax
// adjustment lines made afresh, lines left as offered not written), so a client cannot know them
// in advance, and the sales slips invoicing the shipment and the shipment lists read the header.
//
//   NSykhKingaku1   the amount    the lines' NSykdKingaku, tax lines (NSykdMkbn 7) left out
//   NSykhKingaku2   the tax       the tax lines' NSykdSotozei; 0 under the tax method NSykhTax 4
//   NSykhKingaku3   the included  the adjustment lines' NSykdUchizei (NSykdMkbn 7, NSykdKomi 1:
//                   tax           the included tax settled per rate for the slip) where the slip
//                                 has any, else the other lines' NSykdUchizei
//
// NSykhKingaku4, what is in transit, is the line build's own (NSykRegistLineBuild.h).
#pragma once

#include "platform/ado/Recordset.h"
#include "platform/com/Currency.h"
#include "server/shipment/common/ShipmentCall.h"

namespace nuvnsykregist::regist {

// Writes the three totals of `lines` (the built NSykd rows) into the header's current row and
// updates it; the lines' cursor stays. NSYKREG_E_DITL_INFO with the screens' text 1805 when the
// amount, or the amount with the tax, lies outside ±9,999,999,999.
void SetHeaderTotals(const ShipmentCall& call, ado::Recordset& header, ado::Recordset& lines);

// What SetHeaderTotals adds up of the lines, for a maker of lines that adds them up as it makes
// them (the line build) and hands them over instead of a walk.
struct LineSums {
  com::Currency amount;       // the lines' NSykdKingaku but tax lines'
  com::Currency ownIncluded;  // their NSykdUchizei
  com::Currency tax;          // the tax lines' NSykdSotozei
  com::Currency adjustments;  // the adjustment lines' NSykdUchizei
  bool adjusted = false;      // the lines have adjustment lines
};
void SetHeaderTotals(const ShipmentCall& call, ado::Recordset& header, const LineSums& sums);

}  // namespace nuvnsykregist::regist
