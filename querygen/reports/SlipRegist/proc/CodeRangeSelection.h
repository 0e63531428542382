// Code-range selections: the header and detail rows of the slips of a period, chosen by slip
// date (sh_startdate, sh_enddate), slip number (sh_denpstart, sh_denpend) and the code ranges of
// department (sh_bumcodefrom/to), staff (sh_chargefrom/to), product (sh_shohinfrom/to) and party
// (sh_codefrom/to). A master is joined only when its range has a bound that is not blank, valid
// at sh_enddate, or, when sh_enddate is 0 (no upper bound), at each slip's own date.
//
// Shape: the head; condition class, kind, date and number inside the ON clause of the detail
// join; the master joins (department, staff, product, party); one WHERE with the code conditions
// (party, product, staff, department); then the family's closing and its ORDER BY.
//
//   family          party range                         product join / condition   closing
//   sales           customer 30, 50, 60; supplier 10, 20 10, 30, 50, 70 / 10, 30, 50  archive union
//   order-received  customer 80; supplier 85            every kind                  "( ... ) "
//   estimate        customer                            every kind                  "( ... ) "
//   shipment        customer                            every kind                  none
#pragma once

#include "querygen/reports/SlipRegist/proc/ProcBuilder.h"

namespace qproc {

void BuildNDfCodeRangeSelection(qgen::CQCraftman& q, int16_t kind,
                                const qgen::ConditionReader& condition);
void BuildNJucCodeRangeSelection(qgen::CQCraftman& q, int16_t kind,
                                 const qgen::ConditionReader& condition);
void BuildNMitCodeRangeSelection(qgen::CQCraftman& q, int16_t kind,
                                 const qgen::ConditionReader& condition);
void BuildNSykCodeRangeSelection(qgen::CQCraftman& q, int16_t kind,
                                 const qgen::ConditionReader& condition);

}  // namespace qproc
