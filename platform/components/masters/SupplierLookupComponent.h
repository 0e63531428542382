// One supplier as of a date (NRmsm).
#pragma once

#include "platform/components/ComponentCall.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/MasterInterfaces.h"
#include "platform/components/masters/PartnerVersions.h"

namespace components {

// Holds no state: each read passes the component's identity, the interface id and kSupplierMaster
// to a partner helper and returns its status.
class SupplierLookupComponent : public com::Object<SupplierLookupComponent, ISupplierLookup> {
 public:
  static constexpr ComponentInfo kInfo{kClsidSupplierLookupComponent, "SupplierLookupComponent"};

  HRESULT ReadSupplier(int32_t supplierOldId, int32_t date, ado::RecordsetPtr& rows) override {
    // The address of the parameter serves as an array of one id, which is valid only during the
    // call; giving `date` twice narrows the period to that day.
    return ReadPartnerVersions(kInfo, ISupplierLookup::kIid, kSupplierMaster, 1, &supplierOldId,
                               date, date, rows);
  }
  HRESULT ReadSupplierByCode(const std::string& code, int32_t date,
                             ado::RecordsetPtr& rows) override {
    return ReadPartnerByCode(kInfo, ISupplierLookup::kIid, kSupplierMaster, code, date, rows);
  }
};

}  // namespace components
