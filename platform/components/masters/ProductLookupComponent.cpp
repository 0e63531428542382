/*
 * Finds a product's version at a date by history id or by code, through a single condition chosen
 * by kind.
 */
#include "platform/components/masters/ProductLookupComponent.h"

#include "platform/components/masters/MasterVersions.h"

namespace components {

HRESULT ProductLookupComponent::ReadProduct(int16_t kind, int32_t productOldId,
                                            const std::string& code, int32_t date,
                                            ado::RecordsetPtr& rows) {
  rows = nullptr;
  return ComponentCall::Run(kInfo, IProductLookup::kIid, [&] {
    QuerySource::Fixed key;
    // Only the argument that kind names is used; the other is ignored.
    if (kind == kByOldId) {
      key = {"NSmsmOldID", com::Variant(productOldId)};
    } else if (kind == kByCode) {
      key = {"NSmsmScd", com::Variant(code)};
    } else {
      // Thrown before a query is made, so rows stays null.
      ThrowFailure(com::E_INVALIDARG, "No product lookup of kind " + std::to_string(kind));
    }
    rows = MasterVersions::ReadAt(kInfo, "NSmsm", {key}, date, "NSmsmOldID");
    return com::S_OK;
  });
}

}  // namespace components
