// The selection of an automatic sales slip making run: the headers of one slip kind with slip
// class 6 and condition class 1, chosen by slip number ("contract number"): a range
// sh_contractnofrom..sh_contractto, up to eight single numbers sh_contractno1..8 (those above 0),
// or both (a slip then qualifies by either); ascending slip number.
#pragma once

#include <cstdint>
#include <string>

namespace qgen {

class ConditionReader;

std::string MakeAutoMakingQuery(int16_t kind, const ConditionReader& condition);

}  // namespace qgen
