// The cross summary of warehouse moves (slip kind 70 in the sales slip tables, current and
// archive): per first key (the shipping warehouse 34 or the receiving warehouse 35), second key,
// opposite warehouse and product, the largest quantity digits and the summed quantity and amount
// of the lines of line kind 71 (72 when the first key is the receiving warehouse). Ranges as
// SummaryFrame.h, every kind compared by its code column, equal bounds as a BETWEEN.
#pragma once

#include <string>

#include "querygen/builder/ConditionReader.h"

namespace qgen::summary {

// Throws com::ComError(E_INVALIDARG) when sh_goto_type is neither warehouse: the opposite
// warehouse would have no column, and the text no valid select list.
std::string MakeCrossSummaryQuery(const ConditionReader& condition);

}  // namespace qgen::summary
