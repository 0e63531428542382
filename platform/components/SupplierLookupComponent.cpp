/*
 * Reads one supplier as the smallest case of MasterVersions::Read: the id's address serves as an
 * array of one, and the date is both ends of the range.
 */
#include "platform/components/SupplierLookupComponent.h"

#include "platform/components/MasterVersions.h"

namespace components {

HRESULT SupplierLookupComponent::ReadSupplier(int32_t supplierOldId, int32_t date,
                                              ado::RecordsetPtr& rows) {
  rows = nullptr;
  return ComponentCall::Run(kInfo, ISupplierLookup::kIid, [&] {
    rows = MasterVersions::Read(kInfo, "NRmsm", "NRmsmOldID", 1, &supplierOldId, date, date);
    return com::S_OK;
  });
}

}  // namespace components
