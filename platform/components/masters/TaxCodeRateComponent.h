// The rate of a tax code at a date (TaxRate).
#pragma once

#include "platform/components/ComponentCall.h"
#include "platform/components/interfaces/CompanyInterfaces.h"
#include "platform/components/interfaces/ComponentIds.h"

namespace components {

// Only `taxCode` and `date` shape the answer; the other inputs are there because an override has
// to match the signature in ITaxCodeRate. The rows come back with the latest start first.
class TaxCodeRateComponent : public com::Object<TaxCodeRateComponent, ITaxCodeRate> {
 public:
  static constexpr ComponentInfo kInfo{kClsidTaxCodeRateComponent, "TaxCodeRateComponent"};

  HRESULT GetTaxCodeRate(const std::string& taxCode, const std::string& text, int32_t a,
                         int32_t date, int32_t b, int32_t c, int32_t d,
                         ado::RecordsetPtr& rows) override;
};

}  // namespace components
