// The approval list of completion slips, which the sales dispatcher serves for slip kind 95. A
// completion slip is a sales-family slip of kind 10 paid by method 1; its line 0 of line kind 0
// carries the completed item, and the kind-30 slips of method 1 whose NDfhNMithID holds its
// NDfhOldID belong to it. One row per completion slip and linked line:
//   HEADH/HEADD  the completion slip and its item line   h_… columns   slots 1, 2
//   DITLH/DITLD  the linked slips and their lines         d_… columns   slots 3, 4 (outer joins)
// The member statement is written once with its four table slots and repeated for the four
// pairings of current and archive tables, joined by "UNION " (which drops repeated rows), then
// ordered once by sh_dispmode. Its conditions (request state under the alias HEADH, slip date,
// slip number, input date, input user) form one WHERE that the first present condition opens.
#pragma once

#include "querygen/reports/SlipRegist/proc/ProcBuilder.h"

namespace qproc {

void BuildHanKanseiApprovalList(qgen::CQCraftman& q, int16_t kind,
                                const qgen::ConditionReader& condition);

}  // namespace qproc
