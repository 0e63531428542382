// Checks a closing run makes before it moves sales slips to the archive: temporary slips and
// slips without their arrival date up to the move date, and parties whose latest statement does
// not reach a date.
#pragma once

#include <cstdint>
#include <string>

namespace qgen {

class ConditionReader;

// One row per slip kind with slips in state 0 dated up to moveDate (kind 50 classes 5 and 6 and
// kind 10 class 6 do not count).
std::string MakeTempNDfDenpQuery(int32_t moveDate);
// RecordCount: slips of kind 50 in state 1 (classes other than 5, 6; NDfhKijun 1 or 2) up to
// moveDate whose arrival date is still 0.
std::string MakeMityakuNDfDenpCountQuery(int32_t moveDate);
// NSstErrorCount: the parties with a closing day, their own statement party and valid at
// sh_startdate that have no latest statement of the kind (0 supplier, 2 customer) ending on or
// after it. sh_startdate is read first, whatever the kind; another kind throws E_INVALIDARG.
std::string MakeOldNDfErrorCountQuery(int16_t statementKind, const ConditionReader& condition);

}  // namespace qgen
