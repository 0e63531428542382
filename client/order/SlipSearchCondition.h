// The conditions of the order slip search, which paging to the previous and next slip goes on
// with. A field at 0 or empty narrows nothing and is not sent; the texts go to the server as
// bound values, never as SQL.
#pragma once

#include <cstdint>

#include "client/slipkit/FixedText.h"

namespace j5240 {

using slipkit::FixedText;

struct SlipSearchCondition {
  int32_t NJuchID = 0;  // the slip the search starts from (always sent)
  int32_t NJuchYmd1F = 0;
  int32_t NJuchYmd1T = 0;
  int32_t NJuchDennoF = 0;
  int32_t NJuchDennoT = 0;
  FixedText<14> NTmsmTcd;
  FixedText<17> NJuchTmei;
  FixedText<14> NSmsmScd;
  FixedText<17> NJucdMei;
  int32_t NJuchInputDateF = 0;
  int32_t NJuchInputDateT = 0;
  FixedText<33> NJuchInputUserID;
  int16_t NJuchConditionClass = 0;  // 1 reflected, 2 not reflected
  int16_t NJuchApprovalType = 0;    // 1 approved, 2 not approved

  friend bool operator==(const SlipSearchCondition&, const SlipSearchCondition&) = default;
};

}  // namespace j5240
