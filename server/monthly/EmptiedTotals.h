// Rows a slip's take-back leaves empty. A row whose five amounts (NMonXuris, NMonXurig,
// NMonXuria, NMonXurij, NMonXuriz) a take-back brings to exactly 0 is removed instead of being
// kept as a zero row, so that a slip added and taken back leaves NMon as it was, rows and all.
// Both slip roads remove such rows in the same business call as the rest of their writes (the
// sales slip server's road through the database's additions, INMonSlipTotals::kRemoveEmptied);
// adding never removes a row, and neither does WriteNMonData.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "platform/ado/Recordset.h"

namespace nmon {

// True when every amount of the current row is 0 (EMPTY and NULL count as 0).
bool HoldsNoAmount(const ado::Recordset& row);

// Master ids by data kind.
using KeysByKind = std::map<int32_t, std::set<int32_t>>;

// Deletes, through NMonTableComponent's slip-totals writer and inside the caller's business call,
// the stored rows of `keys` (for one account kind and year-month) that hold no amount. Throws the
// component's failures as ComFailure.
void RemoveEmptiedRows(const std::string& userContext, int16_t accountKind, int32_t yearMonth,
                       const KeysByKind& keys);

}  // namespace nmon
