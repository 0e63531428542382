// The conditions of the order slip search, which paging to the previous and next slip goes on
// with (the kit's record; the columns are the order server's, layout "NJuchID").
#pragma once

#include "client/slipkit/SearchCondition.h"

namespace j5240 {

using SlipSearchCondition = slipkit::SearchCondition;

}  // namespace j5240
