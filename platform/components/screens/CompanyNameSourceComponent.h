// The company names of the delivery-note settings (ICompanyNames), from the own company's
// record.
#pragma once

#include "platform/components/ComponentCall.h"
#include "platform/components/interfaces/CompanyNameInterfaces.h"

namespace components {

class CompanyNameSourceComponent : public com::Object<CompanyNameSourceComponent, ICompanyNames> {
 public:
  static constexpr ComponentInfo kInfo{kClsidCompanyNameSource, "CompanyNameSource"};
  HRESULT GetCompanyName(int32_t a, int32_t b, int32_t c, int32_t number,
                         ado::RecordsetPtr* rows) override;
};

}  // namespace components
