// Customers (master query 61, NTmsm) and the versions of a list of customers over a period.
#pragma once

#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/MasterInterfaces.h"
#include "platform/components/interfaces/PartnerMasters.h"
#include "platform/components/masters/PartnerVersions.h"
#include "platform/components/query/MasterQueries.h"

namespace components {

// Customers are reached in two ways: through the master query interface, which works from
// kQueries, and through ReadCustomers, which takes history ids and a period.
class CustomerMasterQueryComponent
    : public com::Object<CustomerMasterQueryComponent, MasterQueries<CustomerMasterQueryComponent>,
                         ICustomerPeriodReader> {
 public:
  static constexpr ComponentInfo kInfo{kClsidCustomerMasterQueryComponent,
                                       "CustomerMasterQueryComponent"};
  // Number and table come from kCustomerMaster, the record ReadCustomers also passes on, so both
  // ways read the same table.
  static constexpr MasterQuerySpec kQueries[] = {
      {kCustomerMaster.queryNumber, kCustomerMaster.table}};

  HRESULT ReadCustomers(const std::string& /*userContext*/, int32_t count, const int32_t* ids,
                        int32_t fromDate, int32_t toDate, int32_t /*flag*/,
                        ado::RecordsetPtr& rows) override {
    // Resetting rows to null and checking the ids and the period are left to the shared read.
    return ReadPartnerVersions(kInfo, ICustomerPeriodReader::kIid, kCustomerMaster, count, ids,
                               fromDate, toDate, rows);
  }
};

}  // namespace components
