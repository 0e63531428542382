// The conditions of the slip search, which paging to the previous and the next slip goes on
// with: the kit's record, with the slip class, the warehouses and the arrival date the sales
// slips are found by besides. A field at its "not set" value (-1 for the slip class, 0 for
// numbers, dates and states, an empty text) narrows nothing and is not sent.
#pragma once

#include <cstdint>

#include "client/slipkit/FixedText.h"
#include "client/slipkit/SearchCondition.h"

namespace j6360 {

using slipkit::FixedText;

struct SlipSearchCondition : slipkit::SearchCondition {
  static constexpr int32_t kFromNewest = 2147483647;

  // The search starts from the newest slip.
  SlipSearchCondition() { slipId = kFromNewest; }

  int16_t NDfhDenku = -1;
  FixedText<5> NDfhSSoukoF;
  FixedText<5> NDfhSSoukoT;
  FixedText<5> NDfhNSoukoF;
  FixedText<5> NdfhNSoukoT;
  int16_t NDfhTyakuniType = 0;  // 1 without an arrival date, 2 the range below
  int32_t NDfhYmd3F = 0;
  int32_t NDfhYmd3T = 0;

  friend bool operator==(const SlipSearchCondition&, const SlipSearchCondition&) = default;
};

}  // namespace j6360
