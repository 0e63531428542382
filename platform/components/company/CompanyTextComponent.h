// The own company's printed texts (interfaces/CompanyInterfaces.h, ICompanyText). Reads only.
#pragma once

#include "platform/components/ComponentCall.h"
#include "platform/components/interfaces/CompanyInterfaces.h"
#include "platform/components/interfaces/ComponentIds.h"

namespace components {

// Answers each call with a new recordset of the same text fields, holding one row or none. It
// keeps no state between calls, and the argument one does not affect the result.
class CompanyTextComponent : public com::Object<CompanyTextComponent, ICompanyText> {
 public:
  static constexpr ComponentInfo kInfo{kClsidCompanyTextComponent, "CompanyTextComponent"};

  HRESULT GetCompanyText(int32_t date, int32_t one, int32_t kind, int32_t index,
                         ado::RecordsetPtr& rows) override;
};

}  // namespace components
