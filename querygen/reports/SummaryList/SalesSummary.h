// The sales and purchase summary lists: the lines of the sales slip tables (current and archive)
// of slip kind 50 (sales, customer side) or 10 (purchases, supplier side, grouped first by the
// slip's account item), totalled under three keys (SummaryFrame.h).
#pragma once

#include <string>

#include "querygen/builder/ConditionReader.h"

namespace qgen::summary {

// Sales. Fields: the shared ones, sh_customertotal (1: customer keys refer to the billing
// customer), sh_intaxout (1: amounts less the inner tax), the slip class switches
// sh_dispkakeproceeds, sh_dispcashincome, sh_dispcard, sh_dispothers, sh_dispothers2 to 4, and
// sh_shipment (1: arrival basis with the arrival date from sh_shipmentfrom to sh_shipmentto, which
// are read only then; 2: arrival basis not yet arrived).
std::string MakeSalesSummaryQuery(const ConditionReader& condition);

// Purchases. Fields: the shared ones, sh_vendortotal (1: supplier keys refer to the paying
// supplier), sh_intaxout, the switches sh_dispkakekai, sh_dispcash, sh_dispcard, sh_dispothers,
// sh_dispinsideproject, sh_dispothers2 to 4 (none set: every slip class), sh_kmk (the account
// item, 0 included).
std::string MakePurchaseSummaryQuery(const ConditionReader& condition);

}  // namespace qgen::summary
