// The registration of a new customer from a slip screen: the customer row with the partner and
// contact rows behind it, written in one transaction (all or none). A customer starts its usage
// period at the given date and stays open; the code is refused while an earlier period of it is
// still open or reaches past that date. The same component answers a customer's record at a
// date.
#pragma once

#include "platform/components/ComponentCall.h"
#include "platform/components/interfaces/RegistrationInterfaces.h"

namespace components {

class MasterRegistrationComponent
    : public com::Object<MasterRegistrationComponent, IMasterRegistration> {
 public:
  static constexpr ComponentInfo kInfo{kClsidMasterRegistration, "MasterRegistrationComponent"};

  HRESULT CheckCodePeriod(const std::string& code, int32_t date, com::Variant* nextDate,
                          int16_t* free) override;
  HRESULT RegisterCustomer(ado::Recordset* customer, ado::Recordset* partner,
                           ado::Recordset* contact, ado::Recordset* personPartner,
                           ado::Recordset* personExtension, ado::Recordset* personContact,
                           int32_t startDate, const std::string& computerName,
                           const std::string& programId, int32_t vendorType, com::Variant* out,
                           int16_t* result) override;
  HRESULT GetMasterRecord(int16_t kind, int32_t oldId, int32_t date,
                          ado::RecordsetPtr& rows) override;
};

}  // namespace components
