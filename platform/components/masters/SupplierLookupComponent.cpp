#include "platform/components/masters/SupplierLookupComponent.h"

#include "platform/components/masters/PartnerVersions.h"

namespace components {

HRESULT SupplierLookupComponent::ReadSupplier(int32_t supplierOldId, int32_t date,
                                              ado::RecordsetPtr& rows) {
  return ReadPartnerVersions(kInfo, ISupplierLookup::kIid, kSupplierMaster, 1, &supplierOldId, date,
                             date, rows);
}

}  // namespace components
