// The order slip list (MakeNJucListQuery, one row per detail line with every column of NJuch and
// NJucd) and check list (MakeNJucCheckListQuery, one row per slip with the chkh_… columns and the
// close state, the sticky-noted lines joined by a left outer join). Both narrow by slip kind,
// order kinds (kind 85 only), approval state, slip date (sh_proceedsstart/end), slip number,
// input date and input user, and order by sh_dispmode. The list continues the ON clause of its
// inner join; the check list's kind opens a WHERE.
#pragma once

#include "querygen/reports/SlipRegist/proc/ProcBuilder.h"

namespace qproc {

void MakeNJucListQuery(qgen::CQCraftman& q, int16_t kind, const qgen::ConditionReader& condition);
void MakeNJucCheckListQuery(qgen::CQCraftman& q, int16_t kind,
                            const qgen::ConditionReader& condition);

}  // namespace qproc
