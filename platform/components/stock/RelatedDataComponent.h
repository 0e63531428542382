// Related data of a slip. This system keeps none: the call checks its arguments and changes
// nothing (StockInterfaces.h).
#pragma once

#include "platform/components/ComponentCall.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/StockInterfaces.h"

namespace components {

class RelatedDataComponent : public com::Object<RelatedDataComponent, IRelatedData> {
 public:
  static constexpr ComponentInfo kInfo{kClsidRelatedDataComponent, "RelatedDataComponent"};

  HRESULT UpdateRelatedData(int16_t code, int32_t flag, ado::Recordset* header) override;
};

}  // namespace components
