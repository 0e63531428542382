// The billing history text: every billing customer valid at the reference date (its own billing
// party, no delivery destination, a real validity span) with its latest sh_requestrecord billing
// statements (kind 2) of NSst, or one row of zero statement columns when it has none. Optional
// filters: customers whose latest sh_stopzandaka collected statements up to the reference date
// were all left unpaid, one billing day (sh_requestday; EMPTY or NULL: every billing day but 0),
// and a range of customer codes. Ordered by customer code, then statement end date.
#pragma once

#include <cstdint>
#include <string>

namespace qgen {

class ConditionReader;

// Reads sh_requestrecord, sh_stopzandaka, sh_requestday, sh_customerto, sh_customerfrom.
std::string MakeClaimGlowQuery(const ConditionReader& condition, int32_t stdDate);

}  // namespace qgen
