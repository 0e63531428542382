/*
 * Builds an unsaved shipment slip in stages: read the source slip, make empty layouts, load the
 * projects, fill the header, then the lines, tax lines and totals. A stage that finds nothing to
 * ship ends the road with a header that carries the refusal, not with an error.
 */
#include "server/shipment/read/NSykReadFromSource.h"

#include "platform/com/Variant.h"
#include "server/shipment/NSykRegistResults.h"
#include "server/shipment/common/ShipmentCall.h"
#include "server/shipment/read/NSykReadSourceHeader.h"
#include "server/shipment/read/NSykReadSourceLines.h"
#include "server/shipment/read/NSykReadSourceTaxLines.h"

namespace nuvnsykregist::read {

BuiltSlip BuildFromOrderOrEstimate(const ShipmentCall& call, int16_t kind,
                                   ado::Recordset* callerHeader) {
  // The null test has to come first, as the other two use the pointer. The row checked here is the
  // caller's current one; the recordset is not moved.
  if (callerHeader == nullptr || callerHeader->IsEOF() || callerHeader->IsBOF())
    call.Refuse(NSYKREG_E_RSCOUNT, kTextNoRecords);
  const SourceSlip source = ReadSourceSlip(call, kind, *callerHeader);
  BuiltSlip slip{EmptyLayout(call, "NSykhResult"), EmptyLayout(call, "NSykdID")};
  LoadSourceProjects(call, kind, source);
  // Returns the slip with its lines still empty.
  if (FillHeaderFromSource(call, kind, *callerHeader, *source.header, *slip.header) != kBuilt)
    return slip;
  slip.header->MoveFirst();
  source.header->MoveFirst();
  BuildDetailsFromSource(call, kind, *slip.header, *source.header, *source.lines, *slip.lines);
  slip.header->MoveFirst();
  // Totals are summed after the tax lines are added, so SumHeaderTotals works on the complete set
  // of lines. Swapping the two would hide the tax lines from it.
  if (slip.lines->RecordCount() > 0) {
    AddTaxLines(*slip.header, *slip.lines);
    SumHeaderTotals(*slip.header, *slip.lines);
    slip.lines->MoveFirst();
  } else {
    // The header was already filled as built, so its result is overwritten here, and Update stores
    // the change in the row.
    slip.header->SetValue("NSykhResult", com::Variant(kRefused));
    slip.header->Update();
  }
  return slip;
}

}  // namespace nuvnsykregist::read
