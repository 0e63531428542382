// The order-received (slip kind 80, customer side) and purchase-order (85, supplier side) summary
// lists: the lines of NJuch/NJucd with their quantities, remainders and amounts, totalled under
// three keys (SummaryFrame.h).
#pragma once

#include <string>

#include "querygen/builder/ConditionReader.h"

namespace qgen::summary {

// Fields: the shared ones; sh_deliveryflg (1: the delivery date NJuchYmd2 from sh_startdateex to
// sh_enddateex, which are read only then); sh_orderdispmode (1: open lines only).
std::string MakeReceiveSummaryQuery(const ConditionReader& condition);

// As the order-received list, with the order subject switches sh_kobetuorder, sh_hikiateorder,
// sh_zaikoorder, sh_tehaiorder (subjects 0 to 3; none set: every subject).
std::string MakeOrderSummaryQuery(const ConditionReader& condition);

}  // namespace qgen::summary
