// The conditions of the slip search, which paging to the previous and the next slip goes on
// with. A field at its "not set" value (-1 for the slip class, 0 for numbers, dates and states,
// an empty text) narrows nothing and is not sent.
#pragma once

#include <cstdint>

#include "client/slipkit/FixedText.h"

namespace j6360 {

using slipkit::FixedText;

struct SlipSearchCondition {
  static constexpr int32_t kFromNewest = 2147483647;

  int32_t NDfhOldID = kFromNewest;  // the slip the search starts from
  int16_t NDfhDenku = -1;
  int32_t NDfhYmd1F = 0;
  int32_t NDfhYmd1T = 0;
  int32_t NDfhDennoF = 0;
  int32_t NDfhDennoT = 0;
  FixedText<5> NDfhSSoukoF;
  FixedText<5> NDfhSSoukoT;
  FixedText<5> NDfhNSoukoF;
  FixedText<5> NdfhNSoukoT;
  FixedText<14> NTmsmTcd;
  FixedText<17> NdfhTmei;
  FixedText<14> NSmsmScd;
  FixedText<17> NDfMei;
  int32_t NDfhInputDateF = 0;
  int32_t NDfhInputDateT = 0;
  FixedText<33> NDfhInputUserID;
  int16_t NDfhConditionClass = 0;  // 1 reflected, 2 not reflected
  int16_t NDfhApprovalType = 0;    // 1 approved, 2 not approved
  int16_t NDfhTyakuniType = 0;     // 1 without an arrival date, 2 the range below
  int32_t NDfhYmd3F = 0;
  int32_t NDfhYmd3T = 0;

  friend bool operator==(const SlipSearchCondition&, const SlipSearchCondition&) = default;
};

}  // namespace j6360
