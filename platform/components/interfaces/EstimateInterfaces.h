// The estimate slips as the slip screens that take one over read them (EstimateReader). Created
// by CLSID; failures come back as HRESULT with error information.
#pragma once

#include <cstdint>

#include "platform/com/Unknown.h"
#include "platform/com/Variant.h"

namespace components {

using com::HRESULT;

class IEstimateReader : public com::IDispatch {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{20C46798-ED6B-43B5-9E82-98A8F7DD838D}");
  static constexpr int16_t kEstimateKind = 90;

  // Estimate `estimateId` of slip kind `kind` (90): *header a recordset of its NMith row (no row
  // when there is no such estimate), *details one of its NMitd lines by line number. *rights
  // and *status are left empty. Any other kind is E_INVALIDARG.
  virtual HRESULT GetEstimate(int32_t estimateId, int16_t kind, com::Variant* rights,
                              com::Variant* status, com::Variant* header,
                              com::Variant* details) = 0;
};
constexpr com::CLSID kClsidEstimateReader = com::MakeGuid("{DE709CF7-9569-4502-961A-EF1C5B098B5A}");

}  // namespace components
