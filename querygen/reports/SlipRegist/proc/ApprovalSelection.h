// The approval selections of the estimate, shipment and arrangement slips (no dated master, so
// no reference date):
//   BuildNMitApprovalList / BuildNSykApprovalList            one row per detail line; the
//       estimate opens a WHERE with its slip kind, the shipment continues the ON clause
//   BuildNMitApprovalCheckList / BuildNSykApprovalCheckList  one row per slip (chkh_… columns,
//       left outer join of the sticky-noted lines); the slip kind opens the WHERE
//   BuildHanTehaiApprovalList   the purchase-order lines (kind 85) of arrangement slips, for the
//       order-received kind 86; no kind and no approval condition, the slip date opens the WHERE
// Conditions in order: slip kind, approval state, slip date, slip number, input date, input
// user, then the ORDER BY of sh_dispmode.
#pragma once

#include "querygen/reports/SlipRegist/proc/ProcBuilder.h"

namespace qproc {

void BuildNMitApprovalList(qgen::CQCraftman& q, int16_t kind,
                           const qgen::ConditionReader& condition);
void BuildNSykApprovalList(qgen::CQCraftman& q, int16_t kind,
                           const qgen::ConditionReader& condition);
void BuildNMitApprovalCheckList(qgen::CQCraftman& q, int16_t kind,
                                const qgen::ConditionReader& condition);
void BuildNSykApprovalCheckList(qgen::CQCraftman& q, int16_t kind,
                                const qgen::ConditionReader& condition);
void BuildHanTehaiApprovalList(qgen::CQCraftman& q, int16_t kind,
                               const qgen::ConditionReader& condition);

}  // namespace qproc
