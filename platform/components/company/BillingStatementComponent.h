// Stored billing and payment statements (NSst) and carried-over balances (NZan) of a party.
#pragma once

#include "platform/components/ComponentCall.h"
#include "platform/components/interfaces/CompanyInterfaces.h"
#include "platform/components/interfaces/ComponentIds.h"

namespace components {

class BillingStatementComponent : public com::Object<BillingStatementComponent, IBillingStatement> {
 public:
  static constexpr ComponentInfo kInfo{kClsidBillingStatementComponent,
                                       "BillingStatementComponent"};

  HRESULT GetStatements(int16_t side, int32_t partnerOldId, ado::RecordsetPtr& rows) override;
  HRESULT GetBalances(int16_t side, int32_t partnerOldId, int32_t date,
                      ado::RecordsetPtr& rows) override;
};

}  // namespace components
