/*
 * Decides whether order lines can be deleted by counting the slip lines that refer to them.
 * LinesMayBeDeleted reduces the array to its non-zero ids and passes them to ReferringLines, first
 * for the sales table and then, for order-received slips only, for the shipment table. The first
 * count above zero settles the answer.
 */
#include "server/order/read/NJucReadLineChecks.h"

#include <vector>

#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/database/TableNumbers.h"
#include "platform/tools/NumericValues.h"
#include "server/framework/ComponentQuery.h"
#include "server/order/common/OrderCall.h"

namespace nuvnjucregist::read {
namespace {

constexpr int16_t kUnreflected = 0;
constexpr int16_t kPurchaseSlip = 10;

// The sales-side slip kind whose lines refer to order lines of `kind`.
int16_t LinkedSalesKind(int16_t kind) {
  if (kind == kOrderReceivedSlip)
    return kSalesSlip;
  if (kind == kPurchaseOrderSlip)
    return kPurchaseSlip;
  return 0;
}

// How many lines of `table` of `slipKind`, unreflected, refer to one of `ids`.
int32_t ReferringLines(const OrderCall& call, const com::CLSID& component, int32_t table,
                       const char* kindColumn, int16_t slipKind, const char* classColumn,
                       const char* linkColumn, const std::vector<int32_t>& ids) {
  const auto slips = call.Create<components::ITableQueryFactory>(component);
  framework::ComponentQuery count = framework::ComponentQuery::Count(*slips, table);
  count.Equal(kindColumn, com::Variant(slipKind)).Equal(classColumn, com::Variant(kUnreflected));
  // All ids go into one query as alternatives for the link column: ids 5 and 9 count the lines of
  // the given kind and class that link to 5 or to 9.
  for (const int32_t id : ids)
    count.OneOf(linkColumn, com::Variant(id));
  // The count arrives as a column of the result row, not as the recordset's own row count.
  return nuvtools::LongValue(*count.Open(call.userContext, 3, 3, 3), "RecordCount");
}

}  // namespace

bool LinesMayBeDeleted(const OrderCall& call, int16_t kind, const com::SafeArray* lineIds) {
  if (lineIds == nullptr)
    return true;
  std::vector<int32_t> ids;
  // Both bounds are inclusive and the lower one need not be 0. An array without elements has its
  // upper bound below the lower, so the loop does not run.
  for (int32_t i = lineIds->lowerBound(); i <= lineIds->upperBound(); ++i) {
    const int32_t id = nuvtools::LongValue(lineIds->at(i));
    // A 0 in the list would match slip lines whose link column is 0, which refer to no order line.
    if (id != 0)
      ids.push_back(id);
  }
  // Without ids the count would have no condition on the link column and would take in lines of
  // unrelated orders.
  if (ids.empty())
    return true;
  if (ReferringLines(call, components::kClsidSalesSlipTableComponent, database::kTableNDf,
                     "NDfDkbn", LinkedSalesKind(kind), "NDfConditionClass", "NDfNJucdID",
                     ids) != 0) {
    return false;
  }
  if (kind != kOrderReceivedSlip)
    return true;
  return ReferringLines(call, components::kClsidShipmentSlipTableComponent, database::kTableNSykd,
                        "NsykdDkbn", kShipmentSlip, "NSykdConditionClass", "NSykdNJucdID",
                        ids) == 0;
}

}  // namespace nuvnjucregist::read
