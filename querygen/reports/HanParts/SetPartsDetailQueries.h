// The set-parts master's texts over the parts of the sets: a part (HanPartsd) belongs to one set
// header (HanPartsdHanPartshID), has a line number (HanPartsdEda) and names a part product with its
// quantity.
#pragma once

#include <string>

#include "querygen/builder/ConditionReader.h"

namespace qgen {

// The parts of the set header sh_as2da_id (0 included) by line number, with the part products
// valid at sh_as2da_date; sh_as2da_flg 1 admits only products in use and valid for real.
std::string MakeSetPartsQuery(const ConditionReader& condition);
// The sets valid at sh_mcl_standardday with their parts, for a range of product codes
// (sh_mcl_nsmsm_scd_from/to) on the set product (sh_mcl_classselect_s 0) or on the part product.
std::string MakeSetsWithPartsQuery(const ConditionReader& condition);
// The parts of the set product sh_as2da_oldid with their stock in the warehouse sh_as2da_oldid2
// (0 where there is no stock row).
std::string MakeSetPartsStockQuery(const ConditionReader& condition);

}  // namespace qgen
