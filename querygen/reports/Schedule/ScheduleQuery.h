// The schedule text: for each party of statement kind N (2 customers' billing statements with
// NTmsm, 0 suppliers' payment statements with NRmsm), the statement due in the period (the one
// with the latest closing date NSstTo among those whose date NSstKaibi lies from sh_startdate to
// sh_enddate) beside the party's newest statement, when the due one's method NSstKai is among
// those switched on; with the party's master data valid at sh_enddate and up to two keys
// (ScheduleKeys.h), ordered by Key1Code, Key2Code, NSstKaibi, MstCode.
//
// Shape: SELECT <outer columns> FROM ( SELECT <due and newest columns> FROM ( <each party's
// statement due> ) NSST_FROMTO INNER JOIN ( <each party's newest> ) NSST_NEW ON ( <same party> )
// WHERE <kind, period, methods> ) NSST INNER JOIN ( SELECT <key 1> <key 2> <master columns> FROM
// <party master> MST_BASE <key joins> [WHERE <key 1 range>] ) MST ON ( <same party, valid> )
// ORDER BY ... Another kind is refused with E_INVALIDARG: it has no party master.
#pragma once

#include <cstdint>
#include <string>

namespace qgen {

class ConditionReader;

// Reads sh_enddate, sh_dispcash, sh_disppayment, sh_dispsetoff, sh_dispcheck, sh_dispnote,
// sh_startdate, sh_koumoku1_type, sh_koumoku2_type, sh_hani1to_type, sh_hani1from_type.
std::string MakeScheduleQuery(const ConditionReader& condition, int16_t statementKind);

}  // namespace qgen
