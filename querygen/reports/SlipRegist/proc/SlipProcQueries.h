// The processing selections of the slip query object: the bodies of its four
// Set…GetProcCondition methods. Each takes the slip kind, the processing type nType and the
// caller's condition recordset (its current row; may be null), picks the one builder that nType
// (and for a few types the slip kind) names, lets it write one statement into a fresh query
// builder and returns that text. The object stores the text as its query text.
//
//   SetNDfGetProcCondition   0 by id, 1 by customer, 2 billing, 3 by supplier, 4 approval list
//                            (kind 95: completion list), 5 code ranges, 6 approval check list,
//                            7 headers by slip class
//   SetNJucGetProcCondition  0 by id (kind 86: by arrangement slip), 1 open lines of an order
//                            date, 2 list (kind 86: arrangement list), 3 code ranges, 4 check list
//   SetNMitGetProcCondition  0 by id, 1 lines by customer, 2 approval list, 3 code ranges,
//                            4 approval check list
//   SetNSykGetProcCondition  0 by id, 1 lines by customer, 4 approval list, 5 code ranges,
//                            6 approval check list
//
// Returns: the statement. Throws E_INVALIDARG for an nType the method does not list (negative
// values included), without touching the recordset, which may then be null, and for a slip kind
// the chosen builder writes nothing for.
// Throws com::ComError, and returns nothing, when the recordset cannot be read: E_POINTER for a
// null recordset with a listed nType, the recordset's own code (ADO_E_ITEMNOTFOUND,
// ADO_E_NOCURRENTRECORD, ...) for a field the builder reads and the row cannot give, and
// E_INVALIDARG for a condition text that is not valid UTF-8. The caller keeps its previous text.
// The recordset is read, never moved or changed.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ado/Recordset.h"
#include "querygen/reports/SlipRegist/proc/ProcBuilder.h"

namespace qproc {

std::string SetNDfGetProcCondition(int16_t nNDfhDkbn, int16_t nType,
                                   const ado::RecordsetPtr& pCondition);
std::string SetNJucGetProcCondition(int16_t nNJuchDkbn, int16_t nType,
                                    const ado::RecordsetPtr& pCondition);
std::string SetNMitGetProcCondition(int16_t nNMithDkbn, int16_t nType,
                                    const ado::RecordsetPtr& pCondition);
std::string SetNSykGetProcCondition(int16_t nNSykhDkbn, int16_t nType,
                                    const ado::RecordsetPtr& pCondition);

// The builder that each method reaches for the kind and nType; null for an unlisted nType.
ProcBuilder NDfProcBuilder(int16_t kind, int16_t nType);
ProcBuilder NJucProcBuilder(int16_t kind, int16_t nType);
ProcBuilder NMitProcBuilder(int16_t kind, int16_t nType);
ProcBuilder NSykProcBuilder(int16_t kind, int16_t nType);

}  // namespace qproc
