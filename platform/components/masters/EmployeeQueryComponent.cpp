/*
 * Builds an employee query with its reference date already set and hands it over unopened,
 * refusing any kind but 0.
 */
#include "platform/components/masters/EmployeeQueryComponent.h"

namespace components {

HRESULT EmployeeQueryComponent::GetQuery(int32_t kind, int32_t referenceDate,
                                         QueryConditionsPtr& query) {
  query = nullptr;
  return ComponentCall::Run(kInfo, IEmployeeQuery::kIid, [&] {
    if (kind != 0)
      ThrowFailure(com::E_INVALIDARG, "No employee query of kind " + std::to_string(kind));
    auto conditions =
        com::MakeObject<QueryConditions>(kInfo, QuerySource::ForTable("Employee"), false);
    ComponentCall::Check(conditions->SetReferenceDate(referenceDate));
    // Assigned last, so a refused date leaves the caller with null, not a half-built query.
    query = conditions;
    return com::S_OK;
  });
}

}  // namespace components
