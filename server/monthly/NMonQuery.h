// The monthly totals query shared by the reads and the writes: the conditions and the sort order
// that a key type, account kind, data kind, id and pair of year-months put on a query over NMon
// (table 2014).
//
//   argument        condition
//   accountKind     NMonKkbn = k, for k 0 to 2 only
//   dataKind        NMonDkbn = d, for a data kind of the table (IsDataKind) only
//   id (>= 0)       key type with bit 1: NMonOldID = id
//                   else bit 2: NMonOldID = id, for data kinds with a master id only
//                   else bit 4: NMonOldID2 = id
//   y1, y2          y1 > 0 and (y2 <= 0 or y2 == y1): NMonYm = y1; y1 <= 0 < y2: NMonYm = y2;
//                   otherwise both positive: NMonYm from the smaller to the larger; none positive:
//                   no condition
//   sort            bit 2: "NMonKkbn, NMonYm, NMonOldID2", else "NMonKkbn, NMonYm, NMonOldID"
#pragma once

#include <cstdint>

#include "server/framework/FieldTables.h"

namespace components {
class IQueryConditions;
}

namespace nmon {

// The data kinds of NMon: 0, 10, 20, 31-36, 41-43, 51, 52, 60, 71, 72, 80.
bool IsDataKind(int32_t dataKind);
// The data kinds whose rows carry a master id: all of the above but 0.
bool HasMasterId(int32_t dataKind);

// Sets the conditions and the sort order on `query`. Throws the query's failure as ComFailure.
void BuildNMonQuery(components::IQueryConditions& query, int32_t keyType, int32_t accountKind,
                    int32_t dataKind, int32_t id, int32_t firstYm, int32_t lastYm);

// The field table of NMon for the field-table writers (generated with the schema): the key
// columns and the five amounts are copied on insert and update; NMonUpdateTime is left to the
// table component.
using framework::GetNMonFieldTable;

}  // namespace nmon
