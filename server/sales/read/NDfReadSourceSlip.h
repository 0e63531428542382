// A new sales slip proposed from an earlier slip (the body of GetNDfNMitNJuc): the source's
// header and lines are read through its slip table component, the source's projects loaded, and
// the header, line, tax line and total steps run on empty result layouts. Nothing is written to
// the database.
//
//   nDkbn      source           component                   header / lines   found by
//   90         estimate         EstimateSlipTableComponent  2013 / 2012      NMithDenno or NMithID
//   25         shipment         ShipmentSlipTableComponent  2043 / 2044      NSykhDenno or NSykhID
//   any other  order-table slip OrderSlipTableComponent     2010 / 2009      NJuchDenno or NJuchID
//              of that kind
//
// With a slip number the source is found by number and kind; with number 0 by the id in the
// caller's header (NDfhNMithID, NDfhNSykhID, NDfhNJuchID). NDfhResult of the answer: 0 built, 1
// nothing to take over (the source closed or completed, a project or line that cannot be taken,
// no line left), 2 the shipment dated after the sale.
#pragma once

#include <cstdint>

#include "platform/ado/Recordset.h"

namespace nuvndfregist {

struct ReadCall;

struct SourceSlipResult {
  ado::RecordsetPtr header;  // "NDfhResult", one row
  ado::RecordsetPtr lines;   // "NDfID": the taken lines and their tax lines
};

// Refusals (message stored in the call's error text): E_POINTER without a caller header;
// NDFREG_E_CREATE_IF when the source component cannot be created (and the steps' own);
// NDFREG_E_CREATE_SCHEMA when a result layout cannot be made; NDFREG_E_HEAD_INFO for an
// unreflected source. A source that does not exist fails as the recordset layer's COM error,
// as do the components' failures.
SourceSlipResult BuildFromSourceSlip(ReadCall& call, int16_t kind, int32_t number,
                                     const ado::RecordsetPtr& callerHeader);

}  // namespace nuvndfregist
