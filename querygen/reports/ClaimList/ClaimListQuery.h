// The statement list text: the statements of one kind (2 customers' billing statements with the
// customer master NTmsm, 0 suppliers' payment statements with the supplier master NRmsm) of
// exactly one statement period that bill, receive or sell anything, with the party's code and up
// to two keys (the party's classes, its staff member or that member's department).
//
// Shape: SELECT <keys, party, statement columns> FROM NSst NSST <party joins> <department join>
// WHERE <kind, amounts> AND <period> [AND <billing or payment day>] [AND <key 1 range>]
// ORDER BY Key1Code, Key2Code, NSstMstCode
// Another kind is refused with E_INVALIDARG: it has no party master to select from.
#pragma once

#include <cstdint>
#include <string>

namespace qgen {

class ConditionReader;

// Reads sh_enddate, sh_goto_type, sh_betu_type, sh_startdate, the day of the kind
// (sh_requestday for 2, sh_paymentday for 0), sh_hani1to_type, sh_hani1from_type.
std::string MakeClaimListQuery(const ConditionReader& condition, int16_t kind);

}  // namespace qgen
