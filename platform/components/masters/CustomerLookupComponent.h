// One customer as of a date (NTmsm).
#pragma once

#include "platform/components/ComponentCall.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/MasterInterfaces.h"
#include "platform/components/masters/PartnerVersions.h"

namespace components {

// The two reads differ only in their key, old id or code; both take one reference date and answer
// through `rows`.
class CustomerLookupComponent : public com::Object<CustomerLookupComponent, ICustomerLookup> {
 public:
  static constexpr ComponentInfo kInfo{kClsidCustomerLookupComponent, "CustomerLookupComponent"};

  HRESULT ReadCustomer(int32_t customerOldId, int32_t date, ado::RecordsetPtr& rows) override {
    // The address of the parameter serves as an id array of length 1, so the count and the pointer
    // must change together. The pointer is good only until this method returns.
    return ReadPartnerVersions(kInfo, ICustomerLookup::kIid, kCustomerMaster, 1, &customerOldId,
                               date, date, rows);
  }
  HRESULT ReadCustomerByCode(const std::string& code, int32_t date,
                             ado::RecordsetPtr& rows) override {
    return ReadPartnerByCode(kInfo, ICustomerLookup::kIid, kCustomerMaster, code, date, rows);
  }
};

}  // namespace components
