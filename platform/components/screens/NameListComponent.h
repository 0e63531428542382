// The code lists the slip screens show beside their code fields (IOutsideList).
#pragma once

#include "platform/components/ComponentCall.h"
#include "platform/components/interfaces/NameListInterfaces.h"

namespace components {

class NameListComponent : public com::Object<NameListComponent, IOutsideList> {
 public:
  static constexpr ComponentInfo kInfo{kClsidNameList, "NameList"};
  HRESULT GetList(int32_t a, int32_t b, int32_t list, int32_t d, ado::RecordsetPtr* rows) override;
};

}  // namespace components
