/*
 * Reads one supplier at a date, by history id or by code, through the shared partner helpers, with
 * kSupplierMaster telling them which master to read. The helper's status goes back to the caller
 * unchanged.
 */
#include "platform/components/masters/SupplierLookupComponent.h"

#include "platform/components/masters/PartnerVersions.h"

namespace components {

HRESULT SupplierLookupComponent::ReadSupplier(int32_t supplierOldId, int32_t date,
                                              ado::RecordsetPtr& rows) {
  return ReadPartnerVersions(kInfo, ISupplierLookup::kIid, kSupplierMaster, 1, &supplierOldId, date,
                             date, rows);
}

HRESULT SupplierLookupComponent::ReadSupplierByCode(const std::string& code, int32_t date,
                                                    ado::RecordsetPtr& rows) {
  return ReadPartnerByCode(kInfo, ISupplierLookup::kIid, kSupplierMaster, code, date, rows);
}

}  // namespace components
