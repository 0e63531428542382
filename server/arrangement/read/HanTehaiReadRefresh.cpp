/*
 * Builds fresh copies of a client's header and lines and looks their masters up again, reading
 * from the client's recordsets without changing their values.
 */
#include "server/arrangement/read/HanTehaiReadRefresh.h"

#include "platform/ado/AppendRow.h"
#include "platform/tools/NumericValues.h"
#include "server/arrangement/common/ArrangementCall.h"
#include "server/arrangement/common/HanTehaiLayouts.h"
#include "server/arrangement/read/HanTehaiReadMasters.h"

namespace nuvhantehai::read {

RefreshedSlip RefreshSlip(const ArrangementCall& call, ado::Recordset* header,
                          ado::Recordset* lines) {
  if (header == nullptr || header->IsBOF() || header->IsEOF())
    call.Refuse(HANTEHAI_E_RSCOUNT, kTextRecordCount);
  RefreshedSlip slip;
  slip.header = MakeHeaderRecordset(call);
  const ado::RecordsetPtr refreshedLines = MakeDetailRecordset(call);
  const int32_t slipDate = nuvtools::LongValue(*header, "HanTehaiYmd1");
  const int32_t slipId = nuvtools::LongValue(*header, "HanTehaiID");

  // The client's values are copied first so that the looked-up ones replace them. The result of
  // FillHeaderMasters is not needed, since refresh mode has no path that returns false.
  ado::AppendRow(*slip.header, [&](ado::Recordset& row) {
    CopyRowByName(*header, row);
    FillHeaderMasters(call, *header, row, MasterMode::Refresh);
  });
  slip.header->MoveFirst();
  if (lines != nullptr && !(lines->IsBOF() && lines->IsEOF())) {
    FillDetailMasters(call, *lines, *refreshedLines, slipDate, slipId);
    // FillDetailMasters leaves the lines at their end, so they are put back on their first row for
    // the caller.
    lines->MoveFirst();
  }
  if (refreshedLines->RecordCount() > 0) {
    refreshedLines->MoveFirst();
    slip.lines = refreshedLines;
  }
  return slip;
}

}  // namespace nuvhantehai::read
