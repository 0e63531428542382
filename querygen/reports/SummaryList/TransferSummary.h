// The bank transfer summary: per supplier, the transfers (line classes 2, 8, 9) and the fees
// (class 7) of the payment slips (slip kind 20, current and archive) dated on the transfer day
// sh_furiday and booked to the bank account sh_bankoldid, with the supplier's transfer
// destination. sh_furidisptype 0 orders by bank, branch and supplier; any other value by supplier
// first.
#pragma once

#include <string>

#include "querygen/builder/ConditionReader.h"

namespace qgen::summary {

std::string MakeTransferSummaryQuery(const ConditionReader& condition);

}  // namespace qgen::summary
