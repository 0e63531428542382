// The quantity texts of the stock valuation run.
//
// The valuation data sums, per product and warehouse, sixteen member selects of slip lines, each
// giving the valuation figures of its lines (columns NZkknNEmsSoOldID, NZkknNSmsmOldID, NZkknYmd,
// NZkknWkuri, NZkknWsyu, NZkknWnyu, NZkknWkari, NZkknSekiso):
//   C0, C1      custody lines taken in (class 0) and given back (class 1)
//   K30, K10    sales-family lines of kinds 30 (issued) and 10 (received), current and archived
//   K72, K71    lines 72 and 71 of kind-70 slips, current and archived
//   K50         sales lines (issued), current and archived
//   S1, S2      shipment lines sent and their delivered part (in transit)
//   SD          sales lines made from shipment lines, current and archived
// Lines dated after the stock day and before the start date count as carried over, lines from the
// start date up to the end date as received or issued; custody and in-transit figures sum every
// line up to the end date.
#pragma once

#include <string>

#include "querygen/builder/ConditionReader.h"

namespace qgen {

// The moved quantities (sh_stockday, sh_startdate, sh_enddate; sh_evaluation 0 to 3 keeps the
// products of that valuation kind and dates the masters at the end date, any other value dates
// them at each line's own date).
std::string MakeValuationDataQuery(const ConditionReader& condition);

// The products (sh_order 0) or products and warehouses (1) with a stock row whose product is
// valid at sh_stockday, of the valuation kind sh_evaluation when it is 0 to 3. Throws
// E_INVALIDARG for any other sh_order: the text would have no select list.
std::string MakeValuationListQuery(const ConditionReader& condition);

}  // namespace qgen
