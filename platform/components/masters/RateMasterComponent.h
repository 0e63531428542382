// Rates per trade partner and rate group (Kake), read only.
#pragma once

#include "platform/components/ComponentCall.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/MasterInterfaces.h"

namespace components {

class RateMasterComponent : public com::Object<RateMasterComponent, IRateMasterReader> {
 public:
  static constexpr ComponentInfo kInfo{kClsidRateMasterComponent, "RateMasterComponent"};

  HRESULT ReadRates(int16_t side, int32_t partnerOldId, int32_t groupOldId, int32_t date,
                    const std::string& text, ado::RecordsetPtr& rows) override;
};

}  // namespace components
