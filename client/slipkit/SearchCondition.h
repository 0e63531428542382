// The condition a slip screen finds its stored slips by, and steps to the previous and the next
// slip with: the slip the search starts from, the slip dates and numbers, the partner, the
// product, the input period and user, and the reflection and approval states. A field at 0 or
// empty narrows nothing and is not sent. Each screen names the columns of its server's condition
// layout; the texts go to the server as bound values, never as SQL.
#pragma once

#include <cstdint>

#include "client/slipkit/FixedText.h"

namespace ado {
class Recordset;
}

namespace slipkit {

struct SearchCondition {
  int32_t slipId = 0;  // always sent
  int32_t dateFrom = 0;
  int32_t dateTo = 0;
  int32_t numberFrom = 0;
  int32_t numberTo = 0;
  FixedText<14> partnerCode;
  FixedText<17> partnerName;
  FixedText<14> productCode;
  FixedText<17> productName;
  int32_t inputFrom = 0;
  int32_t inputTo = 0;
  FixedText<33> inputUser;
  int16_t conditionClass = 0;  // 1 reflected, 2 not reflected
  int16_t approvalType = 0;    // 1 approved, 2 not approved

  friend bool operator==(const SearchCondition&, const SearchCondition&) = default;
};

// The columns of a screen's condition layout, field by field.
struct SearchColumns {
  const char* slipId;
  const char* dateFrom;
  const char* dateTo;
  const char* numberFrom;
  const char* numberTo;
  const char* partnerCode;
  const char* partnerName;
  const char* productCode;
  const char* productName;
  const char* inputFrom;
  const char* inputTo;
  const char* inputUser;
  const char* conditionClass;
  const char* approvalType;
};

// The fields of `condition` that are set, and the slip id, put into the current row of `rows`.
// A failing put throws com::ComError.
void PutSearchCondition(ado::Recordset& rows, const SearchCondition& condition,
                        const SearchColumns& columns);

}  // namespace slipkit
