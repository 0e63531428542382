// The warning count of the stocktaking report: how many stock rows within the free key ranges
// (and, for kind 2, the thresholds) belong to a product valued by moving average (NSmsmHyoka 3)
// whose product-level valuation row is marked for update. One row, RecordCount.
#pragma once

#include <string>

#include "querygen/builder/ConditionReader.h"

namespace qgen {

class CNZmsQCraftman;

std::string MakeStocktakingWarningQuery(const ConditionReader& condition,
                                        const ConditionReader& condition2);

// Kind 2 only: "( ( <book quantity> ) >= n )" for sh_createzaiko n > 0 and the comparison of
// NZmsNew with sh_createshipment n > 0, each after the WHERE-or-AND connector.
void AddStockThresholds(CNZmsQCraftman& q, const ConditionReader& condition);

}  // namespace qgen
