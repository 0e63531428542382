// The checklist reader: the slips of one kind that a checklist's search conditions select, one
// approval row per slip, and one slip with its lines as the checklist shows it.
#pragma once

#include <cstdint>

#include "platform/ado/Recordset.h"
#include "platform/com/Guid.h"
#include "platform/com/HResult.h"
#include "platform/com/Unknown.h"

namespace components {

class IChecklistReader : public com::IDispatch {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{70AE0CA7-DDFE-475C-B80D-DCBB24F4D45F}");

  // The approval rows (layout "chkh") of the slips of kind `kind` (50 sales, 10 purchase, 30
  // shipment) that the current row of `conditions` (layout "sh_checklist") selects, by slip date
  // and number: the slip date range sh_proceedsstart..sh_proceedsend and the number range
  // sh_denpstart..sh_denpend (an end of 0 or less leaves that range open); under
  // sh_inputdateflg 1 the input date range sh_startdate..sh_enddate; under sh_inputdispselect 1
  // the slips entered by user sh_selectuser (trimmed, compared whole); sh_approvaltype 1 only the
  // approved slips, 2 only those not approved. Every value is bound, never written into the
  // query. Live slips only (condition class 1). E_INVALIDARG for another kind or a conditions
  // set without a row; E_ACCESSDENIED for a caller who is no user of the company.
  virtual com::HRESULT GetApprovalList(int16_t kind, ado::Recordset* conditions,
                                       ado::RecordsetPtr& rows) = 0;

  // Slip `sh_id` of kind `kind` (the current row of `condition`, layout "sh_id"): its header
  // (layout "NDfhResult", one row) and its lines (layout "NDfID", in line-number order), with
  // the caller's rights over it (bit 1 it may be changed, bit 2 it may be deleted: both when the
  // caller's rights for the kind's program allow changes and the slip is no deleted version),
  // its state (bit 1 it was carried to the past tables) and its journal state (0: no journal
  // links here). E_FAIL when no slip of that kind has the id; E_ACCESSDENIED for a caller who is
  // no user of the company.
  virtual com::HRESULT GetSlip(int16_t kind, ado::Recordset* condition, int32_t& slipRight,
                               int32_t& slipStatus, int32_t& journalStatus,
                               ado::RecordsetPtr& header, ado::RecordsetPtr& lines) = 0;
};

}  // namespace components
