// The custody article summary list: the quantities of the custody slips (NAzuh, NAzud) of one slip
// kind, per warehouse (key 1, the slip header's), keys 2 and 3 (sh_goto_type,
// sh_betumeisai_type), slip and key 4, split into the lines before sh_startdate and those from it
// up to sh_enddate, by line class 0 and 1. Key 4 follows key 3: the customer for a product key
// (20), the header product for a customer key (28, 36), none otherwise. Ranges as SummaryFrame.h;
// no archive tables.
#pragma once

#include <cstdint>
#include <string>

#include "querygen/builder/ConditionReader.h"

namespace qgen::summary {

std::string MakeCustodySummaryQuery(int16_t slipKind, const ConditionReader& condition);

}  // namespace qgen::summary
