// The estimate slips read whole for a take-over (IEstimateReader), from NMith and NMitd.
#pragma once

#include "platform/components/ComponentCall.h"
#include "platform/components/interfaces/EstimateInterfaces.h"

namespace components {

class EstimateReaderComponent : public com::Object<EstimateReaderComponent, IEstimateReader> {
 public:
  static constexpr ComponentInfo kInfo{kClsidEstimateReader, "EstimateReader"};
  HRESULT GetEstimate(int32_t estimateId, int16_t kind, com::Variant* rights, com::Variant* status,
                      com::Variant* header, com::Variant* details) override;
};

}  // namespace components
