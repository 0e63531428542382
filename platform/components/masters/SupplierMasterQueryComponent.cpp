/*
 * Reads the versions of `count` suppliers between two dates by handing the list to
 * ReadPartnerVersions with kSupplierMaster; the user context and the flag have no effect on the
 * answer.
 */
#include "platform/components/masters/SupplierMasterQueryComponent.h"

#include "platform/components/masters/PartnerVersions.h"

namespace components {

HRESULT SupplierMasterQueryComponent::ReadSuppliers(const std::string& /*userContext*/,
                                                    int32_t count, const int32_t* ids,
                                                    int32_t fromDate, int32_t toDate,
                                                    int32_t /*flag*/, ado::RecordsetPtr& rows) {
  return ReadPartnerVersions(kInfo, ISupplierPeriodReader::kIid, kSupplierMaster, count, ids,
                             fromDate, toDate, rows);
}

}  // namespace components
