// What the steps that fill one product row of GetNDfNSmsm share: the call, the slip kind, the
// screen's instruction row (layout "NSmsmOldID": the party, its price settings, the slip's dates
// and tax setting), the reference date at which the masters are read, the product master row the
// row is built from, and the result row being filled (layout "NSmsmResult").
//
// Slip kinds fall into three groups: the sales side 25, 50, 80, 90 (the customer's prices), the
// purchase side 10, 85 (the supplier's prices) and every other kind (the stock unit price).
#pragma once

#include <cstdint>

#include "platform/ado/Recordset.h"

namespace nuvndfregist {

struct ReadCall;

struct ProductLine {
  ReadCall& call;
  int16_t kind;
  const ado::Recordset& instruction;
  int32_t referenceDate;
  const ado::Recordset& master;
  ado::Recordset& result;
};

constexpr bool IsSalesSideKind(int16_t kind) {
  return kind == 25 || kind == 50 || kind == 80 || kind == 90;
}
constexpr bool IsPurchaseSideKind(int16_t kind) {
  return kind == 10 || kind == 85;
}

// A validity period holds at d when start <= d < end: the end date is the first day outside.
constexpr bool PeriodHolds(int32_t start, int32_t end, int32_t date) {
  return start <= date && date < end;
}

}  // namespace nuvndfregist
