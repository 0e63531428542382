// Check lists of the slip query object: the header row that a slip check list shows for one slip
// (in the chkh_… columns all check lists share), and the deletion tables, the slips of one kind
// up to a cut-off date that a deletion run works through.
#pragma once

#include <cstdint>
#include <string>

namespace qgen {

class ConditionReader;

// One sales slip from the current or the archive tables; kind 95 is a completion slip (kind 10
// with NDfhHoho 1), every other kind is looked up as itself with NDfhHoho 0.
std::string MakeNDfOneCheckListHeader(int16_t kind, int32_t id);
std::string MakeNJucOneCheckListHeader(int16_t kind, int32_t id);
std::string MakeNSykOneCheckListHeader(int16_t kind, int32_t id);
std::string MakeNMitOneCheckListHeader(int16_t kind, int32_t id);

// Slips of the kind dated up to the cut-off date (inclusive) and within the slip-number range
// sh_denpstart..sh_denpend (open ends at 0), ordered by id. Read as numbers: the cut-off date
// (sh_orderbefore, sh_estimatebefore, sh_shipmentbefore), sh_denpend, sh_denpstart; for shipment
// kind 25 also sh_closeddenp and, when that is 0, sh_shipmentdenp (both 0: only slips whose end
// date flag is still 0).
std::string MakeNJucDeletionTable(const ConditionReader& condition, int16_t kind);
std::string MakeNMitDeletionTable(const ConditionReader& condition, int16_t kind);
std::string MakeNSykDeletionTable(const ConditionReader& condition, int16_t kind);

}  // namespace qgen
