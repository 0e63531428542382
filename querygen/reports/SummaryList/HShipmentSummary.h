// The sales-side shipment summary list: the lines of the shipment slips (NSykh, NSykd, slip kind
// 25, line kinds 0 to 3) shipped in the period, with what sales slips took over, what closing took
// off and what is still in transit, totalled under three keys on the customer side. Fields: the
// shared ones (SummaryFrame.h; equal range bounds as a BETWEEN) and sh_shipdispmode (1: open lines
// only).
#pragma once

#include <string>

#include "querygen/builder/ConditionReader.h"

namespace qgen::summary {

std::string MakeHShipmentSummaryQuery(const ConditionReader& condition);

}  // namespace qgen::summary
