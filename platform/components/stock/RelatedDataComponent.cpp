/*
 * Checks that a slip header is there and has a row, then reports success without reading a value.
 */
#include "platform/components/stock/RelatedDataComponent.h"

namespace components {

HRESULT RelatedDataComponent::UpdateRelatedData(int16_t /*code*/, int32_t /*flag*/,
                                                ado::Recordset* header) {
  return ComponentCall::Run(kInfo, IRelatedData::kIid, [&] {
    if (header == nullptr)
      ThrowFailure(com::E_POINTER, "No slip header");
    // Both ends at once mean no rows; a cursor merely past the last row passes.
    if (header->IsBOF() && header->IsEOF())
      ThrowFailure(com::E_INVALIDARG, "The slip header has no row");
    return com::S_OK;
  });
}

}  // namespace components
