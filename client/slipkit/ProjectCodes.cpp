/*
 * Finds a project by code within its group and answers with its columns, with a refusal message
 * or, after the clerk's no, with neither.
 */
#include "client/slipkit/ProjectCodes.h"

#include "client/common/MasterKeys.h"
#include "client/common/NUVOMaster2.h"
#include "client/slipkit/HeaderValues.h"
#include "platform/com/Variant.h"

namespace slipkit {

ProjectAnswer LookUpProjectCode(nuvclient::CNUVOMaster2& projects, const std::string& code,
                                const char* group, std::optional<int32_t> startDate,
                                int32_t slipDate, const std::function<bool()>& keepEnded) {
  projects.ClearRefWndFilter();
  const ado::RecordsetPtr rows =
      projects.GetMasterByGroupCode(nuvclient::masters::kByCode, com::Variant(code), group, -1);
  if (!rows || NoRow(*rows))
    return {.refusal = kUnknownProject};
  rows->MoveFirst();
  if (startDate && *startDate < ColumnInt(*rows, "PjStartDate"))
    return {.refusal = kProjectNotStarted};
  // A slip dated on the end date itself already counts as past the project's end. keepEnded runs
  // last and only for such a project, so the clerk is not asked about one that is refused anyway.
  if (slipDate >= ColumnInt(*rows, "PjEndDate") && !keepEnded())
    return {};
  return {.taken = true,
          .id = ColumnInt(*rows, "PjID"),
          .code = ColumnText(*rows, "PjCode"),
          .name = ColumnText(*rows, "PjName")};
}

}  // namespace slipkit
