// One customer as of a date (NTmsm).
#pragma once

#include "platform/components/ComponentCall.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/MasterInterfaces.h"

namespace components {

class CustomerLookupComponent : public com::Object<CustomerLookupComponent, ICustomerLookup> {
 public:
  static constexpr ComponentInfo kInfo{kClsidCustomerLookupComponent, "CustomerLookupComponent"};

  HRESULT ReadCustomer(int32_t customerOldId, int32_t date, ado::RecordsetPtr& rows) override;
  HRESULT ReadCustomerByCode(const std::string& code, int32_t date,
                             ado::RecordsetPtr& rows) override;
};

}  // namespace components
