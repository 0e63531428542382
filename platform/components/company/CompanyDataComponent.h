// The company settings row and the company's accounting terms.
#pragma once

#include "platform/components/ComponentCall.h"
#include "platform/components/interfaces/CompanyInterfaces.h"
#include "platform/components/interfaces/ComponentIds.h"

namespace components {

// Serves ICompanyData by reads alone and keeps no state between calls, so they may come in any
// order. The first argument of GetCodeSettings and the date of GetSoshikiSettings are accepted for
// the interface but do not affect the rows.
class CompanyDataComponent : public com::Object<CompanyDataComponent, ICompanyData> {
 public:
  static constexpr ComponentInfo kInfo{kClsidCompanyDataComponent, "CompanyDataComponent"};

  HRESULT GetTerms(int32_t kind, ado::RecordsetPtr& rows) override;
  HRESULT GetCompanySettings(ado::RecordsetPtr& rows) override;
  HRESULT GetCodeSettings(int32_t a, int32_t classNumber, const std::string& group, int32_t date,
                          ado::RecordsetPtr& rows) override;
  HRESULT GetSoshikiSettings(int32_t date, ado::RecordsetPtr& rows) override;
};

}  // namespace components
