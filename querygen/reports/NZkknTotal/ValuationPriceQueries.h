// The price texts of the stock valuation run, over the receipt lines (kind 10) and issue lines
// (kinds 50 and 30) of the current (NDfh, NDf) and archived (OldNDfh, OldNDf) sales-family slips
// dated after the stock day up to the end date.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "querygen/builder/ConditionReader.h"

namespace qgen {

struct ValuationPeriod {
  int32_t stockDay = 0;  // lines dated after it count
  int32_t endDate = 0;   // up to it, inclusive
};

// Reads sh_stockday, sh_startdate (required, not used by the prices) and sh_enddate.
ValuationPeriod ReadValuationPeriod(const ConditionReader& condition);

// Each product's last receipt line (latest date, then NDfTankaDT, then line number), current
// and archived side by side, ordered by product; limited to the products of `ids` when not empty.
std::string MakeLastPriceQuery(const ValuationPeriod& period, const std::vector<int32_t>& ids);
// Each product's received quantity and ten times its received amount.
std::string MakeAveragePriceQuery(const ValuationPeriod& period, const std::vector<int32_t>& ids);
// Per product and day: received quantity and amount, shipped quantity.
std::string MakeMovingAveragePriceQuery(const ValuationPeriod& period);

}  // namespace qgen
