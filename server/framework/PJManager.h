// CPJManager: the cache of the projects one slip names, which the master checks ask whether a
// project exists (and has not ended) and whether its project class is enabled for the program.
// Every load replaces the cache; the id 0 (no project) is always found, as an empty record.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace framework {

// One loaded project; texts trimmed and cut to their fields' widths (16, 40 and 3 UTF-16 units).
struct ProjectRecord {
  static constexpr size_t kCodeLength = 16;
  static constexpr size_t kNameLength = 40;
  static constexpr size_t kClassCodeLength = 3;

  int32_t id = 0;         // PjID
  std::string code;       // PjCode
  std::string name;       // PjName
  std::string classCode;  // PjPjClassCode
  int32_t startDate = 0;  // PjStartDate, yyyymmdd
};

class CPJManager {
 public:
  // Empty until the first load: not even the id 0 is found.
  CPJManager() = default;
  virtual ~CPJManager() = default;

  // Reloads the cache with the projects among `projectIds` (duplicates allowed) that exist and,
  // when `endDateBound` is not 0, whose PjEndDate is not before it, read through the outside
  // ProjectMasterComponent (query 86). `slipDate` is accepted and not used. Throws ComFailure
  // when the component cannot be created or a query call fails; the cache is then unchanged.
  void CheckProjectPeriod(const std::string& userContext, const std::vector<int32_t>& projectIds,
                          int32_t slipDate, int32_t endDateBound);

  // The cached project, or null.
  const ProjectRecord* FindProject(int32_t projectId) const;

  // Whether the project's class is enabled for class index 0, 1 or 2 (keys "100", "200",
  // "300"): false for a project not cached; true for an empty class code; otherwise the client's
  // per-program switch of the class code under that key, 0 meaning enabled.
  bool IsClassEnabled(int32_t projectId, int32_t classIndex) const;

 private:
  std::map<int32_t, ProjectRecord> projects_;
};

}  // namespace framework
