// The header's department and projects 2 and 3 as the clerk leaves their fields: looked up in
// their masters at the slip date and taken into the header with their names. A bulk-order slip
// keeps the department and projects of the orders it gathers: a change is refused and the stored
// code comes back.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "client/order/FormPieces.h"

namespace j5240 {

class MasterAccess;

class HeaderCodeEntry {
 public:
  static constexpr int32_t kUnknownDepartment = 1794, kUnknownProject = 5367,
                           kProjectNotStarted = 5415, kProjectEnded = 5416;
  static constexpr const char* kBulkOrderDepartment = "一括発注伝票は部門の変更はできません。";
  static constexpr const char* kBulkOrderProject = "一括発注伝票はプロジェクトの変更はできません。";

  struct ProjectRow {
    int32_t id = 0;
    std::string code, name;
  };
  // Project `code` of class `group` ("100" the line's, "200", "300") for a slip dated `date`;
  // nullopt after the refusal was said (unknown, not started, ended and not kept). Throws
  // com::ComError.
  static std::optional<ProjectRow> LookUpProject(MasterAccess& masters,
                                                 const slipkit::ScreenMessages& messages,
                                                 const std::string& code, const char* group,
                                                 int32_t date);

  HeaderCodeEntry(FormPieces pieces, MasterAccess& masters) : p_(pieces), masters_(masters) {}

  // False keeps the input in the field (an unknown code, a project the clerk does not keep).
  bool CommitDepartmentCode();
  // `item` 8 (project 2) or 9 (project 3).
  bool CommitHeaderProjectCode(int32_t item);

 private:
  FormPieces p_;
  MasterAccess& masters_;
};

}  // namespace j5240
