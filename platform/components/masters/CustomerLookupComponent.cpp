/*
 * Looks up a customer by old id or by code, leaving both reads to PartnerVersions with
 * kCustomerMaster as the master to read.
 */
#include "platform/components/masters/CustomerLookupComponent.h"

#include "platform/components/masters/PartnerVersions.h"

namespace components {

HRESULT CustomerLookupComponent::ReadCustomer(int32_t customerOldId, int32_t date,
                                              ado::RecordsetPtr& rows) {
  // `date` is passed as both ends of the range, which narrows the read to one day.
  return ReadPartnerVersions(kInfo, ICustomerLookup::kIid, kCustomerMaster, 1, &customerOldId, date,
                             date, rows);
}

HRESULT CustomerLookupComponent::ReadCustomerByCode(const std::string& code, int32_t date,
                                                    ado::RecordsetPtr& rows) {
  return ReadPartnerByCode(kInfo, ICustomerLookup::kIid, kCustomerMaster, code, date, rows);
}

}  // namespace components
