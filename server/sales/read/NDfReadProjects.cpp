/*
 * A slip family number picks a row of column names, and that row tells SlipProjectIds which header
 * and line columns hold project ids. CheckSlipProjects hands those ids to the call's project
 * manager, which loads its cache. ProjectsStartedBy and PutProject answer from that cache, so
 * CheckSlipProjects has to run before them.
 */
#include "server/sales/read/NDfReadProjects.h"

#include <array>
#include <string>
#include <string_view>

#include "platform/ado/Recordset.h"
#include "platform/com/Variant.h"
#include "server/framework/PJManager.h"
#include "server/framework/ProjectIds.h"
#include "server/sales/common/SalesRowValues.h"
#include "server/sales/read/NDfReadCall.h"

namespace nuvndfregist {
namespace {

struct FamilyColumns {
  std::string_view date;
  std::array<std::string_view, 2> header;
  std::array<std::string_view, 3> lines;
};

// Indexed by the family number, so the rows must stay in the order of the kFamily constants:
// kFamilyOrder is 2 and picks the NJuch row.
constexpr FamilyColumns kFamilies[] = {
    {"NDfhYmd1", {"NDfhPj2ID", "NDfhPj3ID"}, {"NDfPj1ID", "NDfPj2ID", "NDfPj3ID"}},
    {"NMithYmd1", {"NMithPj2ID", "NMithPj3ID"}, {"NMitdPj1ID", "NMitdPj2ID", "NMitdPj3ID"}},
    {"NJuchYmd1", {"NJuchPj2ID", "NJuchPj3ID"}, {"NJucdPj1ID", "NJucdPj2ID", "NJucdPj3ID"}},
    {"NSykhYmd1", {"NSykhPj2ID", "NSykhPj3ID"}, {"NSykdPj1ID", "NSykdPj2ID", "NSykdPj3ID"}},
};

const FamilyColumns& ColumnsOf(int16_t family) {
  if (family < 0 || family >= static_cast<int16_t>(std::size(kFamilies)))
    throw com::ComError(com::E_INVALIDARG, "Unknown slip family " + std::to_string(family));
  return kFamilies[family];
}

}  // namespace

std::vector<int32_t> SlipProjectIds(ado::Recordset& header, ado::Recordset& lines, int16_t family) {
  const FamilyColumns& columns = ColumnsOf(family);
  std::vector<int32_t> ids;
  framework::AppendProjectIds(header, columns.header, ids);
  framework::AppendProjectIds(lines, columns.lines, ids);
  return ids;
}

void CheckSlipProjects(ReadCall& call, ado::Recordset& header, ado::Recordset& lines,
                       int16_t family, int32_t endDate) {
  const FamilyColumns& columns = ColumnsOf(family);
  const std::vector<int32_t> ids = SlipProjectIds(header, lines, family);
  // Gathering the ids has left the header on its first row, and the date is read from there.
  call.projects.CheckProjectPeriod(call.userContext, ids, LongValue(header, columns.date), endDate);
}

bool ProjectsStartedBy(const ReadCall& call, const ado::Recordset& row, std::string_view prefix,
                       std::initializer_list<std::string_view> idColumns, int32_t date) {
  for (const std::string_view column : idColumns) {
    const int32_t id = ProjectIdValue(row, std::string(prefix) + std::string(column));
    // An id of 0 or below names no project and cannot fail the test, so a row without projects
    // answers true.
    if (id <= 0)
      continue;
    const framework::ProjectRecord* project = call.projects.FindProject(id);
    // A project starting on the date itself counts as started; one missing from the cache fails
    // like one that starts later.
    if (project == nullptr || project->startDate > date)
      return false;
  }
  return true;
}

void PutProject(const ReadCall& call, ado::Recordset& row, int32_t projectId, std::string_view id,
                std::string_view code, std::string_view name) {
  const framework::ProjectRecord* project = call.projects.FindProject(projectId);
  row.SetValue(id, com::Variant(project != nullptr ? project->id : int32_t{0}));
  SetText(row, code, project != nullptr ? project->code : std::string());
  SetText(row, name, project != nullptr ? project->name : std::string());
}

}  // namespace nuvndfregist
