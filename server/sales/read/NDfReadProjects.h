// The projects of one slip, loaded into the call's project cache before a reader writes project
// codes and names: every project id the slip's header rows (classifications 2 and 3) and lines
// (classifications 1 to 3) name, as the project master holds them.
//
//   family  slip                  date column  header columns          line columns
//   0       sales slip            NDfhYmd1     NDfhPj2ID, NDfhPj3ID    NDfPj1ID .. NDfPj3ID
//   1       estimate              NMithYmd1    NMithPj2ID, NMithPj3ID  NMitdPj1ID .. NMitdPj3ID
//   2       order-received slip   NJuchYmd1    NJuchPj2ID, NJuchPj3ID  NJucdPj1ID .. NJucdPj3ID
//   3       shipment slip         NSykhYmd1    NSykhPj2ID, NSykhPj3ID  NSykdPj1ID .. NSykdPj3ID
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "server/sales/read/NDfReadFwd.h"

namespace nuvndfregist {

inline constexpr int16_t kFamilySales = 0;
inline constexpr int16_t kFamilyEstimate = 1;
inline constexpr int16_t kFamilyOrder = 2;
inline constexpr int16_t kFamilyShipment = 3;

// The project ids of the slip: per header row then per line, each id that is a 4-byte integer
// of at least 1 (duplicates kept). Both recordsets are left on their first row. Throws
// E_INVALIDARG for a family outside 0 to 3 and the recordsets' errors.
std::vector<int32_t> SlipProjectIds(ado::Recordset& header, ado::Recordset& lines, int16_t family);

// Replaces the call's project cache with the projects among the slip's ids that the master
// holds (and, when `endDate` is not 0, whose end date is not before it); the cache then also
// finds id 0 as no project. The header's date (read from its current row) is passed on and not
// used. Both recordsets are left on their first row. Failures of the project master are raised
// as its COM errors.
void CheckSlipProjects(ReadCall& call, ado::Recordset& header, ado::Recordset& lines,
                       int16_t family, int32_t endDate);

// Whether every project the row names in its columns `prefix` + each of `idColumns` (project ids
// above 0) is in the call's project cache and has started by `date`.
bool ProjectsStartedBy(const ReadCall& call, const ado::Recordset& row, std::string_view prefix,
                       std::initializer_list<std::string_view> idColumns, int32_t date);
// Writes the project `projectId` of the call's project cache into `row`'s `id`, `code` and `name`
// columns (the texts cut to their columns); a project the cache lacks reads as no project: id 0,
// empty texts.
void PutProject(const ReadCall& call, ado::Recordset& row, int32_t projectId, std::string_view id,
                std::string_view code, std::string_view name);

}  // namespace nuvndfregist
