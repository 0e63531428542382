// Agreed unit prices per trade partner and product (NPms), read only.
#pragma once

#include "platform/components/ComponentCall.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/MasterInterfaces.h"

namespace components {

class PriceMasterComponent : public com::Object<PriceMasterComponent, IPriceMasterReader> {
 public:
  static constexpr ComponentInfo kInfo{kClsidPriceMasterComponent, "PriceMasterComponent"};

  HRESULT ReadPrices(int16_t side, int32_t partnerOldId, int32_t productOldId, int32_t date,
                     ado::RecordsetPtr& rows) override;
};

}  // namespace components
