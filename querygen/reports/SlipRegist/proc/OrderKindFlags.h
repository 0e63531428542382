// The order kinds (NJuchKamoku) that the flags sh_kobetuorder, sh_hikiateorder, sh_zaikoorder
// and sh_tehaiorder select: 0 individual, 1 allocation, 2 stock, 3 arrangement orders.
#pragma once

#include <cstdint>

#include "querygen/builder/BuilderFwd.h"

namespace qproc {

// Reads the four flags in that order and appends after "AND " the list of the kinds switched on
// on NJuchKamoku: none adds nothing, one the equality, several the IN form.
void AddOrderKindCondition(qgen::CQCraftman& q, const qgen::ConditionReader& condition);

}  // namespace qproc
