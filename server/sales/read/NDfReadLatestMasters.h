// Bringing a slip the entry screen holds up to date with the current masters (the body of
// GetLatestNDfMst): the slip's projects are loaded into the call's project cache, the header is
// refreshed by its kind, then the lines on the header's dates. The client's recordsets are read
// only (their cursors move); the answer is two new recordsets of the same layouts.
//
//   header kind     header refresh
//   10, 20          supplier side (NDfReadLatestSupplier.h)
//   30, 50, 60      customer side (NDfReadLatestCustomer.h)
//   any other       completion slip (NDfReadCompletionHeader.h)
//   lines           NDfReadLatestLines.h, with NDfhYmd1 and NDfhYmd3 of the header's first row
#pragma once

#include "platform/ado/Recordset.h"

namespace nuvndfregist {

struct ReadCall;

namespace latest {

struct LatestSlip {
  ado::RecordsetPtr header;  // "NDfhResult", on its first row
  ado::RecordsetPtr lines;   // "NDfID", on its first row; null when the client sent no lines
};

// The slip `header` (layout "NDfhResult") with its `lines` (layout "NDfID") as the masters hold
// them on its dates. Refusals (the message stored in the call's error text):
// NDFREG_E_CREATE_SCHEMA when a result layout cannot be made, NDFREG_E_HEAD_INFO or
// NDFREG_E_DITL_INFO when a refresh answers a failure code, and the refreshes' own refusals;
// an empty header, a missing column and component failures are raised as COM errors.
LatestSlip RefreshSlip(ReadCall& call, ado::Recordset& header, ado::Recordset& lines);

}  // namespace latest
}  // namespace nuvndfregist
