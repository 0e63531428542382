/*
 * Loads the projects a slip names into a map and answers questions about them from there.
 * CheckProjectPeriod has to run first, since FindProject and IsClassEnabled read only the map and
 * never query. A project that was not found and one shut out by the end date look the same
 * afterwards: both are simply not in the map.
 */
#include "server/framework/PJManager.h"

#include <algorithm>

#include "platform/ado/Recordset.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/com/ComPtr.h"
#include "platform/com/Text.h"
#include "platform/com/Variant.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/components/interfaces/MasterQueryNumbers.h"
#include "platform/tools/NumericValues.h"
#include "platform/tools/RegistrySettings.h"
#include "server/framework/ComFailure.h"

namespace framework {
namespace {

constexpr int32_t kInclusive = -1;

// Null and empty columns become an empty string, which for the class code means that
// IsClassEnabled answers true.
std::string TrimmedText(const ado::Recordset& rows, std::string_view column, size_t width) {
  const com::Variant value = rows.GetValue(column);
  if (value.IsNull() || value.IsEmpty())
    return std::string();
  return com::text::Left(com::text::TrimRightBlanks(value.ToText()), width);
}

// The client's per-program switch of a project class code under a key text: 0 enables the
// class; anything else, the absent value (-1) included, does not.
constexpr int32_t kSwitchAbsent = -1;

}  // namespace

void CPJManager::CheckProjectPeriod(const std::string& userContext,
                                    const std::vector<int32_t>& projectIds, int32_t /*slipDate*/,
                                    int32_t endDateBound) {
  // Filled aside and moved into projects_ at the very end, so an exception on the way leaves the
  // earlier projects in place.
  std::map<int32_t, ProjectRecord> loaded;
  // Without ids the component is not even created, and the cache ends up holding just the id 0.
  if (!projectIds.empty()) {
    // Sorting brings equal ids together for unique to remove, so 7, 3, 7 adds conditions for 3 and
    // 7 only. The work is done on a copy because the caller's list is const.
    std::vector<int32_t> ids = projectIds;
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());

    com::ComPtr<components::IMasterQuery> master;
    CheckComResult(com::CreateInstance(components::kClsidProjectMasterComponent, master));
    if (!master)
      throw ComFailure(com::E_POINTER, std::nullopt);
    components::QueryConditionsPtr query;
    CheckComResult(master->CreateQuery(components::kQueryProjects, query));
    for (const int32_t id : ids)
      CheckComResult(query->AddAlternative("PjID", com::Variant(id), kInclusive));
    // A bound of 0 adds no date condition, so projects are then loaded whatever their end date.
    if (endDateBound != 0)
      CheckComResult(query->AddLowerBound("PjEndDate", com::Variant(endDateBound), kInclusive));
    ado::RecordsetPtr rows;
    CheckComResult(master->OpenRecordset(query.get(), userContext, 3, 0, 1, rows));

    if (rows) {
      for (rows->MoveFirst(); !rows->IsEOF(); rows->MoveNext()) {
        ProjectRecord record;
        record.id = nuvtools::LongValue(*rows, "PjID");
        record.code = TrimmedText(*rows, "PjCode", ProjectRecord::kCodeLength);
        record.name = TrimmedText(*rows, "PjName", ProjectRecord::kNameLength);
        record.classCode = TrimmedText(*rows, "PjPjClassCode", ProjectRecord::kClassCodeLength);
        record.startDate = nuvtools::LongValue(*rows, "PjStartDate");
        loaded.insert_or_assign(record.id, std::move(record));
      }
    }
  }
  // A slip field holding 0 (no project) always finds a record.
  loaded.insert_or_assign(0, ProjectRecord{});
  projects_ = std::move(loaded);
}

// The pointer leads into the map and is no longer valid after the next successful load, which
// replaces the whole map.
const ProjectRecord* CPJManager::FindProject(int32_t projectId) const {
  const auto found = projects_.find(projectId);
  return found == projects_.end() ? nullptr : &found->second;
}

bool CPJManager::IsClassEnabled(int32_t projectId, int32_t classIndex) const {
  const ProjectRecord* project = FindProject(projectId);
  if (project == nullptr)
    return false;
  constexpr std::string_view kKeys[] = {"100", "200", "300"};
  // The range test keeps the index inside the array; another index gets an empty key instead of
  // reading past its end.
  const std::string_view key =
      classIndex >= 0 && classIndex < 3 ? kKeys[classIndex] : std::string_view();
  // Tested before the switch is read, so the record for id 0, whose class code is empty, counts as
  // enabled for every class index.
  if (project->classCode.empty())
    return true;
  return nuvtools::ProgramSwitch(project->classCode, key, kSwitchAbsent) == 0;
}

}  // namespace framework
