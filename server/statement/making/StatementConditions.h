// The statement condition record and the mapped condition record the statement query component
// reads (layouts in common/StatementLayouts.h).
//
//   mapped field         value
//   sh_dkbn              the statement kind (2-byte): 2 billing, 0 payment
//   sh_requestday        SH_Smb (copied)
//   sh_contangodate      NZanDate of the side's latest balance dated before SH_Kikan_Start
//                        (copied), or the 4-byte 0 when there is none
//   sh_startdate         SH_Kikan_Start (copied)
//   sh_enddate           SH_Kikan_End (copied)
//   sh_enddateex         40001231 (4-byte): after every slip
//   sh_requestcode_from  SH_Code_Start (copied)
//   sh_requestcode_to    SH_Code_End (copied)
//   sh_ocdoldid          SH_Ocd_OldID (copied)
//   sh_paper_type        billing only: the 2-byte 0 when SH_Keitai is 3 or SH_Out is 0 (flags),
//                        otherwise SH_Only (copied)
//   sh_paper_no          billing only: SH_Yosi (copied)
//   sh_order             2-byte: 0 when SH_Bunrui (flag) is 0, else 1
//   sh_nkn               SH_Inji3 (copied)
//   sh_stddate           SH_Kikan_End (copied)
//
// The balance's date is "before the start" so that a slip dated on the first day of the period
// always belongs to the period and never to the carried-over balance.
#pragma once

#include <cstdint>

#include "platform/com/Unknown.h"
#include "platform/rs/CWrapRs.h"
#include "server/statement/common/StatementCall.h"

namespace nsst {

// The current row of the caller's condition record copied into a new record of the layout
// "SH_Keitai". E_POINTER (a COM error) when `pSiji` is null or no recordset; NSST_E_BAD_CONDITION
// with message 859 when it holds no row (a record count of -1, unknown, passes).
nuvrs::CWrapRs CopyConditionRecord(framework::ErrorText& errorText, com::IDispatch* pSiji);

// NSST_E_BAD_CONDITION with message 859 unless `kind` is 0 or 2.
void CheckStatementKind(framework::ErrorText& errorText, int16_t kind);

// The mapped condition record of `condition` (one row, on it). Raises the balance component's
// failures (E_POINTER when it or its query is missing) and the recordsets' errors.
nuvrs::CWrapRs MapStatementConditions(const StatementCall& call, int16_t kind,
                                      const nuvrs::CWrapRs& condition);

}  // namespace nsst
