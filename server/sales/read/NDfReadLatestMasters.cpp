/*
 * Brings a whole slip up to date in a fixed sequence: projects, header, then lines. RefreshHeader
 * chooses the refresh by the kind on the header's current row, and RefreshSlip turns a failure
 * code from either refresh into a raised refusal.
 */
#include "server/sales/read/NDfReadLatestMasters.h"

#include "server/sales/NDfRegistResults.h"
#include "server/sales/common/SalesFailures.h"
#include "server/sales/common/SalesRowValues.h"
#include "server/sales/read/NDfReadCall.h"
#include "server/sales/read/NDfReadCompletionHeader.h"
#include "server/sales/read/NDfReadLatestCustomer.h"
#include "server/sales/read/NDfReadLatestLines.h"
#include "server/sales/read/NDfReadLatestSupplier.h"
#include "server/sales/read/NDfReadLookupParts.h"
#include "server/sales/read/NDfReadProjects.h"

namespace nuvndfregist::latest {
namespace {

com::HRESULT RefreshHeader(ReadCall& call, ado::Recordset& result, ado::Recordset& header) {
  switch (ShortValue(header, "NDfhDkbn")) {
    case 10:
    case 20:
      return RefreshSupplierHeader(call, result, header);
    case 30:
    case 50:
    case 60:
      return RefreshCustomerHeader(call, result, header);
    default:
      return RefreshWarehouseHeader(call, result, header);
  }
}

}  // namespace

LatestSlip RefreshSlip(ReadCall& call, ado::Recordset& header, ado::Recordset& lines) {
  // Goes first because the refreshes below take project codes and names from the call's cache.
  CheckSlipProjects(call, header, lines, kFamilySales, 0);

  LatestSlip slip;
  slip.header = EmptyLayout(call, "NDfhResult");
  if (com::FAILED(RefreshHeader(call, *slip.header, header)))
    RaiseStep(call.errorText, NDFREG_E_HEAD_INFO, kHeaderInfoMessage);
  // A refresh that walks the header leaves its cursor behind the last row; the two dates below are
  // read from the first.
  header.MoveFirst();
  if (slip.header->RecordCount() > 0)
    slip.header->MoveFirst();
  // Returning here leaves `slip.lines` null, which tells the caller that there were no lines.
  if (lines.RecordCount() <= 0)
    return slip;

  slip.lines = EmptyLayout(call, "NDfID");
  const int32_t arrival = LongValue(header, "NDfhYmd3");
  const int32_t date = LongValue(header, "NDfhYmd1");
  if (com::FAILED(RefreshDetailLines(call, *slip.lines, lines, date, arrival)))
    RaiseStep(call.errorText, NDFREG_E_DITL_INFO, kDetailInfoMessage);
  slip.lines->MoveFirst();
  return slip;
}

}  // namespace nuvndfregist::latest
