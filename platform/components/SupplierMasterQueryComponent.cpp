/*
 * Hands a list of supplier ids and a date range to MasterVersions::Read, where count must be the
 * length of ids. The user context and the flag are unnamed and do not affect the rows.
 */
#include "platform/components/SupplierMasterQueryComponent.h"

#include "platform/components/MasterVersions.h"

namespace components {

HRESULT SupplierMasterQueryComponent::ReadSuppliers(const std::string& /*userContext*/,
                                                    int32_t count, const int32_t* ids,
                                                    int32_t fromDate, int32_t toDate,
                                                    int32_t /*flag*/, ado::RecordsetPtr& rows) {
  rows = nullptr;
  return ComponentCall::Run(kInfo, ISupplierPeriodReader::kIid, [&] {
    rows = MasterVersions::Read(kInfo, "NRmsm", "NRmsmOldID", count, ids, fromDate, toDate);
    return com::S_OK;
  });
}

}  // namespace components
