// The pieces both arrangements of the stock registration list share. The list is
//
//   <head> FROM NZms {INNER|RIGHT OUTER} JOIN ( <listed masters with the stock sub-select of the
//   fixed partner sh_oldid and the carried-over quantity of sh_transferday> ) AS <alias> ON ...
//   <supplier joins> [WHERE <location range> AND <NZmsHkbn range>] [ORDER BY <master code>]
//
// where the head is the select list (bRecord not 0, optionally "TOP n") or the row count.
#pragma once

#include <cstdint>
#include <string_view>

#include "querygen/builder/ConditionReader.h"
#include "querygen/builder/QCraftman.h"

namespace qgen {

// Sets the reference date (sh_stddate), then writes the head ("SELECT ", "TOP n" for
// sh_getcount n > 0, a blank and the columns; or the row count for bRecord 0) and
// "FROM NZms <join> ( " (RIGHT OUTER for sh_allrecord 1: unsaved master rows too).
void AddStockListHead(CQCraftman& q, int32_t bRecord, const ConditionReader& condition,
                      std::string_view columns);
// The carried-over row of the pair (kind 1, dated sh_transferday), joined to the stock rows.
void AddCarriedOverJoin(CQCraftman& q, const ConditionReader& condition);
// "AND " and the comparison of the master code with sh_basecode that starts the page: from the
// base code on (sh_baseinner 1) or after it, in the list's order (sh_dispranking 0 ascending).
// Nothing for a blank base code.
void AddPageStart(CQCraftman& q, const ConditionReader& condition, std::string_view codeColumn);
// The supplier valid at the reference date: an inner join keeping only the suppliers in the
// sh_shiirefrom … sh_shiireto range, or an outer join without one; then its name record.
void AddSupplierJoins(CQCraftman& q, const ConditionReader& condition);
// "WHERE " and the location range and the NZmsHkbn range (2-byte bounds only), whichever are set.
void AddStockFilters(CQCraftman& q, const ConditionReader& condition);
// "ORDER BY <column> ASC " for sh_dispranking 0, else "… DESC ".
void AddListOrder(CQCraftman& q, const ConditionReader& condition, std::string_view orderColumn);

}  // namespace qgen
