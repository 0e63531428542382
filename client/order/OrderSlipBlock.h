// One state of an order slip as the screen holds it: the header, the 200 detail lines and the ten
// tax summary records (the block's tax lines), made from the schema (slipforms/j5240.h). The
// registration queue, the copy text and the failure log read the same fixed layout. Texts are
// fixed-width fields that compare by their text, so a block compares field by field.
#pragma once

#include <cstdint>

#include "client/slipkit/SlipBlock.h"
#include "slipforms/j5240.h"

namespace j5240 {

struct OrderSlipBlock : slipkit::SlipBlock<OrderSlipHeader, OrderSlipLine, 200, 10> {
  // The product kind that marks a tax summary record.
  static constexpr int16_t kTaxSummaryKind = 7;
  // Tax summary rows are numbered from here on the server.
  static constexpr int32_t kTaxRowBase = 10001;

  // 1 when the block is queued to update a stored slip, 0 for a new one; never sent.
  int32_t updateFlag = 0;

  friend bool operator==(const OrderSlipBlock&, const OrderSlipBlock&) = default;
};

}  // namespace j5240
