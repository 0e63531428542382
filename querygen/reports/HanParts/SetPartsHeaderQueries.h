// The set-parts master's texts over the set headers: a set (HanPartsh) names its set product
// (HanPartshNSmsmOldID) and is valid from HanPartshStartDate (inclusive) to HanPartshEndDate and,
// for real, from HanPartshRealStartDate to HanPartshRealEndDate. The reference date is
// sh_as2da_date.
#pragma once

#include <cstdint>
#include <string>

#include "querygen/builder/ConditionReader.h"

namespace qgen {

class CQCraftman;

// The set headers valid at the date, ordered by product code; sh_as2da_id, sh_as2da_oldid and
// sh_as2da_oldid2 (header id, OldID, set product) limit it when not 0, sh_as2da_code (the set
// product's code) when not blank.
std::string MakeSetHeaderListQuery(const ConditionReader& condition);
// The one set after (next) or before the product code sh_as2da_code; the first or last set for a
// blank code.
std::string MakeNextPrevSetQuery(const ConditionReader& condition, bool next);
// The header of the set product sh_as2da_oldid (0 included) with the product's name; sh_as2da_flg
// 1 admits only products in use (NSmsmMkbn 0, NSmsmZkbn 0, NSmsmSyskbn 0 or 2).
std::string MakeSetHeaderQuery(const ConditionReader& condition);

// The product's name row: its Hojo2 row and the Object row valid at the date (the header and the
// parts of one set).
void AddProductNameJoins(CQCraftman& q, int32_t date);

}  // namespace qgen
