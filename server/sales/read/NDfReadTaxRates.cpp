/*
 * Opens one sorted query on the tax rate component and hands its recordset straight to the caller;
 * no filter and no reference date is set, so periods of any date can appear.
 */
#include "server/sales/read/NDfReadTaxRates.h"

#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/database/TableNumbers.h"
#include "server/framework/ComponentQuery.h"
#include "server/sales/common/SalesComponents.h"
#include "server/sales/read/NDfReadCall.h"

namespace nuvndfregist {

ado::RecordsetPtr ReadTaxRates(ReadCall& call) {
  auto rates = CreateComponent<components::ITableQueryFactory>(
      components::kClsidTaxRatePeriodComponent, call.errorText);
  return framework::ComponentQuery::Rows(*rates, database::kTableNTaxRate)
      .SortBy("NTaxRateKbn,NTaxRateStartDate")
      .Open(call.userContext, 3, 3, 1);
}

}  // namespace nuvndfregist
