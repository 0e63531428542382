// One product as of a date, found by history id or by code (NSmsm).
#pragma once

#include "platform/components/ComponentCall.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/MasterInterfaces.h"

namespace components {

class ProductLookupComponent : public com::Object<ProductLookupComponent, IProductLookup> {
 public:
  static constexpr ComponentInfo kInfo{kClsidProductLookupComponent, "ProductLookupComponent"};

  HRESULT ReadProduct(int16_t kind, int32_t productOldId, const std::string& code, int32_t date,
                      ado::RecordsetPtr& rows) override;
};

}  // namespace components
