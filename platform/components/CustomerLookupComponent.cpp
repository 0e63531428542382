#include "platform/components/CustomerLookupComponent.h"

#include "platform/components/MasterVersions.h"

namespace components {

HRESULT CustomerLookupComponent::ReadCustomer(int32_t customerOldId, int32_t date,
                                              ado::RecordsetPtr& rows) {
  rows = nullptr;
  return ComponentCall::Run(kInfo, ICustomerLookup::kIid, [&] {
    rows = MasterVersions::Read(kInfo, "NTmsm", "NTmsmOldID", 1, &customerOldId, date, date);
    return com::S_OK;
  });
}

}  // namespace components
