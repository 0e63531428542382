// The shipment summary list: the lines of slip kind 30 in the sales slip tables (current and
// archive), totalled under three keys on the customer side (SummaryFrame.h). Fields: the shared
// ones only.
#pragma once

#include <string>

#include "querygen/builder/ConditionReader.h"

namespace qgen::summary {

std::string MakeShipmentSummaryQuery(const ConditionReader& condition);

}  // namespace qgen::summary
