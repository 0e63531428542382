// Suppliers (master query 62, NRmsm) and the versions of a list of suppliers over a period.
#pragma once

#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/MasterInterfaces.h"
#include "platform/components/interfaces/PartnerMasters.h"
#include "platform/components/masters/PartnerVersions.h"
#include "platform/components/query/MasterQueries.h"

namespace components {

// One object with two ways in: the MasterQueries base makes and opens condition queries from
// `kInfo` and `kQueries`, while ReadSuppliers reads a known list of ids directly. The base reaches
// both constants through the derived class, so they must stay public.
class SupplierMasterQueryComponent
    : public com::Object<SupplierMasterQueryComponent, MasterQueries<SupplierMasterQueryComponent>,
                         ISupplierPeriodReader> {
 public:
  static constexpr ComponentInfo kInfo{kClsidSupplierMasterQueryComponent,
                                       "SupplierMasterQueryComponent"};
  // Taken from kSupplierMaster, which ReadSuppliers also passes on, so number and table are not
  // written out a second time.
  static constexpr MasterQuerySpec kQueries[] = {
      {kSupplierMaster.queryNumber, kSupplierMaster.table}};

  HRESULT ReadSuppliers(const std::string& /*userContext*/, int32_t count, const int32_t* ids,
                        int32_t fromDate, int32_t toDate, int32_t /*flag*/,
                        ado::RecordsetPtr& rows) override {
    return ReadPartnerVersions(kInfo, ISupplierPeriodReader::kIid, kSupplierMaster, count, ids,
                               fromDate, toDate, rows);
  }
};

}  // namespace components
