/*
 * Answers whether shipment lines may be deleted with at most two count queries: first for sales
 * lines made from them, then for a closed order. Each early return skips what follows, so the
 * order is asked about only when no sales line stands in the way.
 */
#include "server/shipment/read/NSykReadLineChecks.h"

#include <vector>

#include "platform/com/Variant.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/database/TableNumbers.h"
#include "platform/tools/NumericValues.h"
#include "server/framework/ComponentQuery.h"
#include "server/shipment/common/ShipmentCall.h"

namespace nuvnsykregist::read {
namespace {

constexpr int16_t kUnreflected = 0;

}  // namespace

bool LinesMayBeDeleted(const ShipmentCall& call, int32_t orderId, const com::SafeArray* lineIds) {
  const auto sales =
      call.Create<components::ITableQueryFactory>(components::kClsidSalesSlipTableComponent);
  if (lineIds == nullptr)
    return true;
  framework::ComponentQuery taken = framework::ComponentQuery::Count(*sales, database::kTableNDf);
  taken.Equal("NDfDkbn", com::Variant(kSalesSlip))
      .Equal("NDfConditionClass", com::Variant(kUnreflected));
  bool asked = false;
  for (int32_t i = lineIds->lowerBound(); i <= lineIds->upperBound(); ++i) {
    const int32_t id = nuvtools::LongValue(lineIds->at(i));
    if (id != 0) {
      taken.OneOf("NDfNSykdID", com::Variant(id));
      asked = true;
    }
  }
  // Without an id the query would hold just the kind and class conditions and count sales lines
  // made from other shipments too. Ids 0, 0 leave here; ids 5, 0, 7 ask for 5 and 7.
  if (!asked)
    return true;
  if (taken.OpenCount(call.userContext, 3, 3, 3) != 0)
    return false;
  if (orderId == 0)
    return true;
  const auto orders =
      call.Create<components::ITableQueryFactory>(components::kClsidOrderSlipTableComponent);
  // An order without a row also counts 0, so it does not block the deletion.
  return framework::ComponentQuery::Count(*orders, database::kTableNJuch)
             .Equal("NJuchDkbn", com::Variant(kOrderReceivedSlip))
             .Equal("NJuchID", com::Variant(orderId))
             .NotEqual("NJuchCloseDate", com::Variant(int32_t{0}))
             .OpenCount(call.userContext, 3, 3, 3) == 0;
}

}  // namespace nuvnsykregist::read
