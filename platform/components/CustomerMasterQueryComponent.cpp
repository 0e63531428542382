#include "platform/components/CustomerMasterQueryComponent.h"

#include "platform/components/MasterVersions.h"

namespace components {

HRESULT CustomerMasterQueryComponent::ReadCustomers(const std::string& /*userContext*/,
                                                    int32_t count, const int32_t* ids,
                                                    int32_t fromDate, int32_t toDate,
                                                    int32_t /*flag*/, ado::RecordsetPtr& rows) {
  rows = nullptr;
  return ComponentCall::Run(kInfo, ICustomerPeriodReader::kIid, [&] {
    rows = MasterVersions::Read(kInfo, "NTmsm", "NTmsmOldID", count, ids, fromDate, toDate);
    return com::S_OK;
  });
}

}  // namespace components
