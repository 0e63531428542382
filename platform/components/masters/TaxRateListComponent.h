// The tax-rate code list a slip screen keeps from its start: every row of the tax code table.
#pragma once

#include "platform/components/ComponentCall.h"
#include "platform/components/interfaces/TaxRateListInterfaces.h"

namespace components {

class TaxRateListComponent : public com::Object<TaxRateListComponent, ITaxRateList> {
 public:
  static constexpr ComponentInfo kInfo{kClsidTaxRateList, "TaxRateListComponent"};

  HRESULT GetRateList(const std::string& a, const std::string& b, int32_t c, int32_t d, int32_t e,
                      int32_t f, int32_t g, ado::RecordsetPtr& rows) override;
};

}  // namespace components
