#include "platform/components/screens/ProjectClassesComponent.h"

#include "platform/components/query/QueryConditions.h"
#include "platform/database/Database.h"

namespace components {

HRESULT ProjectClassesComponent::GetProjectClasses(int32_t, int32_t, const std::string&,
                                                   const std::string&, ado::RecordsetPtr& rows) {
  rows = nullptr;
  return ComponentCall::Run(kInfo, kIid, [&] {
    auto query = com::MakeObject<QueryConditions>(kInfo, QuerySource::ForTable("PjClass"), false);
    ComponentCall::Check(query->SortBy("PjClassCode"));
    rows = query->Open(*database::Database::ThreadSession());
    return com::S_OK;
  });
}

}  // namespace components
