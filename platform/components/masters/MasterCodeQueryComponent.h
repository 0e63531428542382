// Partners and products by the code a clerk typed, as of a date, with the result codes a slip
// screen acts on (NTmsm, NRmsm, NSmsm).
#pragma once

#include "platform/components/ComponentCall.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/MasterCodeInterfaces.h"

namespace components {

class MasterCodeQueryComponent : public com::Object<MasterCodeQueryComponent, IMasterCodeQuery> {
 public:
  static constexpr ComponentInfo kInfo{kClsidMasterCodeQueryComponent, "MasterCodeQueryComponent"};

  HRESULT OpenPartner(int16_t kind, int16_t side, int32_t queryId, const std::string& code,
                      int32_t date, ado::RecordsetPtr& rows) override;
  HRESULT Open(int16_t kind, int32_t query, const std::string& code, int32_t date,
               ado::RecordsetPtr& rows) override;
};

}  // namespace components
