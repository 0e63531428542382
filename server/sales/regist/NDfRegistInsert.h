// The insert road of a sales-side slip (purchase 10, payment 20, goods issue 30, sales 50, deposit
// 60, transfer 70): the client's header and lines are checked against the company's dates and
// the masters under the program lock of the slip kind, built into the rows that are written (the
// header with its number and condition class, the line records), written with the journal slips
// and the offset slip, and their effects applied: the linked order and shipment slips, related
// data, stock and monthly totals. Every write runs inside the calling method's business call, so
// a failure anywhere leaves nothing behind once the frame's vote aborts it.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/ado/Recordset.h"
#include "platform/com/HResult.h"

namespace nuvndfregist {

struct RegistCall;

namespace regist {

// What the method hands to the road (the client's recordsets may be null).
struct InsertRequest {
  int16_t slipKind = 0;
  ado::Recordset* header = nullptr;
  ado::Recordset* details = nullptr;
  int16_t updateJournalNumber = 0;  // a number the client chose moves the series up to it
  std::string_view computerName;
  std::string_view programClass;
  int16_t vendorType = 0;
};

// Runs the road; the written header (one row, NDfhID, NDfhDenno, NDfhConditionClass as stored)
// goes to `written`. Answers the code of the last effect step that gave one (S_OK, or a success
// code of a component). Refusals are thrown with their text stored: NDFREG_E_RSCOUNT for a
// missing or empty header or lines, and for a slip all of whose lines are left out
// (kNothingToWriteMessage); NDFREG_E_PRG_LOCK, NDFREG_E_INVALID_SIWAKE_DATE, NDFREG_E_DF_CONNECT,
// NDFREG_E_MST_NOT_EXIST, NDFREG_E_INVALID_DATE, NDFREG_E_DITL_INFO (remaining quantities); the
// pre-write check's own code without a text; those of the called steps unchanged.
com::HRESULT InsertSlip(const RegistCall& call, const InsertRequest& request,
                        ado::RecordsetPtr& written);

// The lines written for a new slip: BuildDetailRows (with the tax code table for a sales or
// purchase slip; a payment or deposit slip's lines by class).
ado::RecordsetPtr BuildDetailSet(const RegistCall& call, int16_t slipKind, ado::Recordset& header,
                                 ado::Recordset& details, std::string_view programClass,
                                 int16_t vendorType);

}  // namespace regist
}  // namespace nuvndfregist
