// The projects one slip names, loaded into the reader's project cache before any project field of
// the slip is read: classifications 2 and 3 on each header row, 1 to 3 on each line. Every road
// that answers a slip (reading a stored slip, refreshing one from the masters, building one from
// an estimate) loads once per call, so the cache always holds the slip being answered.
#pragma once

#include <cstdint>
#include <vector>

#include "server/order/common/OrderFwd.h"

namespace nuvnjucregist::read {

// Which columns carry the projects and the slip date.
enum class ProjectColumns {
  Order,     // NJuchPj2ID, NJuchPj3ID; NJucdPj1ID to NJucdPj3ID; NJuchYmd1
  Estimate,  // NMithPj2ID, NMithPj3ID; NMitdPj1ID to NMitdPj3ID; NMithYmd1
};

// The project ids of `header` (every row) and `lines` (every row), in that order: only values held
// as 4-byte integers greater than 0 count (an id stored as another type is no project);
// duplicates kept. Both recordsets are left on their first rows; an empty one gives no id.
std::vector<int32_t> CollectProjectIds(ado::Recordset& header, ado::Recordset& lines,
                                       ProjectColumns columns);

// Reloads `projects` with the projects `header` and `lines` name (CollectProjectIds), whatever
// their periods; the slip date (the date column of the header's first row) is handed on and does
// not narrow them. REQUIRES: the header has a row; without one the recordset layer's error is
// raised. A column either recordset lacks, and a failing project master, raise their COM
// errors; the cache is then unchanged.
void LoadSlipProjects(const OrderCall& call, framework::CPJManager& projects,
                      ado::Recordset& header, ado::Recordset& lines, ProjectColumns columns);

}  // namespace nuvnjucregist::read
