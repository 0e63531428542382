// The estimate summary list: the estimate headers (NMith, slip kind 90, condition class 1) with
// three keys (sh_goto_type, sh_betu_type, sh_betuitiran_type), ordered by the key codes; nothing is
// totalled. Filters: the states chosen by sh_item_estimatezan (0), sh_item_agreement (1) and
// sh_item_cancel (2) (none set: every state), the date range (the estimate date of an open
// estimate, the second date of the others), the number range sh_denpstart to sh_denpend and the
// three ranges (SummaryFrame.h, every kind compared by its code column, equal bounds as a
// BETWEEN). A third key of 17 orders by date and number, any other by number and customer.
#pragma once

#include <string>

#include "querygen/builder/ConditionReader.h"

namespace qgen::summary {

std::string MakeEstimateSummaryQuery(const ConditionReader& condition);

}  // namespace qgen::summary
