// The sales slip header query by slip class (MakeNDfHeaderQuery): the header rows of NDfh (no
// lines, no archive) of one slip kind and of condition class 0 or 1, narrowed by slip class
// (nine flags, kinds 10 and 50), account class (two flags, kinds 10 and 20), slip date
// (sh_startdate, sh_enddate), slip number and the code ranges of party (kinds 10 and 20
// supplier, 50 and 60 customer), department and staff, each master valid at sh_enddate, or at
// each slip's own date when it is 0 (no upper bound). The kind opens the WHERE clause; the text
// is enclosed in "( … ) " and ordered by slip number, date and id.
//
// The class flags count only when they hold the 2-byte integer 1: a 4-byte 1 does not count.
//
//   flag  sh_kake sh_cash sh_card sh_other sh_other2 sh_kari sh_keiyaku sh_other3 sh_other4
//   class    0       1       2       3        4         5        6          8         9
//   flag  sh_kamoku_shire: account class 0; sh_kamoku_igai: account class 1
#pragma once

#include "querygen/reports/SlipRegist/proc/ProcBuilder.h"

namespace qproc {

void MakeNDfHeaderQuery(qgen::CQCraftman& q, int16_t kind, const qgen::ConditionReader& condition);

}  // namespace qproc
