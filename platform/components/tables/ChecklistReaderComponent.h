// The checklist reader (IChecklistReader): the approval rows of a checklist's conditions and one
// slip with its lines, read from the sales slip tables (NDfh, NDf) that hold the sales,
// purchase and shipment slips alike.
#pragma once

#include "platform/components/ComponentCall.h"
#include "platform/components/interfaces/ChecklistInterfaces.h"
#include "platform/components/interfaces/ComponentIds.h"

namespace components {

class ChecklistReaderComponent : public com::Object<ChecklistReaderComponent, IChecklistReader> {
 public:
  static constexpr ComponentInfo kInfo{kClsidChecklistReader, "ChecklistReader"};

  com::HRESULT GetApprovalList(int16_t kind, ado::Recordset* conditions,
                               ado::RecordsetPtr& rows) override;
  com::HRESULT GetSlip(int16_t kind, ado::Recordset* condition, int32_t& slipRight,
                       int32_t& slipStatus, int32_t& journalStatus, ado::RecordsetPtr& header,
                       ado::RecordsetPtr& lines) override;
};

}  // namespace components
