// The company information: the settings row with the own company's name lines, and the own
// company's record in force at a date.
#pragma once

#include "platform/components/ComponentCall.h"
#include "platform/components/interfaces/CompanyInterfaces.h"
#include "platform/components/interfaces/ComponentIds.h"

namespace components {

class CompanyInfoComponent : public com::Object<CompanyInfoComponent, ICompanyInfo> {
 public:
  static constexpr ComponentInfo kInfo{kClsidCompanyInfoComponent, "CompanyInfoComponent"};

  HRESULT GetCompanyInfo(ado::RecordsetPtr& rows) override;
  HRESULT GetOwnCompany(int32_t referenceDate, int32_t a, int32_t b, const std::string& text,
                        ado::RecordsetPtr& rows) override;
};

}  // namespace components
