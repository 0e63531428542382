// The sales slip approval selections, over the current and the archive tables at once:
//   BuildNDfApprovalList       every detail line of every matching slip, the header's columns
//                              repeated on each (inner join; conditions in the ON clause unless
//                              the request state opens a WHERE)
//   BuildNDfApprovalCheckList  one row per slip with the check-list columns chkh_… (left outer
//                              join of the sticky-noted lines; every condition in the WHERE that
//                              the slip kind opens)
// Kind 95 (completion slips) never reaches the list (see CompletionApprovalList.h); the check
// list serves it as header kind 10 with payment method 1.
#pragma once

#include "querygen/reports/SlipRegist/proc/ProcBuilder.h"

namespace qproc {

void BuildNDfApprovalList(qgen::CQCraftman& q, int16_t kind,
                          const qgen::ConditionReader& condition);
void BuildNDfApprovalCheckList(qgen::CQCraftman& q, int16_t kind,
                               const qgen::ConditionReader& condition);

}  // namespace qproc
